/*
 * Turns a result broadcast into changes of the running round: the draw enters the result list,
 * waiting history rows take its result, and the game is told last. Rows whose win must be looked
 * up are queued in `Winnings`, whose coroutine asks for one ticket at a time and writes the
 * answers back. The history may change between question and answer, so a question carries enough
 * of its row to find it again.
 */
#include "links/broadcast.h"

#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::history_struct;

constexpr double retrySeconds = 1;

void addToResultList(const std::string& draw_time, const ResultEntry& entry) {
    if (entry.listed.empty())
        return;
    auto& draws = Globals::round.DrawResultList;
    using Listing = ResultEntry::Listing;
    if (entry.listing == Listing::InPlaceOfAll)
        draws.clear();
    // `Later` admits only a draw after the last one listed, so an equal time is turned away too.
    if (entry.listing == Listing::Later && !draws.empty() && draws.back().draw_time >= draw_time)
        return;
    // `Always` may list the same time twice; the remaining kinds add a draw only if its time is
    // not listed yet.
    if (entry.listing == Listing::Always || entry.listing == Listing::Later ||
        !std::ranges::count(draws, draw_time, &wire::Draw::draw_time))
        draws.push_back({draw_time, entry.listed});
}

/// Whether a ticket's row for that draw stands already.
bool holdsDraw(std::string_view trans_id, std::string_view drawText) {
    return std::ranges::any_of(Globals::round.listHistory, [&](const history_struct& row) {
        return row.isSale() && row.trans_id == trans_id && row.play_draw == drawText;
    });
}

void fillHistory(const std::string& drawText, bool timed, const ResultEntry& entry, Winnings& winnings) {
    auto& rows = Globals::round.listHistory;
    winnings.beginFill();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        history_struct& row = rows[i];
        // A timer draw fills the rows sold for its time, a draw on demand those that are still
        // undrawn.
        if (row.play_draw != (timed ? std::string_view(drawText) : history_struct::undrawn))
            continue;
        // A ticket's draw is booked once. A number that the server gave to a later sale, after the spin
        // that drew it, waits for a spin of another time.
        if (!timed && row.isSale() && holdsDraw(row.trans_id, drawText))
            continue;
        // This must follow the `holdsDraw` test, or the row would find itself. Of two undrawn rows
        // of one ticket, the first takes the draw and the second then stays undrawn.
        row.play_draw = drawText;
        if (i > 0) {
            // Rows are filled from the front, so the row before already has its result when its
            // closing balance is read.
            row.open_bal = rows[i - 1].close_bal();
            winnings.chained(i);
        }
        if (entry.result)
            row.result = *entry.result;
        row.resultArray = entry.resultArray;

        const auto ticket = wire::parseInt(row.trans_id);
        if (entry.winnings && row.isSale() && ticket)
            winnings.ask(i, *ticket, entry.winnings);
    }
}

} // namespace

void Winnings::beginFill() {
    told_ = false;
    // Answers still on their way need the earlier chained rows to correct balances, so these are
    // forgotten only when nothing is being asked.
    if (!asking_.running())
        chained_.clear();
}

void Winnings::chained(std::size_t index) {
    chained_.insert(index);
}

void Winnings::ask(std::size_t index, int ticket, double (*rounded)(double)) {
    const history_struct& row = Globals::round.listHistory.at(index);
    // The win as it stands now goes along, so that `take` can tell whether another one was pushed
    // in the meantime.
    asked_.push_back({index, row.trans_id, row.play_draw, row.total_win, ticket, rounded});
    // A running coroutine finds the new question by itself, as it empties the queue before it
    // looks at anything else.
    if (!asking_.running())
        asking_.start(asking());
}

engine::Steps Winnings::asking() {
    for (;;) {
        while (!asked_.empty()) {
            std::optional<double> win;
            co_await results_.GetGameWinning(asked_.front().ticket, win);
            // The question stays at the front during the wait. New ones join at the back, so this
            // is still the one that was answered.
            const Asked asked = std::move(asked_.front());
            asked_.pop_front();
            take(asked, win);
        }
        // Questions whose row is gone or has changed are dropped, or they would be asked again for
        // ever.
        std::erase_if(unread_, [](const Asked& asked) { return !rowOf(asked); });
        if (unread_.empty())
            co_return;
        // A reply still owed would be taken for the answer to the question asked again.
        do
            co_await engine::wait(retrySeconds);
        while (!results_.connected() || results_.owesReplies());
        std::ranges::move(unread_, std::back_inserter(asked_));
        unread_.clear();
    }
}

history_struct* Winnings::rowOf(const Asked& asked) {
    // The index alone is not enough: another list may hold a different ticket, or another draw, in
    // the same place.
    auto& rows = Globals::round.listHistory;
    if (asked.index >= rows.size() || rows[asked.index].trans_id != asked.trans_id ||
        rows[asked.index].play_draw != asked.play_draw)
        return nullptr;
    return &rows[asked.index];
}

void Winnings::take(const Asked& asked, std::optional<double> win) {
    history_struct* row = rowOf(asked);
    // A win that was pushed already stands, even when the query fails or knows of none yet.
    if (!row || row->total_win != asked.win)
        return;
    // An answer of 0 counts as read; only a missing answer marks the row and puts its question
    // aside for another try.
    row->winUnread = !win;
    if (!win) {
        unread_.push_back(asked);
        // One message is shown per fill, however many questions fail.
        if (!std::exchange(told_, true))
            MessageBox::Show(
                results_.connected()
                    ? "The winnings could not be read.\nThey will be asked again."
                    : "The winnings could not be read.\nThe link to the result server was lost.\n"
                      "Please log in again.");
        return;
    }
    if (*win == 0)
        return;
    row->total_win = asked.rounded(*win);
    // The rows after it open as they would have, had the win been in when they were filled.
    auto& rows = Globals::round.listHistory;
    // After a win on row 4 with rows 5 and 7 chained, each of these opens again from the row
    // before it, while row 6 keeps its opening balance.
    for (const std::size_t later : chained_)
        if (later > asked.index && later < rows.size())
            rows[later].open_bal = rows[later - 1].close_bal();
}

bool BroadcastResultHandler(wire::ByteView data, OpenGame& game, Winnings& winnings) {
    const auto broadcast = wire::decodeBroadcast(data);
    // False means only that the data could not be decoded; a draw of another game is still
    // reported as handled.
    if (!broadcast)
        return false;
    const wire::Draw& draw = broadcast->draw;
    const std::string drawText = wire::Get_HDR_Time(draw.draw_time);
    // The time and date are noted before the game is compared, so draws of other games update them
    // as well.
    Globals::round.resultdrawtime = drawText;
    Globals::round.resultDrDate = wire::Get_HDR_Date(wire::b_date::of(Globals::GetServerTime()));

    const wire::lottery& open = Globals::currentGame();
    if (broadcast->lt_type != open.lt_type || broadcast->lt_code != open.code())
        return true;

    const bool timed = open.dr_type == Globals::DRTYPE_TIMER;
    const ResultEntry entry = game.readResult(draw);
    addToResultList(draw.draw_time, entry);
    fillHistory(drawText, timed, entry, winnings);
    // The history is filled by now, so the game can read it. A timer draw other than the clock's
    // last one still fills its rows, but is passed on with false; a draw on demand always comes
    // with true.
    game.resultArrived(draw, !timed || drawText == wire::clockText(Globals::clock.timeLastDraw));
    return true;
}

} // namespace vesk
