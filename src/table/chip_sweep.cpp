/*
 * Animates the winning spots and the stakes after a result. Blinking and fading drive `lit_` and
 * `fade_`; the flights drive `progress_` for won stakes and `lostProgress_` for lost ones,
 * together or one at a time. `reset` puts all of them back to rest.
 */
#include "table/chip_sweep.h"

#include "engine/tween.h"

#include <cmath>

namespace vesk {

void ChipSweep::mark(const std::vector<int>& spots) {
    winners_ = {spots.begin(), spots.end()};
    emit winnersChanged();
}

engine::Steps ChipSweep::blink(double seconds, double turn) {
    // With a turn of 0.5 the spots are dark until 0.5, lit until 1, and so on. The last step
    // lights them whatever the phase.
    return engine::Clip(
               seconds,
               [=, this](double time) { light(time >= seconds || static_cast<int>(time / turn) % 2); })
        .play();
}

engine::Steps ChipSweep::fadeWon(double seconds, double turn) {
    return engine::Clip(seconds,
                        [=, this](double time) {
                            // The phase runs from 0 to 2, so the fade falls from 1 to 0 and rises
                            // again: with a turn of 1, time 0.5 gives 0.5 and time 1 gives 0.
                            const double phase = std::fmod(time, 2 * turn) / turn;
                            setFade(time >= seconds ? 1 : std::abs(1 - phase));
                        })
        .play();
}

engine::Steps ChipSweep::fly(double seconds) {
    return engine::tween(
        seconds, [this](double share) { moveTo(share, share); }, engine::ease::inOut);
}

engine::Steps ChipSweep::flyLost(double seconds) {
    return engine::tween(
        seconds, [this](double share) { moveTo(progress_, share); }, engine::ease::inOut);
}

engine::Steps ChipSweep::flyWon(double seconds) {
    return engine::tween(
        seconds, [this](double share) { moveTo(share, lostProgress_); }, engine::ease::inOut);
}

void ChipSweep::reset() {
    // `mark` signals even without a change, so it is skipped when there are no winners; the
    // setters below compare for themselves.
    if (!winners_.isEmpty())
        mark({});
    light(true);
    setFade(1);
    moveTo(0, 0);
}

void ChipSweep::light(bool lit) {
    if (std::exchange(lit_, lit) != lit)
        emit litChanged();
}

void ChipSweep::setFade(double fade) {
    if (std::exchange(fade_, fade) != fade)
        emit fadeChanged();
}

void ChipSweep::moveTo(double won, double lost) {
    if (progress_ == won && lostProgress_ == lost)
        return;
    progress_ = won;
    lostProgress_ = lost;
    emit progressChanged();
}

} // namespace vesk
