#pragma once

#include "engine/clock.h"

#include <memory>
#include <vector>

namespace vesk::engine {

struct Run;

/// The terminal's heartbeat: every wait, countdown and show advances in runFrame(). One loop exists
/// at a time, and everything that is timed finds it through current().
class FrameLoop {
public:
    static constexpr int framesPerSecond = 30;
    /// Rounded up, so that 30 frames make a whole second.
    static constexpr std::chrono::nanoseconds frameSpan{33'333'334};

    explicit FrameLoop(const Clock& clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop& current();

    /// Resumes the sequences that are due, oldest first.
    void runFrame();

    /// Frame time in seconds. It skips most of a stall, so that a message raised at the end of a
    /// long wait for a server is still seen.
    double now() const { return now_; }
    double delta() const { return delta_; }
    std::chrono::nanoseconds uptime() const { return clock_.uptime(); }

private:
    friend class Sequence;

    const Clock& clock_;
    std::chrono::nanoseconds lastFrame_;
    double now_ = 0;
    double delta_ = 0;
    std::vector<std::weak_ptr<Run>> runs_;
};

inline double now() {
    return FrameLoop::current().now();
}

} // namespace vesk::engine
