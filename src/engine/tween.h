#pragma once

#include "engine/sequence.h"

#include <vector>

namespace vesk::engine {

/// Curves from 0 to 1.
namespace ease {
double linear(double t);
double inOut(double t);
double out(double t);
/// Overshoots a little and settles.
double outBack(double t);
} // namespace ease

/// How far `time` has come between `from` and `to`, kept within 0 and 1.
double fraction(double time, double from, double to);

/// A stretch of a show: a pose for every moment, and events at fixed times. However few frames there
/// are, every event fires once and in order, and the last pose is that of the very end.
class Clip {
public:
    /// `pose` is given the seconds since the clip began.
    Clip(double seconds, std::function<void(double)> pose) : seconds_(seconds), pose_(std::move(pose)) {}

    Clip& at(double seconds, std::function<void()> event);
    Steps play() const;

private:
    struct Event {
        double time;
        std::function<void()> fire;
    };
    static Steps run(Clip clip);

    double seconds_;
    std::function<void(double)> pose_;
    std::vector<Event> events_;
};

/// Calls `apply` in every frame with the eased share of `seconds` that has passed, at last with 1.
Steps tween(double seconds, std::function<void(double)> apply, double (*easing)(double) = ease::linear);

} // namespace vesk::engine
