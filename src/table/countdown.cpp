#include "table/countdown.h"

#include "engine/sound.h"
#include "state/clock.h"

#include <algorithm>

namespace vesk {
namespace {

engine::Steps tick(std::string sound, int times) {
    for (int i = 0; i < times; ++i) {
        engine::Sound::play(sound);
        co_await engine::wait(1);
    }
}

} // namespace

void Countdown::start() {
    run_.start(run());
}

void Countdown::stop() {
    run_.stop();
    ticks_.stop();
    counter_ = 0;
    emit changed();
}

engine::Steps Countdown::run() {
    while (above(settings_.warnAt))
        co_await engine::nextFrame();
    if (counter_ > settings_.closeAt) {
        ticks_.start(tick(settings_.warningSound, settings_.warningTicks));
        emit warned();
    }

    while (above(settings_.closeAt))
        co_await engine::nextFrame();
    if (!settings_.closingCall.empty())
        engine::Sound::play(settings_.closingCall);
    ticks_.start(tick(settings_.closingSound, std::min(settings_.closingTicks, counter_)));
    emit closed();

    while (above(0))
        co_await engine::nextFrame();
}

bool Countdown::above(int seconds) {
    const int left = static_cast<int>(Globals::timeRemaining().count());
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
    const QColor warning(255, 235, 4);
    return counter_ <= settings_.closeAt                                ? QColor(Qt::red)
           : counter_ <= std::max(settings_.warnAt, settings_.yellowAt) ? warning
                                                                        : settings_.calm;
}

double Countdown::share() const {
    return ringSeconds_ > 0 ? std::clamp(counter_ / static_cast<double>(ringSeconds_), 0.0, 1.0) : 0;
}

} // namespace vesk
