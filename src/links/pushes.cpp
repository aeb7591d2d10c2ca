/*
 * Applies what the server sends unasked: winnings, limits, payments, debit totals and the opening
 * or closing of tables. Each handler decodes first and returns false, with nothing changed, when
 * that fails. Those that move money update the `money` fields, then refresh the balance, and the
 * limit and payment handlers then enter the change in the history.
 */
#include "links/pushes.h"

#include "state/globals.h"
#include "state/message_box.h"
#include "wire/error_texts.h"

#include <cmath>

namespace vesk {
namespace {

using Globals::get2Decimal;
using Globals::history_struct;
using Globals::money;

} // namespace

void recordBalanceChange(double change, double before, history_struct fresh) {
    if (!Globals::isGameOpen())
        return;
    // From the close of betting until the end of its show, the game is still waiting for its draw;
    // aiming at the next one would make it miss that result.
    if (Globals::round.boolInteractable)
        Globals::GetLastDraw();
    if (history_struct* row = Globals::rowOfCurrentDraw()) {
        // Changes within one draw add up on its row: one that says 50 and takes -20 then says 30.
        // `fresh` and `before` serve only when there is no such row.
        row->bal_cr_dr = get2Decimal(row->bal_cr_dr + change);
        return;
    }
    fresh.trantype = wire::SET_LIMIT_BYSVR;
    fresh.play_draw = wire::clockText(Globals::clock.timeLastDraw);
    fresh.date = wire::shortDateText(wire::b_date::of(Globals::GetServerTime()));
    fresh.open_bal = before;
    fresh.bal_cr_dr = get2Decimal(change);
    Globals::round.listHistory.push_back(std::move(fresh));
}

namespace {

void recordWinning(const wire::crwinning_resdetl& detail) {
    const double amount = get2Decimal(detail.pwtamt);
    // Done for each detail, whatever its type and even when no row matches its ticket.
    money.tran_bal -= amount;
    auto& rows = Globals::round.listHistory;
    const std::string ticket = std::to_string(detail.srv_trno);
    // A ticket for several draws has a row for each; the push names the draw that won.
    const bool severalDraws = Globals::hasRowsForSeveralDraws(ticket);
    for (history_struct& row : rows) {
        // The draw is compared only for tickets with several rows; for others the ticket number is
        // enough.
        if (!row.isSale() || row.trans_id != ticket ||
            (severalDraws && row.play_draw != wire::Get_HDR_Time(detail.dr_time)))
            continue;
        if (detail.tr_type == detail.rollingCommission) {
            // Commission is rounded to a whole number, unlike the win, which keeps two decimals.
            row.rolling_com = std::nearbyint(detail.pwtamt);
        } else if (detail.tr_type == detail.win) {
            row.total_win = money.totalWin = amount;
            // The pushed win settles a row whose win could not be read before.
            row.winUnread = false;
        }
    }
}

} // namespace

bool auto_crwinning(wire::ByteView data) {
    const auto details = wire::decodeWinnings(data);
    if (!details)
        return false;
    std::ranges::for_each(*details, recordWinning);
    Globals::refreshBalance();
    return true;
}

bool BalanceHandler(wire::ByteView data) {
    const auto max_dbbal = wire::decodeLimit(data);
    if (!max_dbbal)
        return false;
    // Read before the refresh, which would replace it with the new balance.
    const double before = money.userMoney;
    // The exchange stores the new limit and yields the old: from 1,000 to 1,500 the change is 500.
    const double change = *max_dbbal - std::exchange(money.MaxDebitBalance, *max_dbbal);
    Globals::refreshBalance();
    recordBalanceChange(change, before, {.trans_id = "0", .result = "0"});
    return true;
}

bool RecPayHandler(wire::ByteView data) {
    const auto amt = wire::decodeAmount(data);
    if (!amt)
        return false;
    const double amount = get2Decimal(*amt), before = money.userMoney;
    // The debit total follows with a push of its own; until then the balance must not give the amount back.
    money.unbooked = get2Decimal(money.unbooked + amount);
    Globals::refreshBalance();
    // The payment is entered as a negative change, so 200 appears as -200.
    recordBalanceChange(-amount, before, {.trans_id = " ", .rolling_com = std::nullopt});
    return true;
}

bool debitTotalHandler(wire::ByteView data) {
    const auto total = wire::decodeAmount(data);
    if (!total)
        return false;
    Globals::setDebitTotal(*total);
    Globals::refreshBalance();
    return true;
}

bool BetsStartStopHandler(wire::ByteView data) {
    const auto state = wire::decodeBettingState(data);
    if (!state)
        return false;
    // A status of -1 normally means closed, but with this error betting had already started, so
    // the table counts as open.
    Globals::round.boolCanPlaceBets = state->status != -1 || state->error == wire::ALREADY_BETSTARTED;
    if (!Globals::round.boolCanPlaceBets)
        MessageBox::ShowError(tableClosedText);
    return true;
}

bool BroadcastBetsStartStopHandler(wire::ByteView data, OpenGame* game) {
    const auto state = wire::decodeTableState(data);
    // A push for another game changes nothing, yet counts as read.
    if (state && Globals::isGameOpen() && state->lt_code == Globals::currentGame().code()) {
        Globals::round.boolCanPlaceBets = state->open;
        MessageBox::ShowError(state->open ? "Table Open For Bets!!" : tableClosedText);
        // The flag is already set when the game hears of it, so the game sees the new state.
        if (game)
            game->tableChanged(state->open);
    }
    return state.has_value();
}

} // namespace vesk
