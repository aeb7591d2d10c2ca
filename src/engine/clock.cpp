/*
 * Reads the uptime from CLOCK_BOOTTIME where the platform defines it, and from the steady clock
 * elsewhere, in nanoseconds.
 */
#include "engine/clock.h"

#include <ctime>

namespace vesk::engine {

std::chrono::nanoseconds SystemClock::uptime() const {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#else
    return std::chrono::steady_clock::now().time_since_epoch();
#endif
}

} // namespace vesk::engine
