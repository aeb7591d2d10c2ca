#include "links/broadcast.h"

#include "state/globals.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::history_struct;

void addToResultList(const std::string& draw_time, const ResultEntry& entry) {
    if (entry.listed.empty())
        return;
    auto& draws = Globals::round.DrawResultList;
    using Listing = ResultEntry::Listing;
    if (entry.listing == Listing::InPlaceOfAll)
        draws.clear();
    if (entry.listing == Listing::Later && !draws.empty() && draws.back().draw_time >= draw_time)
        return;
    if (entry.listing == Listing::Always || entry.listing == Listing::Later ||
        !std::ranges::count(draws, draw_time, &wire::Draw::draw_time))
        draws.push_back({draw_time, entry.listed});
}

void fillHistory(const std::string& drawText, bool timed, const ResultEntry& entry, TRDB& results) {
    auto& rows = Globals::round.listHistory;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        history_struct& row = rows[i];
        if (row.play_draw != (timed ? std::string_view(drawText) : history_struct::undrawn))
            continue;
        row.play_draw = drawText;
        if (i > 0)
            row.open_bal = rows[i - 1].close_bal();
        if (entry.result)
            row.result = *entry.result;
        row.resultArray = entry.resultArray;

        // A win that was pushed already stands, even when the query fails or knows of none yet.
        const auto ticket = wire::parseInt(row.trans_id);
        if (entry.winnings && row.isSale() && ticket)
            if (const double win = results.GetGameWinning(*ticket); win != 0)
                row.total_win = entry.winnings(win);
    }
}

} // namespace

bool BroadcastResultHandler(wire::ByteView data, OpenGame& game, TRDB& results) {
    const auto broadcast = wire::decodeBroadcast(data);
    if (!broadcast)
        return false;
    const wire::Draw& draw = broadcast->draw;
    const std::string drawText = wire::Get_HDR_Time(draw.draw_time);
    Globals::round.resultdrawtime = drawText;
    Globals::round.resultDrDate = wire::Get_HDR_Date(wire::b_date::of(Globals::GetServerTime()));

    const wire::lottery& open = Globals::currentGame();
    if (broadcast->lt_type != open.lt_type || broadcast->lt_code != open.code())
        return true;

    const bool timed = open.dr_type == Globals::DRTYPE_TIMER;
    const ResultEntry entry = game.readResult(draw);
    addToResultList(draw.draw_time, entry);
    fillHistory(drawText, timed, entry, results);
    game.resultArrived(draw, !timed || drawText == wire::clockText(Globals::clock.timeLastDraw));
    return true;
}

} // namespace vesk
