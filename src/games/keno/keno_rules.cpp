/*
 * Translates between the server's texts and keno's numbers, and works out pays. The grid is filled
 * once from the scheme, and its rounded pays, the ones a player sees, decide whether a row wins,
 * while the exact ones decide how much. Numbers count from 1 on the wire and from 0 on the board;
 * writeRow makes the step between them.
 */
#include "games/keno/keno_rules.h"

#include "wire/text.h"

#include <cmath>

namespace vesk::keno {
namespace {

std::optional<int> numberUpTo(int highest, std::string_view text) {
    const auto number = wire::parseInt(text);
    // An empty optional compares as less than 1, so unreadable text fails along with numbers out
    // of range.
    return number >= 1 && number <= highest ? number : std::nullopt;
}

} // namespace

PayGrid::PayGrid(const wire::PayoutScheme& scheme) {
    for (const wire::trdb_win_struct_detail& row : scheme.rows) {
        const auto matches = numberUpTo(mostPicks, row.nres), picks = numberUpTo(mostPicks, row.nprizes);
        // Scheme rows outside the 10 by 10 grid are passed over, and a cell that no row fills
        // stays 0.
        if (matches && picks)
            KenoPay_[*matches - 1][*picks - 1] = static_cast<float>(row.win_amt);
    }
}

int PayGrid::shown(int matches, int picks) const {
    return static_cast<int>(std::lrint(KenoPay_.at(matches - 1).at(picks - 1)));
}

int PayGrid::fewestPaying(int picks) const {
    int matches = 1;
    // A pay of 0.4 is shown as 0 and therefore does not count as paying.
    while (matches <= mostPicks && shown(matches, picks) == 0)
        ++matches;
    return matches;
}

std::optional<float> PayGrid::win(float stake, std::span<const int> picks, std::span<const int> drawn) const {
    const int count = static_cast<int>(picks.size());
    const auto matches =
        std::ranges::count_if(picks, [&](int pick) { return std::ranges::count(drawn, pick); });
    // The count is tested first because fewestPaying throws for 0 or 11 picks. It returns at least
    // 1, which keeps the row index below from going negative.
    if (count < 1 || count > mostPicks || matches < fewestPaying(count))
        return std::nullopt;
    // A stake of 20 on a cell of 15 wins 20 * 15 / 10 = 30.
    return stake * KenoPay_[matches - 1][count - 1] / 10;
}

void writeRow(wire::BetWriter& bets, std::span<const int> indexes, int quantity) {
    std::vector<std::string> texts;
    for (const int index : indexes)
        texts.push_back(wire::zeroPadded(index + 1, 2) + "  ");
    bets.numbers(texts, quantity);
}

std::optional<Globals::SoldBet> readRow(const wire::sale_result_detail& line) {
    Globals::SoldBet bet{.tupple = static_cast<int>(line.numbers.size()), .nbet = line.qty};
    for (const std::string& text : line.numbers) {
        const auto number = wire::parseInt(text);
        // One unreadable number gives up the whole row, since fewer picks would be paid from
        // another column.
        if (!number)
            return std::nullopt;
        bet.nballs.push_back(*number);
    }
    return bet;
}

std::vector<int> ballsOf(const wire::Draw& draw) {
    std::vector<int> balls;
    for (const wire::ser_drresult_dtls& detail : draw.details)
        if (const auto ball = numberUpTo(boardSize, detail.slno); ball && balls.size() < ballsDrawn)
            balls.push_back(*ball);
    return balls;
}

std::string joined(std::span<const int> numbers) {
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : "-") + std::to_string(number);
    return text;
}

} // namespace vesk::keno
