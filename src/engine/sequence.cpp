/*
 * Links awaiting coroutines into one chain that shares a Run. An awaited child inherits the run
 * and starts at once, and its end resumes its caller. A wait leaves the innermost handle and wake
 * time in the run.
 */
#include "engine/sequence.h"

namespace vesk::engine {

std::coroutine_handle<> Steps::ReturnToCaller::await_suspend(Handle done) const noexcept {
    return done.promise().caller;
}

Steps::~Steps() {
    if (handle_)
        handle_.destroy();
}

Steps::Handle Steps::await_suspend(Handle caller) noexcept {
    handle_.promise().run = caller.promise().run;
    handle_.promise().caller = caller;
    return handle_;
}

Run::Run(Steps steps) : root(std::move(steps)), waiting(root.handle_) {
    root.handle_.promise().run = this;
}

void Wait::await_suspend(Steps::Handle waiting) const {
    // Frame times are sums of fractions; without the slack a wait of whole frames could take one more.
    constexpr double slack = 1e-6;
    Run& run = *waiting.promise().run;
    run.waiting = waiting;
    run.wakeAt = now() + seconds_ - slack;
}

void Sequence::start(Steps steps) {
    const auto run = std::make_shared<Run>(std::move(steps));
    // The local pointer keeps the run alive through resume() even if its steps stop or replace
    // this sequence.
    run_ = run;
    FrameLoop::current().runs_.push_back(run);
    run->resume();
}

void Latest::start(std::function<Steps()> steps) {
    next_ = std::move(steps);
    if (!sequence_.running())
        sequence_.start(run());
}

Steps Latest::run() {
    while (next_) {
        // Held until the steps end, because a lambda coroutine reads its captures from this
        // object.
        const std::function<Steps()> steps = std::exchange(next_, nullptr);
        co_await steps();
    }
}

Steps after(double seconds, std::function<void()> action) {
    co_await wait(seconds);
    action();
}

Steps every(double seconds, std::function<void()> action) {
    for (;;) {
        co_await wait(seconds);
        action();
    }
}

} // namespace vesk::engine
