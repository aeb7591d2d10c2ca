/*
 * Works out which draw the open game awaits, and how far off it is, on a clock that runs on server
 * time. The functions that aim rebuild today's draws from DrawTimeArray, find the first one ahead
 * and store their choice in the shared clock, where the countdown reads it. setServerTime() has to
 * come first, and GetLastDrawForTime() before GetDrawTime(), which measures from the timeLastDraw
 * it finds.
 */
#include "state/clock.h"

#include "engine/frame_loop.h"
#include "state/catalogue.h"
#include "state/message_box.h"

namespace vesk::Globals {
namespace {

using namespace std::chrono;

struct ScheduledDraw {
    DateTime time;
    // The position in DrawTimeArray, counting the rows that schedule() leaves out.
    int index;
};

/// Today's draws, without the rows that cannot be read.
std::vector<ScheduledDraw> schedule() {
    const DateTime midnight = floor<days>(GetServerTime());
    std::vector<ScheduledDraw> draws;
    for (int i = 0; i < std::ssize(clock.DrawTimeArray); ++i)
        if (const auto time = wire::parseDrawTime(clock.DrawTimeArray[i]))
            draws.push_back({midnight + *time, i});
    return draws;
}

auto firstAhead(const std::vector<ScheduledDraw>& draws) {
    // The time is taken once, so that the whole search compares with the same moment.
    return std::ranges::find_if(draws, [now = GetServerTime()](const auto& draw) { return draw.time > now; });
}

void aimAt(ScheduledDraw draw, days later = days(0)) {
    clock.timeLastDraw = draw.time + later;
    clock.curDrawIndex = draw.index;
}

/// A game without a schedule draws whenever it is asked to.
bool aimsAtNow() {
    if (currentGame().dr_type == DRTYPE_TIMER)
        return false;
    // The aim is set here, so a caller that gets true has nothing left to choose.
    clock.timeLastDraw = GetServerTime();
    return true;
}

} // namespace

void setServerTime(DateTime now) {
    clock.ServerDateTime = now;
    clock.loginresponseTime = engine::FrameLoop::current().uptime();
}

DateTime GetServerTime() {
    return clock.ServerDateTime +
           floor<seconds>(engine::FrameLoop::current().uptime() - clock.loginresponseTime);
}

void GetLastDraw() {
    const auto draws = schedule();
    if (aimsAtNow() || draws.empty())
        return;
    // With no draw left today the aim is tomorrow's first, or today's first for an instant type.
    if (const auto next = firstAhead(draws); next != draws.end())
        aimAt(*next);
    else
        aimAt(draws.front(), days(traitsOf(currentGame().lt_type).instant ? 0 : 1));
}

void GetLastDrawForTime() {
    if (aimsAtNow())
        return;
    const auto draws = schedule();
    // Before the day's first draw no branch below applies, and the aim stays as it was.
    const auto next = firstAhead(draws);
    if (draws.empty())
        MessageBox::Show("Result Domain Not Started");
    else if (next == draws.end())
        aimAt(draws.front(), days(1));
    else if (next != draws.begin())
        aimAt(*std::prev(next));
}

int GetDrawTime() {
    if (aimsAtNow())
        return 0;
    const auto draws = schedule();
    if (draws.empty()) {
        MessageBox::Show("Draw Not Found");
        return 0;
    }
    const auto next = firstAhead(draws);
    // With draws at 09:00 and 09:15 and the aim at 09:00, this gives 900.
    if (next != draws.begin() && next != draws.end())
        return static_cast<int>((wire::timeOfDay(next->time) - wire::timeOfDay(clock.timeLastDraw)).count());

    // Overnight, the interval runs from one day's last draw to the next day's first.
    if (next == draws.end())
        aimAt(draws.front(), days(1));
    // Draws from 09:00 to 21:00 leave 12 hours overnight, so 43200; a single draw a day gives
    // 86400.
    return static_cast<int>((draws.front().time + days(1) - draws.back().time).count());
}

std::optional<DateTime> drawOnAwaitedDay(std::string time) {
    std::erase(time, ':');
    const auto at = wire::parseDrawTime(time);
    return at ? std::optional(floor<days>(clock.timeLastDraw) + *at) : std::nullopt;
}

seconds timeRemaining() {
    return std::max(clock.timeLastDraw - GetServerTime(), seconds(0));
}

std::string GetRemainingTime() {
    return currentGame().dr_type == DRTYPE_TIMER ? wire::clockText(timeRemaining()) : "";
}

} // namespace vesk::Globals
