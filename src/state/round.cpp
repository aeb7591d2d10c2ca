/*
 * Works out a history row's closing balance and change text, and searches the shared
 * `round.listHistory` by ticket and by draw time.
 */
#include "state/round.h"

#include "state/clock.h"
#include "state/money.h"

namespace vesk::Globals {

double history_struct::close_bal() const {
    // An absent `rolling_com` counts as 0: 100 open, 30 bet and 50 won close at 120.
    return get2Decimal(open_bal - total_bet + total_win + bal_cr_dr + rolling_com.value_or(0));
}

std::string history_struct::changeText() const {
    const double change = get2Decimal(bal_cr_dr);
    return (change > 0 ? "+" : "") + numberText(change);
}

bool hasRowsForSeveralDraws(std::string_view trans_id) {
    return std::ranges::count(round.listHistory, trans_id, &history_struct::trans_id) > 1;
}

history_struct* rowOfCurrentDraw() {
    auto& rows = round.listHistory;
    const auto row = std::ranges::find(rows.rbegin(), rows.rend(), wire::clockText(clock.timeLastDraw),
                                       &history_struct::play_draw);
    return row == rows.rend() ? nullptr : &*row;
}

} // namespace vesk::Globals
