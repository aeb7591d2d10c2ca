/*
 * Adds up the light from one direction: a room glow that depends on elevation alone, plus a share
 * of each lamp that falls off with the distance from its middle.
 */
#include "scene/studio_light.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::scene {
namespace {

/// A soft-edged lamp, placed and sized in degrees.
struct Lamp {
    double azimuth, elevation, halfWidth, halfHeight;
    Light light;
};

constexpr Lamp lamps[] = {
    {.azimuth = 40, .elevation = 48, .halfWidth = 24, .halfHeight = 11, .light = {9, 8.2, 7}},
    {.azimuth = 150, .elevation = 36, .halfWidth = 15, .halfHeight = 9, .light = {5, 5.3, 6}},
    {.azimuth = 235, .elevation = 55, .halfWidth = 26, .halfHeight = 8, .light = {7, 6.3, 5.2}},
    {.azimuth = 315, .elevation = 22, .halfWidth = 20, .halfHeight = 5, .light = {5, 4.2, 3.2}},
};

double falloff(double distance, double half, double softness) {
    // With half 24 and softness 5 the result is 1 up to 21.5 degrees, 0.5 at 24 and 0 from 26.5.
    const double t = std::clamp((half - std::abs(distance)) / softness + 0.5, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Light studioLight(double azimuth, double elevation, double blur) {
    // From 0.10 straight down through 0.32 at the horizon to 0.54 overhead.
    const double room = 0.32 + 0.22 * std::sin(elevation * std::numbers::pi / 180);
    Light light{room, room * 0.95, room * 0.88};
    for (const Lamp& lamp : lamps) {
        const double width = lamp.halfWidth + blur / 2, height = lamp.halfHeight + blur / 2;
        // A blur of 10 widens the first lamp from 24 by 11 to 29 by 16 and dims it to 264/464,
        // about 0.57.
        const double dimming = lamp.halfWidth * lamp.halfHeight / (width * height);
        // The remainder takes the short way round: azimuth 350 is 50 degrees from a lamp at 40,
        // not 310.
        const double share = falloff(std::remainder(azimuth - lamp.azimuth, 360), width, 5 + blur) *
                             falloff(elevation - lamp.elevation, height, 5 + blur) * dimming;
        for (size_t channel = 0; channel < light.size(); ++channel)
            light[channel] += share * lamp.light[channel];
    }
    return light;
}

} // namespace vesk::scene
