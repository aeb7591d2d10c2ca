/*
 * Translates between the size of a roulette bet and its limits and pays, and turns sold lines into
 * history and ticket text. Bets are known here only by how many numbers they cover.
 */
#include "games/roulette/bet_kinds.h"

#include "games/roulette/wheel.h"
#include "state/globals.h"
#include "state/pays.h"
#include "wire/text.h"

#include <algorithm>

namespace vesk::roulette {

int limitColumnOf(int tupple) {
    switch (tupple) {
    case 5: return 3;
    case 6: return 4;
    case 12: return 5;
    case 18: return 6;
    default: return tupple - 1;
    }
}

// The position in `rows` is the pay row. Dropping the five moves the smaller bets up by one: a bet
// on four numbers reads row 4 with 38 pockets and row 3 otherwise. A size not listed pays 0.
float payOf(int tupple, int pockets) {
    std::vector<int> rows{18, 12, 6, 5, 4, 3, 2, 1};
    if (pockets != 38)
        std::erase(rows, 5);
    const auto row = std::ranges::find(rows, tupple);
    return row == rows.end() ? 0 : Globals::pays.scheme.pay(static_cast<int>(row - rows.begin()));
}

HistorySource::Line detailLine(const Numbers& numbers, int stake, std::optional<int> result, int pockets) {
    const bool won = result && std::ranges::count(numbers, *result) > 0;
    const float win = won ? payOf(static_cast<int>(numbers.size()), pockets) * static_cast<float>(stake) : 0;
    return {betName(numbers), HistorySource::amountText(stake, win), won};
}

QString payRatio(int tupple, const QString& colon, int pockets) {
    // The pay includes the stake, so 1 is taken off first: a pay of 18 gives 10:170.
    return "10" + colon + QString::fromStdString(Globals::numberText((payOf(tupple, pockets) - 1) * 10));
}

std::optional<Globals::SoldBet> soldBetOf(const wire::sale_result_detail& line) {
    Globals::SoldBet bet{.tupple = static_cast<int>(line.numbers.size()), .nbet = line.qty};
    // The bet stays in the history for the whole visit, in as little room as it needs.
    bet.nballs.reserve(line.numbers.size());
    for (const std::string& text : line.numbers) {
        const std::optional<int> number = wire::parseInt(text);
        if (!number)
            return std::nullopt;
        bet.nballs.push_back(*number);
        // The numbers are joined without a separator, so 1 and 12 read the same as 11 and 2;
        // `nballs` keeps them apart.
        bet.series += *number == doubleZero ? "00" : wire::trimmed(text);
    }
    bet.series.shrink_to_fit();
    return bet;
}

wire::TicketLines printedLines(std::span<const Globals::SoldBet> bets) {
    wire::TicketLines lines;
    for (const Globals::SoldBet& bet : bets)
        lines.push_back("   " + bet.series + " * " + wire::rightAligned(std::to_string(bet.nbet), 4) + " ");
    return lines;
}

} // namespace vesk::roulette
