#pragma once

#include "engine/frame_loop.h"

#include <QAnimationDriver>

namespace vesk::engine {

/// Runs QML's own animations and timers on the frame clock, so that they keep step with the shows
/// and ask for no more frames than those do.
class AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver() {
        install();
        endless_.start();
    }

    qint64 elapsed() const override { return qRound64(now() * 1000); }

private:
    /// While nothing but pauses and timers run, Qt leaves the driver out and goes by the wall clock.
    struct Endless final : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    } endless_;
};

} // namespace vesk::engine
