#pragma once

#include <vector>

/// Lengths are in hundredths of the wheel's radius. Angles are in degrees, clockwise from the far side as
/// seen from above, and a pocket's place is counted the same way from the zero.
namespace vesk::roulette {

namespace bowl {
constexpr double ballSize = 3;
constexpr double trackWall = 90;
constexpr double apronEdge = 80;
constexpr double rotorEdge = 66;
constexpr double pocketsOuter = 55;
constexpr double pocketsInner = 44;
constexpr double pocketFloor = -3;

/// The height of the slope that runs from the pockets' edge up to the track.
constexpr double slopeAt(double radius) {
    return (radius - pocketsOuter) * 0.26;
}
} // namespace bowl

struct WheelPose {
    double wheelAngle = 0;
    double ballAngle = 0;
    double ballRadius = 0;
    double ballHeight = 0;
    /// Under the ball, where its shadow lies.
    double floorHeight = 0;
    bool ballShown = false;
};

/// The place of the pocket that the ball lies in; -1 when it lies in none.
int placeUnderBall(const WheelPose& pose, int pockets);

/// One spin, as a function of time. The wheel turns against the ball, and the ball's way is measured
/// back from the pocket in which it has to end.
class BallThrow {
public:
    static constexpr int startTriggers = 8;

    struct Aim {
        int pockets = 37;
        int place = 0;
        /// From 1: the manner in which the ball drops and hops.
        int startPosNumber = 1;
    };

    /// The ball leaves from the angle of the pocket at `startPlace` and comes to rest there, and the
    /// wheel stops with the drawn pocket under it.
    static BallThrow byAngle(const Aim& aim, int startPlace, double wheelAngle);
    /// The ball is thrown from a start trigger as the drawn pocket passes it, and the wheel turns on.
    static BallThrow byTrigger(const Aim& aim, int outtrig);

    WheelPose poseAt(double time) const;
    int startPosNumber() const { return manner_; }
    double releaseTime() const { return release_; }
    double restTime() const;
    double wheelStopTime() const { return wheelSeconds_; }
    /// When the ball strikes the wheel, the first time on leaving the apron.
    std::vector<double> strikeTimes() const;
    /// Where the drawn pocket stands.
    double pocketAngleAt(double time) const { return wheelAngleAt(time) + pocket_; }

private:
    explicit BallThrow(const Aim& aim);
    double wheelAngleAt(double time) const;

    double pocket_;
    int manner_;
    double release_ = 0;
    double ballFrom_ = 0;
    double wheelFrom_ = 0;
    double wheelTravel_ = 0;
    double wheelSeconds_ = 0;
};

} // namespace vesk::roulette
