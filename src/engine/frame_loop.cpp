/*
 * Turns the clock's uptime into frame time, resumes the runs whose wake time has come, then drops
 * those finished or destroyed. The loop holds weak references, so it keeps no run alive.
 */
#include "engine/frame_loop.h"

#include "engine/sequence.h"

#include <algorithm>
#include <cassert>

namespace vesk::engine {
namespace {

constexpr double longestFrame = 0.25;

FrameLoop* currentLoop = nullptr;

} // namespace

FrameLoop::FrameLoop(const Clock& clock) : clock_(clock), lastFrame_(clock.uptime()) {
    assert(!currentLoop);
    currentLoop = this;
}

FrameLoop::~FrameLoop() {
    currentLoop = nullptr;
}

FrameLoop& FrameLoop::current() {
    assert(currentLoop);
    return *currentLoop;
}

void FrameLoop::runFrame() {
    const auto uptime = clock_.uptime();
    // After a stall of 3 s, delta_ and the step of now_ are 0.25, yet lastFrame_ takes the full
    // uptime, so the other 2.75 s are never caught up.
    delta_ = std::min(std::chrono::duration<double>(uptime - lastFrame_).count(), longestFrame);
    lastFrame_ = uptime;
    now_ += delta_;

    // A sequence started in this frame has had its first step already and waits for the next frame.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i)
        if (const auto run = runs_[i].lock(); run && !run->finished() && run->wakeAt <= now_)
            run->resume();

    std::erase_if(runs_, [](const std::weak_ptr<Run>& entry) {
        const auto run = entry.lock();
        return !run || run->finished();
    });
}

} // namespace vesk::engine
