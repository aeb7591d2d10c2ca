/*
 * Computes a whole spin in closed form: poseAt() depends only on the time and on values fixed by
 * byAngle() or byTrigger(), so any moment can be asked for in any order. Those two choose where
 * wheel and ball start, how far the wheel turns and when the ball is released. The ball's angle is
 * then the drawn pocket's angle less the way still left, which makes it end in that pocket however
 * the wheel moves.
 */
#include "games/roulette/table3d/ball_throw.h"

#include "engine/tween.h"

#include <cmath>
#include <numbers>

namespace vesk::roulette {
namespace {

using engine::fraction;

constexpr double pi = std::numbers::pi;
constexpr double trackRadius = bowl::trackWall - bowl::ballSize;
constexpr double restRadius = (bowl::pocketsOuter + bowl::pocketsInner) / 2;

// Seconds after the release.
constexpr double firstStrike = 5.7;
constexpr double caught = 7.3;
constexpr double atRest = 8;

double wrapped(double angle) {
    // Floor keeps the result from 0 up to 360 for negative angles too: -30 becomes 330.
    return angle - 360 * std::floor(angle / 360);
}

double floorAt(double radius) {
    // Blends the pocket floor into the slope so that the height has no step: halfway, at radius
    // 53.25, it is -1.5, between -3 and 0.
    const double share = fraction(radius, restRadius + 2, bowl::pocketsOuter);
    return std::lerp(bowl::pocketFloor, bowl::slopeAt(std::max(radius, bowl::pocketsOuter)), share);
}

/// Each hop is shorter than the one before it.
std::vector<double> strikesOf(int manner) {
    // Manner 1 gives four hops and so five strikes, the first at 5.7 and the last at 7.3 seconds.
    const int hops = 3 + manner % 3;
    std::vector<double> times;
    for (int hop = 0; hop <= hops; ++hop)
        times.push_back(std::lerp(caught, firstStrike, std::pow(1 - 1.0 * hop / hops, 1.35)));
    return times;
}

} // namespace

int placeUnderBall(const WheelPose& pose, int pockets) {
    if (!pose.ballShown || pose.ballRadius > bowl::pocketsOuter || pose.ballHeight > bowl::ballSize / 2)
        return -1;
    // Rounding can reach the pocket count itself: 359 degrees on 37 pockets gives 37, which the
    // remainder turns back into place 0.
    return static_cast<int>(std::lround(wrapped(pose.ballAngle - pose.wheelAngle) * pockets / 360)) % pockets;
}

BallThrow::BallThrow(const Aim& aim)
    : pocket_(360.0 * aim.place / aim.pockets), manner_(aim.startPosNumber) {}

BallThrow BallThrow::byAngle(const Aim& aim, int startPlace, double wheelAngle) {
    BallThrow spin(aim);
    spin.release_ = 0.8;
    spin.ballFrom_ = 360.0 * startPlace / aim.pockets;
    spin.wheelFrom_ = wrapped(wheelAngle);
    // One full turn plus whatever brings the pocket to the ball's start angle. With the wheel at
    // 10, the pocket at 90 and the ball at 40, it travels 420, and the pocket ends at -320, which
    // is 40.
    spin.wheelTravel_ = 360 + wrapped(spin.wheelFrom_ + spin.pocket_ - spin.ballFrom_);
    // restTime() reads release_, which must be set by now.
    spin.wheelSeconds_ = spin.restTime();
    return spin;
}

BallThrow BallThrow::byTrigger(const Aim& aim, int outtrig) {
    // The wheel is set so that the pocket has this far to go, and meets no other trigger on its way.
    constexpr double lead = 40;

    BallThrow spin(aim);
    spin.ballFrom_ = 360.0 * outtrig / startTriggers;
    spin.wheelFrom_ = spin.ballFrom_ - spin.pocket_ + lead;
    spin.wheelTravel_ = 480;
    spin.wheelSeconds_ = 14;
    // Solves wheelAngleAt() for the moment the pocket has covered the lead: about 0.6 seconds for
    // 40 of 480 degrees. Travel and duration must be set first.
    spin.release_ = spin.wheelSeconds_ * (1 - std::sqrt(1 - lead / spin.wheelTravel_));
    return spin;
}

double BallThrow::restTime() const {
    return release_ + atRest;
}

std::vector<double> BallThrow::strikeTimes() const {
    std::vector<double> times = strikesOf(manner_);
    for (double& time : times)
        time += release_;
    return times;
}

double BallThrow::wheelAngleAt(double time) const {
    return wheelFrom_ - wheelTravel_ * (1 - std::pow(1 - fraction(time, 0, wheelSeconds_), 2));
}

WheelPose BallThrow::poseAt(double time) const {
    const double rolled = time - release_;
    // Six turns, corrected by at most half a turn either way so that the ball is at ballFrom_ on
    // release.
    const double way = 360 * 6 + wrapped(pocketAngleAt(release_) - ballFrom_ + 180) - 180;
    const double wayLeft = way * std::pow(1 - fraction(rolled, 0, caught), 1.65);
    const double settling = fraction(rolled, caught, atRest);
    // Zero at both ends, so the ball neither jumps when caught nor rests off the pocket's middle.
    const double rattle = 1.4 * std::sin(5 * pi * settling) * (1 - settling);

    const double descent = fraction(rolled, 3.7 + 0.04 * manner_, firstStrike);
    double radius = std::lerp(trackRadius, restRadius + 2, descent * descent);
    // Takes the last 2 off between first strike and catch, ending at restRadius.
    radius -= 2 * fraction(rolled, firstStrike, caught);

    double lift = 0;
    const std::vector<double> strikes = strikesOf(manner_);
    for (std::size_t hop = 0; hop + 1 < strikes.size(); ++hop) {
        const double share = fraction(rolled, strikes[hop], strikes[hop + 1]);
        // Zero at both strikes and highest midway, in proportion to the hop's length: a hop of 0.5
        // seconds peaks at a lift of 5.5.
        const double arc = 4 * share * (1 - share) * (strikes[hop + 1] - strikes[hop]);
        lift += arc * 11;
        radius += arc * ((hop + manner_) % 2 ? 18 : -5);
    }

    return {.wheelAngle = wheelAngleAt(time),
            .ballAngle = pocketAngleAt(time) - wayLeft + rattle,
            .ballRadius = radius,
            .ballHeight = floorAt(radius) + bowl::ballSize + lift,
            .floorHeight = floorAt(radius),
            .ballShown = rolled >= 0};
}

} // namespace vesk::roulette
