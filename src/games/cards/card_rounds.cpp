/*
 * Carries a card draw into a history row and back. `entryOf` stores the start of the first card
 * text and all the cards, `resultOf` rebuilds the result from them, and `detailOf` has the game's
 * own `judge` settle each bet of the ticket.
 */
#include "games/cards/card_rounds.h"

#include "state/globals.h"

namespace vesk::cards {

ResultEntry entryOf(const wire::Draw& draw, std::size_t resultLength, double (*winnings)(double)) {
    using Listing = ResultEntry::Listing;
    const char drawType = Globals::currentGame().dr_type;
    // A live table's draws are not the screen's to list.
    return {.result = draw.details.empty() ? "" : draw.details.front().slno.substr(0, resultLength),
            .resultArray = resultOf(draw).cards,
            .listed =
                drawType == Globals::DRTYPE_TABLE ? std::vector<wire::ser_drresult_dtls>() : draw.details,
            .listing = drawType == Globals::DRTYPE_TIMER ? Listing::Later : Listing::Always,
            .winnings = winnings};
}

Result resultOf(const Globals::history_struct& row) {
    // The row's text begins with the winner's letter, whatever length `entryOf` was given above
    // zero.
    return row.resultArray.empty() ? Result() : Result{row.result[0], row.resultArray};
}

std::vector<HistorySource::Line> detailOf(const Globals::history_struct& row, Judge* judge) {
    const Result result = resultOf(row);
    std::vector<HistorySource::Line> lines;
    for (const SoldBet& bet : row.bets) {
        // Pays come from the scheme that `Globals` holds at the time of the call. A lost bet has
        // pay 0, so its win is 0.
        const Verdict verdict = judge(bet.series, result, Globals::pays.scheme);
        lines.push_back({verdict.label,
                         HistorySource::amountText(bet.nbet, verdict.pay * static_cast<float>(bet.nbet)),
                         verdict.won});
    }
    return lines;
}

} // namespace vesk::cards
