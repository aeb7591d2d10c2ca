#pragma once

#include <string>

namespace vesk::Globals {

/// What the open game's stake readout counts. Points cost the game's price each; a readout of money is
/// what points or tickets cost already (`priceOf`).
enum class Counts { Points, Money };

/// The account, as the servers last told it, and the stake that lies on the open board.
struct Money {
    double MaxDebitBalance = 0;
    /// The debit total: what has been sold, less what has been won.
    double tran_bal = 0;
    /// The balance that the player sees. It stands still while betting is closed, so that it does not
    /// give a win away before the show has ended.
    double userMoney = 0;
    /// Paid out online (in, when below zero) since the server last told the debit total, which will
    /// hold it once the server tells it again.
    double unbooked = 0;
    /// The stake on the board, in the unit of `stakeCounts`.
    double totalBet = 0;
    double totalWin = 0;
    /// Set by the open game.
    Counts stakeCounts = Counts::Money;
};

inline Money money;

/// What the account holds, whatever lies on the board.
double accountBalance();
/// The debit total as the server tells it; it holds whatever was paid online before.
void setDebitTotal(double tran_bal);
/// The price of one point or ticket of the open game, as its payout scheme gives it. A scheme that gives
/// none, or 0, leaves a point at 1: a stake is never free on screen, and a point then counts as the money
/// that its readout shows.
double price();
/// What `units` points or tickets of the open game cost, to the cent. Every amount of money that is
/// worked out from points or tickets goes through here.
double priceOf(double units);
/// What `stake`, in the unit of the stake readout, costs.
double costOf(double stake);
/// What a ticket costs that holds `stake`, in the unit of the stake readout, for each of `draws` draws.
double ticketCost(double stake, int draws);

/// The sums of the history's rows, in money.
struct HistoryTotals {
    double bet = 0;
    double win = 0;
    /// Every row's win has been read, so that `win` is the visit's.
    bool winKnown = true;
};
HistoryTotals historyTotals();
/// What the stake on the board that has not been sold yet costs; a sold one is in the debit total already.
double unsoldStake();
/// The one rule for the balance shown: the account less the unsold stake.
double balanceDue();
/// Shows the balance due, unless betting is closed or a sold board still lies on the table.
void refreshBalance();
/// Shows the balance due even while betting is closed: for a stake that went back to the player.
void showBalance();
/// Whether the balance shown covers `more`, in the board's unit, on top of the stake already on the
/// board. The shown balance has that stake taken off, so it is never counted a second time.
bool affords(double more);
void setTotalBet(double total);

/// The betting gate. Reopening it shows the balance again.
enum class Gate { Open, Closed };
void RestartBroadcastReseiver(Gate gate);

/// Rounds the value's first 15 significant digits to two decimals, halves away from zero.
double get2Decimal(double value);
/// Two decimals, no grouping; "0.00" for anything not above zero.
std::string ConvertToDisplayMoney(double value);
/// The plain text of a number: no exponent, no trailing zeros, at most 15 significant digits.
std::string numberText(double value);
/// The same with at most 7, so that a pay of 0.95 does not read 0.949999988.
std::string numberText(float value);
/// A chip's label: 999, 1.25K, 1.50L. Decimals are cut, never rounded.
std::string GetCoinAmount(int bet);

} // namespace vesk::Globals
