/*
 * Polls the remaining time once a frame from a coroutine and turns it into signals, sounds and
 * colours. run() passes warnAt, closeAt and 0 in that order; above() is both its test and the
 * place where counter_ is refreshed, and the text, colour and ring are worked out from counter_.
 * The ticking sounds run as sequences of their own, so they do not hold up the polling.
 */
#include "table/countdown.h"

#include "engine/sound.h"
#include "state/clock.h"

#include <algorithm>

namespace vesk {
namespace {

engine::Steps tick(std::string sound, int times, double lead) {
    if (lead > 0)
        co_await engine::wait(lead);
    for (int i = 0; i < times; ++i) {
        engine::Sound::play(sound);
        co_await engine::wait(1);
    }
}

} // namespace

void Countdown::start() {
    running_ = true;
    run_.start(run());
    // The colour of the show gives way also where the seconds read as before.
    emit changed();
}

void Countdown::stop() {
    run_.stop();
    if (!settings_.ticksRunWhole) {
        warnings_.stop();
        closing_.stop();
    }
    counter_ = 0;
    running_ = false;
    emit changed();
}

engine::Steps Countdown::run() {
    while (above(settings_.warnAt))
        co_await engine::nextFrame();
    // A countdown that is already at closeAt or below goes straight to the close: with 4 seconds
    // left and closeAt at 5, closed() comes without warned().
    if (counter_ > settings_.closeAt) {
        // With warnsUntilDraw and 15 seconds left, the sequence waits one second and then ticks 14
        // times, at 14 down to 1.
        if (settings_.warnsUntilDraw)
            warnings_.start(tick(settings_.warningSound, counter_ - 1, 1));
        else
            warnings_.start(tick(settings_.warningSound, settings_.warningTicks, 0));
        emit warned();
    }

    while (above(settings_.closeAt))
        co_await engine::nextFrame();
    for (int i = 0; i < settings_.closingCalls && !settings_.closingCall.empty(); ++i)
        engine::Sound::play(settings_.closingCall);
    // Otherwise the closing sound takes the warning's place.
    if (!settings_.warnsUntilDraw && !settings_.ticksRunWhole)
        warnings_.stop();
    const int closingTicks =
        settings_.ticksRunWhole ? settings_.closingTicks : std::min(settings_.closingTicks, counter_);
    closing_.start(tick(settings_.closingSound, closingTicks, 0));
    emit closed();

    // The loop body only waits, but without the calls of above() counter_ would stand still after
    // the close.
    while (above(0))
        co_await engine::nextFrame();
    if (!settings_.ticksRunWhole)
        warnings_.stop();
}

bool Countdown::above(int seconds) {
    const int left = static_cast<int>(Globals::timeRemaining().count());
    // counter_ has its new value before changed() goes out, and a frame within the same second
    // sends nothing.
    if (std::exchange(counter_, left) != left)
        emit changed();
    return counter_ > seconds;
}

QString Countdown::text() const {
    return settings_.format == Settings::Format::Seconds
               ? QString::number(counter_)
               : QString::fromStdString(wire::clockText(std::chrono::seconds(counter_)));
}

QColor Countdown::color() const {
    if (!running_ && settings_.whileShown.isValid())
        return settings_.whileShown;
    if (settings_.fades) {
        constexpr double minute = 60;
        const float t = static_cast<float>(std::clamp(counter_ / minute, 0.0, 1.0));
        const QColor calm = settings_.calm.toRgb();
        // At 30 seconds t is 0.5, so a white calm colour gives red 1, green 0.5 and blue 0.5.
        return QColor::fromRgbF(1 + (calm.redF() - 1) * t, calm.greenF() * t, calm.blueF() * t);
    }
    return counter_ <= settings_.closeAt                                ? settings_.closing
           : counter_ <= std::max(settings_.warnAt, settings_.yellowAt) ? settings_.warning
                                                                        : settings_.calm;
}

double Countdown::share() const {
    return ringSeconds_ > 0 ? std::clamp(counter_ / static_cast<double>(ringSeconds_), 0.0, 1.0) : 0;
}

} // namespace vesk
