#pragma once

#include "wire/calendar.h"

namespace vesk::Globals {

using wire::DateTime;

/// The device's date is never trusted: the server clock is the server's time at login plus the
/// uptime since.
struct Clock {
    DateTime ServerDateTime;
    std::chrono::nanoseconds loginresponseTime{};
    /// The open game's draw times, "HHmmss", earliest first.
    std::vector<std::string> DrawTimeArray;
    /// The draw that the open game is waiting for.
    DateTime timeLastDraw;
    int curDrawIndex = 0;
};

inline Clock clock;

void setServerTime(DateTime now);
DateTime GetServerTime();

/// Aims timeLastDraw at the next draw. A draw at the present second counts as passed.
void GetLastDraw();
/// Aims timeLastDraw at the last draw that has passed today.
void GetLastDrawForTime();
/// Seconds from timeLastDraw to the next draw: after GetLastDrawForTime(), the running interval.
int GetDrawTime();

/// A draw time "HH:mm:ss" or "HHmmss" on the day of the awaited draw, as a ticket for several draws
/// chooses them.
std::optional<DateTime> drawOnAwaitedDay(std::string time);

/// Until timeLastDraw; never negative.
std::chrono::seconds timeRemaining();
/// timeRemaining() as "HH:mm:ss"; empty unless a timed game is open.
std::string GetRemainingTime();

} // namespace vesk::Globals
