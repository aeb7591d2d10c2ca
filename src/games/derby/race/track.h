#pragma once

#include <array>
#include <numbers>

/// The oval, in metres. A distance is measured along the inner rail from the starting gates, so horses
/// that run abreast have the same one, though the outer has further to go in a bend.
namespace vesk::derby::track {

inline constexpr double straight = 224;
inline constexpr double radius = 38;
inline constexpr double width = 15;
inline constexpr double bend = std::numbers::pi * radius;
inline constexpr double lap = 2 * (straight + bend);
/// How far along the home straight the gates stand.
inline constexpr double gatesAt = 16;

inline constexpr std::array trackDistance{straight - gatesAt, bend, straight, bend, 192.0};
inline constexpr double finish = lap - gatesAt + trackDistance.back();

inline constexpr double laneWidth = 1.25;
/// How far from the inner rail a horse runs.
constexpr double laneOf(int horse) {
    return 1.6 + laneWidth * horse;
}

struct Spot {
    double x = 0;
    double z = 0;
    /// The direction of running: radians about the vertical, from the x axis.
    double heading = 0;
};

/// `out` metres outside the inner rail.
Spot spotAt(double distance, double out);

} // namespace vesk::derby::track
