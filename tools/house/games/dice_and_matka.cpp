/*
 * Runs two games whose result is a 0 followed by three digits: a throw of dice, or three digits
 * put in order. Settling first strips and checks that result, and one that is absent or malformed
 * pays nothing. The dice game settles from the booked text, which spells out the throw behind a
 * numeric code, while the other game reads the bet's code directly.
 */
#include "house/games/dice_and_matka.h"

#include "wire/text.h"

#include <algorithm>
#include <numeric>

namespace vesk::house {
namespace {

int digitSum(const std::string& digits) {
    return std::accumulate(digits.begin(), digits.end(), 0,
                           [](int sum, char digit) { return sum + digit - '0'; });
}

/// The three digits of a result text; empty when they are not all among `allowed`.
std::string drawn(const Outcome& outcome, const char* allowed) {
    const std::string digits =
        outcome.empty() || outcome[0].slno.size() != 4 ? "" : outcome[0].slno.substr(1);
    return digits.find_first_not_of(allowed) == std::string::npos ? digits : "";
}

/// A code is a family's block of 216 and a throw within it. It is booked as the family's character and
/// that throw's dice.
class ThreeDice final : public Rules {
public:
    // The 52 combinations match the distinct bets: six each for T, D and 1, one each for A, S, B,
    // O and E, 15 pairs and 14 sums.
    ThreeDice()
        : Rules({.menu = "Numbers",
                 .name = "Three Dice",
                 .stem = "DICE",
                 .lt_type = 'I',
                 .totalno = 216,
                 .combination = 52,
                 .scheme = {{4},
                            {3},
                            {2},
                            {7},
                            {7},
                            {9},
                            {13},
                            {18},
                            {31},
                            {61},
                            {6},
                            {11},
                            {2},
                            {2},
                            {31},
                            {181}}}) {}

    Outcome draw(Chance& chance) const override { return outcomeOf({"0" + diceOf(below(chance, 216))}); }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        constexpr std::string_view families = "TASBOED2M1";
        // Blocks count from 1, so 0 to 215 belong to no family, and text that gives no number
        // falls there too. Code 1743 is 8 * 216 + 15, booked as 2134.
        const int code = wire::parseInt(bet.code).value_or(0);
        if (code < 216 || code / 216 > std::ssize(families))
            return std::nullopt;
        const char family = families[code / 216 - 1];
        const std::string dice = diceOf(code % 216);
        // A pair must be written as 1 and two rising faces, and a sum may be any throw that adds
        // up to 4 to 17. The other families take triples only, even where the faces do not matter.
        const bool known = family == '2'   ? dice[0] == '1' && dice[1] < dice[2]
                           : family == 'M' ? digitSum(dice) > 3 && digitSum(dice) < 18
                                           : dice[0] == dice[1] && dice[1] == dice[2];
        return known ? std::optional(Booking{bet.code, family + dice}) : std::nullopt;
    }

    double win(const Bet& bet, const Booking& booking, const Outcome& outcome) const override {
        const std::string dice = drawn(outcome, "123456");
        return dice.empty() ? 0 : bet.qty * payFor(booking.slno, dice);
    }

private:
    // Reads the index as three base 6 digits and shifts each to 1 to 6: 95 is 2, 3, 5 and gives
    // 346.
    static std::string diceOf(int index) {
        return std::to_string(111 + index / 36 * 100 + index / 6 % 6 * 10 + index % 6);
    }

    double payFor(const std::string& bet, const std::string& dice) const {
        const auto shows = [&](char face) {
            return static_cast<std::size_t>(std::ranges::count(dice, face));
        };
        // The row is looked up only for a win, so a row worked out for a lost bet does no harm.
        const auto payIf = [this](bool won, std::size_t row) { return won ? pay(row) : 0; };
        const bool trio = shows(dice[0]) == 3;
        const int sum = digitSum(dice);
        switch (bet[0]) {
        // One, two or three matching dice select rows 2, 1 and 0, which pay 2, 3 and 4.
        case '1': return payIf(shows(bet[1]) > 0, 3 - shows(bet[1]));
        // Rows mirror around 10.5: sums 10 and 11 take row 3, while 4 and 17 give 13 / 2 = 6 and
        // take row 9.
        case 'M': return payIf(sum == digitSum(bet.substr(1)), 3 + std::abs(2 * sum - 21) / 2);
        case '2': return payIf(shows(bet[2]) > 0 && shows(bet[3]) > 0, 10);
        case 'D': return payIf(shows(bet[1]) > 1, 11);
        case 'S': return payIf(!trio && sum < 11, 12);
        case 'B': return payIf(!trio && sum > 10, 12);
        case 'O': return payIf(!trio && sum % 2 != 0, 13);
        case 'E': return payIf(!trio && sum % 2 == 0, 13);
        case 'A': return payIf(trio, 14);
        default: return payIf(shows(bet[1]) == 3, 15);
        }
    }
};

/// Three digits are drawn one by one and put in order, so a single panna comes six times as often as a
/// triple one.
class Matka final : public Rules {
public:
    Matka()
        : Rules({.menu = "Numbers",
                 .name = "Matka",
                 .stem = "MTKA",
                 .lt_type = 'M',
                 .totalno = 220,
                 .combination = 230,
                 .scheme = {{9}, {150}, {300}, {900}}}) {}

    Outcome draw(Chance& chance) const override {
        return outcomeOf({"0" + inOrder(wire::zeroPadded(below(chance, 1000), 3))});
    }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        if (bet.code.size() != 4 || bet.code.find_first_not_of(digits) != std::string::npos)
            return std::nullopt;
        const std::string panna = bet.code.substr(1);
        const int changes = (panna[0] != panna[1]) + (panna[1] != panna[2]);
        // The leading digit must equal the number of changes between neighbours: 0 for a triple, 1
        // for a double, 2 for a single. That leaves 3 free for a bet on the last digit of the sum,
        // followed by 00.
        const bool known = bet.code[0] == '3' ? panna.ends_with("00")
                                              : panna == inOrder(panna) && bet.code[0] == '0' + changes;
        return known ? std::optional(Booking{bet.code, bet.code}) : std::nullopt;
    }

    double win(const Bet& bet, const Booking&, const Outcome& outcome) const override {
        const std::string panna = drawn(outcome, digits);
        // Result 0570 has the sum 12, so code 3200 wins row 0, and code 2570 wins row 1 on the
        // panna itself.
        const bool won = bet.code[0] == '3' ? !panna.empty() && bet.code[1] - '0' == digitSum(panna) % 10
                                            : bet.code.substr(1) == panna;
        return won ? bet.qty * pay('3' - bet.code[0]) : 0;
    }

private:
    static constexpr const char* digits = "1234567890";

    // Zero ranks after 9, so 057 becomes 570. Draws and bets must use this same order, or equal
    // pannas would not compare equal.
    static std::string inOrder(std::string panna) {
        std::ranges::sort(panna, {}, [](char digit) { return std::string_view(digits).find(digit); });
        return panna;
    }
};

} // namespace

std::unique_ptr<Rules> threeDice() {
    return std::make_unique<ThreeDice>();
}

std::unique_ptr<Rules> matka() {
    return std::make_unique<Matka>();
}

} // namespace vesk::house
