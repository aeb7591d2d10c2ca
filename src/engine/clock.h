#pragma once

#include <chrono>

namespace vesk::engine {

/// Time since the device started. Setting the device's date does not move it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::nanoseconds uptime() const = 0;
};

/// Keeps counting while the device is suspended, as the server's clock does.
class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds uptime() const override;
};

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
public:
    std::chrono::nanoseconds uptime() const override { return uptime_; }
    void advance(std::chrono::nanoseconds span) { uptime_ += span; }

private:
    std::chrono::nanoseconds uptime_{};
};

} // namespace vesk::engine
