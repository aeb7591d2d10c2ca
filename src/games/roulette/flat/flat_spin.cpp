/*
 * Computes the pose of one wheel and its ball from nothing but the number and the share of the
 * roll, so a finished roll and a wheel put to rest end in the same pose. The standing flag decides
 * whether the number under the ball may be read.
 */
#include "games/roulette/flat/flat_spin.h"

#include "engine/tween.h"
#include "games/roulette/felt_layout.h"
#include "games/roulette/wheel.h"

#include <cmath>
#include <numbers>

namespace vesk::roulette {
namespace {

constexpr int pockets = 37;
constexpr double pocketAngle = 360.0 / pockets;
constexpr int wheelTurns = 2;
/// Against the wheel, counted from its pockets.
constexpr int ballLaps = 7;
/// The shares of a roll at which the ball leaves the track and lies still in its pocket.
constexpr double drops = 0.55;
constexpr double settles = 0.86;

double slowing(double share) {
    return 1 - (1 - share) * (1 - share);
}

} // namespace

void FlatSpin::pose(int number, double share) {
    const double lapsLeft = ballLaps * (1 - slowing(engine::fraction(share, 0, settles)));
    const double fall = engine::fraction(share, drops, settles);
    wheelAngle_ = wheelTurns * 360 * slowing(share);
    // The ball's angle includes the wheel's, so once its seven laps are used up it rides along in
    // its pocket. Seen from outside it makes a net five turns backwards.
    ballAngle_ = wheelAngle_ + placeOnWheel(number, pockets) * pocketAngle + lapsLeft * 360;
    // The cosine reaches zero four times, the last time at fall 1, so the ball bounces lower and
    // lower and ends in the pocket.
    ballLift_ = (1 - fall * fall) * (1 - fall) * std::abs(std::cos(fall * fall * 3.5 * std::numbers::pi));
    emit moved();
}

engine::Steps FlatSpin::roll(int number, double seconds) {
    ballShown_ = true;
    standing_ = false;
    emit changed();
    const std::function<void(double)> move = [this, number](double share) { pose(number, share); };
    co_await engine::tween(seconds, move);
    standing_ = true;
    emit changed();
}

void FlatSpin::rest(int number) {
    pose(number, 1);
    standing_ = true;
    hideBall();
}

void FlatSpin::clear() {
    standing_ = false;
    hideBall();
}

void FlatSpin::hideBall() {
    ballShown_ = false;
    emit changed();
}

QVariantMap FlatSpin::landed() const {
    if (!standing_)
        return {};
    // Rounding absorbs floating-point error in the angles before the place is used as an index.
    return entryOf(wheelOrder(pockets)[std::lround((ballAngle_ - wheelAngle_) / pocketAngle) % pockets]);
}

} // namespace vesk::roulette
