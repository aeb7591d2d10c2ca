#include "state/money.h"

#include "state/pays.h"
#include "state/round.h"
#include "wire/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vesk::Globals {
namespace {

// The conversions of <charconv> are exact and, unlike printf, ignore the device's locale.
template <class... Format>
std::string toText(double value, Format... format) {
    std::array<char, 400> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

double toSignificantDigits(double value, int digits) {
    const std::string text = toText(value, std::chars_format::scientific, digits - 1);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Adding zero turns a negative zero into a plain one.
std::string plainText(double value, int digits) {
    return toText(toSignificantDigits(value, digits) + 0.0, std::chars_format::fixed);
}

} // namespace

double accountBalance() {
    return get2Decimal(money.MaxDebitBalance - get2Decimal(money.tran_bal) - money.unbooked);
}

void setDebitTotal(double tran_bal) {
    money.tran_bal = get2Decimal(tran_bal);
    money.unbooked = 0;
}

double unsoldStake() {
    return round.timerBetPlaced ? 0 : costOf(money.totalBet);
}

double balanceDue() {
    return get2Decimal(accountBalance() - unsoldStake());
}

double price() {
    // Read as the shortest text that gives the scheme's single-precision value back, so that a price of
    // 0.015 is 0.015 and not a hair below it.
    double price = 0;
    const std::string text = numberText(pays.scheme.mrp);
    std::from_chars(text.data(), text.data() + text.size(), price);
    return std::isfinite(price) && price > 0 ? price : 1;
}

double priceOf(double units) {
    return get2Decimal(units * price());
}

double costOf(double stake) {
    return money.stakeCounts == Counts::Money ? stake : priceOf(stake);
}

double ticketCost(double stake, int draws) {
    return costOf(stake * draws);
}

HistoryTotals historyTotals() {
    HistoryTotals totals;
    for (const history_struct& row : round.listHistory) {
        totals.bet += row.total_bet;
        totals.win += row.total_win;
        totals.winKnown = totals.winKnown && !row.winUnread;
    }
    return {get2Decimal(totals.bet), get2Decimal(totals.win), totals.winKnown};
}

void refreshBalance() {
    // A sold board that still lies on the table, while a show already takes stakes for the next draw,
    // holds the balance until its round is cleared away.
    if (round.boolInteractable && !round.timerBetPlaced)
        money.userMoney = balanceDue();
}

void showBalance() {
    money.userMoney = balanceDue();
}

bool affords(double more) {
    return get2Decimal(money.userMoney - costOf(more)) >= 0;
}

void setTotalBet(double total) {
    money.totalBet = total;
    refreshBalance();
}

void RestartBroadcastReseiver(Gate gate) {
    round.boolInteractable = gate == Gate::Open;
    refreshBalance();
}

double get2Decimal(double value) {
    const double cents = toSignificantDigits(value * 100, 15);
    return std::isfinite(cents) ? std::round(cents) / 100 + 0.0 : value;
}

std::string ConvertToDisplayMoney(double value) {
    return value > 0 ? toText(get2Decimal(value), std::chars_format::fixed, 2) : "0.00";
}

std::string numberText(double value) {
    return plainText(value, 15);
}

std::string numberText(float value) {
    return plainText(value, 7);
}

std::string GetCoinAmount(int bet) {
    if (bet < 1000)
        return std::to_string(bet);
    const auto [unit, letter] = bet < 100'000 ? std::pair(1000, 'K') : std::pair(100'000, 'L');
    std::string label = std::to_string(bet / unit);
    if (bet % unit != 0)
        label += '.' + wire::zeroPadded(bet % unit / (unit / 100), 2);
    return label + letter;
}

} // namespace vesk::Globals
