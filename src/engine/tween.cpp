/*
 * Turns the clock into poses. A clip samples the time once a frame, caps it at its length, sets
 * the pose and then fires the events now due; tween() is a clip whose pose eases the share passed.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace vesk::engine {

double ease::linear(double t) {
    return t;
}

double ease::inOut(double t) {
    return t * t * (3 - 2 * t);
}

double ease::out(double t) {
    return 1 - std::pow(1 - t, 3);
}

double ease::outBack(double t) {
    constexpr double overshoot = 1.2;
    return 1 + (overshoot + 1) * std::pow(t - 1, 3) + overshoot * std::pow(t - 1, 2);
}

double fraction(double time, double from, double to) {
    // Testing the end first gives an empty span 1 and avoids dividing by zero.
    return time >= to ? 1 : time <= from ? 0 : (time - from) / (to - from);
}

Clip& Clip::at(double seconds, std::function<void()> event) {
    // Events at equal times fire in the order they were added.
    const auto later = std::ranges::upper_bound(events_, seconds, {}, &Event::time);
    events_.insert(later, {seconds, std::move(event)});
    return *this;
}

Steps Clip::play() const {
    return run(*this);
}

// Taken by value, the clip lives in the coroutine and outlasts the temporary that tween() plays.
Steps Clip::run(Clip clip) {
    const double start = now();
    auto event = clip.events_.begin();
    for (;;) {
        const double time = std::min(now() - start, clip.seconds_);
        clip.pose_(time);
        for (; event != clip.events_.end() && event->time <= time; ++event)
            event->fire();
        if (time >= clip.seconds_)
            co_return;
        co_await nextFrame();
    }
}

Steps tween(double seconds, std::function<void(double)> apply, double (*easing)(double)) {
    const auto pose = [=, apply = std::move(apply)](double time) {
        apply(easing(fraction(time, 0, seconds)));
    };
    return Clip(seconds, pose).play();
}

} // namespace vesk::engine
