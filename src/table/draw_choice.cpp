/*
 * Keeps the list of chosen draws in step with the clock and works out from it what a ticket covers
 * and costs. The choice is stored as times of day, which drawOnAwaitedDay() turns into draws that
 * can be compared with the clock. toggle() and openPanel() refresh the list before they go on, and
 * setChosen() announces the new list, telling the game as well when the count differs.
 */
#include "table/draw_choice.h"

#include "state/globals.h"

namespace vesk {
namespace {

using namespace std::chrono;
using wire::DateTime;

DateTime dayOfAwaitedDraw() {
    return floor<days>(Globals::clock.timeLastDraw);
}

// A draw at exactly the server time is no longer coming: at 14:00:00 the 14:00:00 draw is out and
// a 14:15:00 one is in.
bool isComing(DateTime draw) {
    return draw >= Globals::clock.timeLastDraw && draw > Globals::GetServerTime();
}

} // namespace

std::vector<DateTime> DrawChoice::coming() const {
    std::vector<DateTime> draws;
    for (const std::string& row : Globals::clock.DrawTimeArray)
        if (const auto draw = Globals::drawOnAwaitedDay(row); draw && isComing(*draw))
            draws.push_back(*draw);
    // unique() drops only equal neighbours, so the sort has to come first.
    std::ranges::sort(draws);
    const auto [end, last] = std::ranges::unique(draws);
    draws.erase(end, last);
    return draws;
}

QVariantList DrawChoice::draws() const {
    const auto& chosen = Globals::round.listTimeSelected;
    QVariantList list;
    for (const DateTime draw : coming()) {
        const std::string time = wire::clockText(draw);
        list.push_back(QVariantMap{{"time", QString::fromStdString(time)},
                                   {"chosen", std::ranges::count(chosen, time) > 0},
                                   {"held", isHeld(time)}});
    }
    return list;
}

QString DrawChoice::ticket() const {
    const double board = game_.board ? game_.board() : 0;
    return QString::fromStdString(Globals::ConvertToDisplayMoney(Globals::ticketCost(board, covered())));
}

// The pointers lead into listHistory, so use them before that list changes.
std::vector<const Globals::history_struct*> DrawChoice::ticketsIn(const std::string& time) {
    std::vector<const Globals::history_struct*> rows;
    for (const Globals::history_struct& row : Globals::round.listHistory)
        if (row.isSale() && row.play_draw == time)
            rows.push_back(&row);
    return rows;
}

std::vector<const Globals::history_struct*> DrawChoice::ticketsInAwaitedDraw() {
    return ticketsIn(wire::clockText(Globals::clock.timeLastDraw));
}

bool DrawChoice::isHeld(const std::string& time) {
    return std::ranges::any_of(ticketsIn(time), [](const Globals::history_struct* row) {
        return row->result == Globals::history_struct::noResult;
    });
}

int DrawChoice::chosenCount() const {
    return static_cast<int>(Globals::round.listTimeSelected.size());
}

int DrawChoice::covered() const {
    return std::max(1, chosenCount());
}

void DrawChoice::openPanel() {
    if (!game_.takesChanges())
        return;
    refresh();
    open_ = true;
    emit changed();
}

void DrawChoice::closePanel() {
    if (std::exchange(open_, false))
        emit changed();
}

void DrawChoice::toggle(const QString& time) {
    if (!game_.takesChanges())
        return;
    // Must come before the copy below, or draws that are over would be written back by
    // setChosen().
    refresh();
    const std::string text = time.toStdString();
    std::vector<std::string> chosen = Globals::round.listTimeSelected;
    // Nothing erased means that the time was not chosen yet, so the press adds it, provided that
    // the draw is still coming. Taking a draw out needs no look at the balance.
    if (std::erase(chosen, text) == 0) {
        const auto draw = Globals::drawOnAwaitedDay(text);
        if (!draw || !std::ranges::count(coming(), *draw))
            return;
        // The first draw chosen takes the awaited draw's place; every further one adds a board.
        if (!chosen.empty() && !game_.covers(1))
            return;
        chosen.push_back(text);
    }
    setChosen(std::move(chosen));
}

void DrawChoice::chooseNone() {
    if (game_.takesChanges())
        setChosen({});
}

void DrawChoice::refresh() {
    // The list holds times without a date, so yesterday's 10:00:00 would pass for today's draw if
    // it stayed.
    if (const DateTime day = dayOfAwaitedDraw(); std::exchange(day_, day) != day)
        Globals::round.listTimeSelected.clear();
    std::vector<std::string> chosen = Globals::round.listTimeSelected;
    std::erase_if(chosen, [](const std::string& time) {
        const auto draw = Globals::drawOnAwaitedDay(time);
        return !draw || !isComing(*draw);
    });
    setChosen(std::move(chosen));
}

// Entries that give no draw are skipped. Whether a draw is still ahead is not tested here but in
// refresh().
std::vector<DateTime> DrawChoice::chosenDraws() const {
    std::vector<DateTime> draws;
    for (const std::string& time : Globals::round.listTimeSelected)
        if (const auto draw = Globals::drawOnAwaitedDay(time))
            draws.push_back(*draw);
    return draws;
}

void DrawChoice::clear() {
    // Set before setChosen(), whose changed() then reports the closed panel too.
    open_ = false;
    setChosen({});
}

void DrawChoice::setChosen(std::vector<std::string> times) {
    // Has to be worked out before the assignment below replaces the old list.
    const bool countChanged = times.size() != Globals::round.listTimeSelected.size();
    Globals::round.listTimeSelected = std::move(times);
    emit changed();
    if (countChanged)
        game_.changed();
}

} // namespace vesk
