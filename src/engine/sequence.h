#pragma once

#include "engine/frame_loop.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vesk::engine {

/// What a timed coroutine returns. It does nothing until a Sequence starts it or another one awaits it.
///
///     Steps Wheel::show() {
///         co_await wait(0.5);
///         co_await spin();
///     }
///
/// Take arguments by value. g++ 12 destroys a lambda or aggregate temporary inside a co_await
/// expression twice, so give such an argument a name first.
class [[nodiscard]] Steps {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) const noexcept;
    };

    struct promise_type {
        Run* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Steps();

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend struct Run;
    explicit Steps(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started coroutine and the place where it waits.
struct Run {
    explicit Run(Steps steps);
    bool finished() const { return root.handle_.done(); }
    void resume() const { waiting.resume(); }

    Steps root;
    std::coroutine_handle<> waiting;
    double wakeAt = 0;
};

class Wait {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Steps::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

[[nodiscard]] inline Wait wait(double seconds) {
    return Wait(seconds);
}

[[nodiscard]] inline Wait nextFrame() {
    return Wait(0);
}

/// Owns running steps, which end with it. Steps that stop or replace their own sequence go on as far
/// as their next wait.
class Sequence {
public:
    Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    /// Cancels what ran before and runs `steps` up to their first wait.
    void start(Steps steps);
    void stop() { run_.reset(); }
    bool running() const { return run_ && !run_->finished(); }

private:
    std::shared_ptr<Run> run_;
};

/// Runs steps one at a time, for the latest wish: steps asked for while others run wait for their end,
/// in place of any that were waiting. Nothing is cut short, so that a question put to a server is
/// answered, rather than given up, when the player changes their mind.
class Latest {
public:
    void start(std::function<Steps()> steps);
    bool running() const { return sequence_.running(); }
    /// Other steps have been asked for since the running ones began, which had better not act.
    bool superseded() const { return next_ != nullptr; }

private:
    Steps run();

    std::function<Steps()> next_;
    Sequence sequence_;
};

Steps after(double seconds, std::function<void()> action);
/// Calls `action` after each interval, without end; with 0, in every frame.
Steps every(double seconds, std::function<void()> action);

} // namespace vesk::engine
