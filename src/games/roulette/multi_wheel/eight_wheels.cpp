/*
 * Runs eight balls at once, each wheel's roll in a sequence of its own, and ends the animation
 * when the last one has stopped. Clearing the board hides the balls but leaves the landed numbers
 * readable.
 */
#include "games/roulette/multi_wheel/eight_wheels.h"

#include "engine/sound.h"

#include <algorithm>

namespace vesk::roulette {

EightWheels::EightWheels() : RolletGameHolder(8, 5) {
    // With a parent, the views do not take them for their own.
    for (FlatSpin& wheel : wheels_)
        wheel.setParent(this);
    connect(this, &GameScreen::cleared, this, &EightWheels::BallTooff);
}

engine::Steps EightWheels::PlayAnimtion(Numbers results) {
    constexpr double rollSeconds = 7;
    engine::Sound::play("ball-circling");
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (results[i] >= 0)
            rolls_[i].start(wheels_[i].roll(results[i], rollSeconds));
        else
            wheels_[i].clear();
    }
    while (std::ranges::any_of(rolls_, &engine::Sequence::running))
        co_await engine::nextFrame();
}

void EightWheels::BallTooff() {
    // A clear that comes during the show must not take the balls away.
    if (!showing())
        std::ranges::for_each(wheels_, &FlatSpin::hideBall);
}

} // namespace vesk::roulette
