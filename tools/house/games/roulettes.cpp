/*
 * Keeps one ordered list of roulette bets and runs wheels of 37 or 38 pockets against it, with 37
 * as the number of 00. everyBet() builds the list, and rouletteBetIndex() looks a set of numbers
 * up in it, for book() to accept a bet and for stakeIndex() to number it. With several wheels a
 * number travels as wheel * 100 + pocket, which book() takes apart before the lookup and win()
 * compares whole.
 */
#include "house/games/roulettes.h"

#include "wire/text.h"

#include <algorithm>
#include <utility>

namespace vesk::house {
namespace {

using Set = std::vector<int>;

Set run(int first, int count, int step = 1) {
    Set numbers(count);
    std::ranges::generate(numbers, [&] { return std::exchange(first, first + step); });
    return numbers;
}

/// The inner bets go by their size, then those without 00 first, then by their numbers.
std::vector<Set> everyBet() {
    // The bets around 0 and 00 do not follow the rows of three, so they are written out.
    std::vector<Set> bets{{0},        {37},       {0, 1},       {0, 2},          {0, 3},
                          {0, 37},    {2, 37},    {3, 37},      {0, 1, 2},       {0, 2, 3},
                          {0, 2, 37}, {2, 3, 37}, {0, 1, 2, 3}, {0, 1, 2, 3, 37}};
    for (int n = 1; n <= 36; ++n) {
        std::vector<Set> from{{n}, {n, n + 3}};
        // The table has rows of three. A multiple of 3 ends its row and has no right-hand
        // neighbour, while a remainder of 1 begins a row, and with it the bets on one or two whole
        // rows.
        if (n % 3 != 0)
            from.insert(from.end(), {{n, n + 1}, {n, n + 1, n + 3, n + 4}});
        if (n % 3 == 1)
            from.insert(from.end(), {run(n, 3), run(n, 6)});
        // The numbers ascend, so the last one decides: 35 keeps {35} and {35, 36} but loses {35,
        // 38} and {35, 36, 38, 39}.
        std::ranges::copy_if(from, std::back_inserter(bets), [](const Set& bet) { return bet.back() <= 36; });
    }
    // This order fixes the indices: single numbers take 0 to 37, with 00 last, and {0, 1} follows
    // at 38.
    std::ranges::sort(bets, {}, [](const Set& bet) { return std::tuple(bet.size(), bet.back() == 37, bet); });

    // These come after the sort because they keep the order written here. The first dozen has
    // index 152.
    bets.insert(bets.end(), {run(1, 12),
                             run(13, 12),
                             run(25, 12),
                             run(1, 12, 3),
                             run(2, 12, 3),
                             run(3, 12, 3),
                             {1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32, 34},
                             run(1, 18),
                             run(19, 18),
                             {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36},
                             {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35},
                             run(1, 18, 2),
                             run(2, 18, 2)});
    return bets;
}

double payFor(std::size_t covered) {
    // The division drops the remainder: five numbers pay 7, not 7.2, while 18 pay 2 and a single
    // one pays 36.
    const std::size_t whole = 36 / covered;
    return static_cast<double>(whole);
}

std::vector<Prize> schemeOf(int pockets) {
    std::vector<Prize> scheme;
    // The one bet on five numbers, {0, 1, 2, 3, 37}, needs a 00, so a wheel with 37 pockets has no
    // prize for it.
    for (const std::size_t covered : {18, 12, 6, 5, 4, 3, 2, 1})
        if (covered != 5 || pockets == 38)
            scheme.push_back({payFor(covered)});
    return scheme;
}

/// With several wheels, each number of a bet or a result is preceded by its wheel's index.
class Roulette final : public Rules {
public:
    Roulette(std::string name, std::string stem, std::string drawTypes, int pockets, int wheels = 1)
        : Rules({.menu = "Roulette",
                 .name = std::move(name),
                 .stem = std::move(stem),
                 .lt_type = 'R',
                 .drawTypes = std::move(drawTypes),
                 .totalno = pockets * wheels,
                 .combination = (pockets == 38 ? 164 : 157) * wheels,
                 .scheme = schemeOf(pockets),
                 .form = Offer::Form::Numbers}),
          pockets_(pockets), wheels_(wheels) {}

    Outcome draw(Chance& chance) const override {
        Outcome outcome;
        // On the third wheel, pocket 17 becomes the code 217, and its res_no is "3".
        for (int wheel = 0; wheel < wheels_; ++wheel)
            outcome.push_back({.prize_no = " 0",
                               .res_no = std::to_string(wheel + 1),
                               .slno = textOf(wheel * 100 + below(chance, pockets_))});
        return outcome;
    }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        Set numbers = codesOf(bet);
        const int wheel = numbers.empty() ? 0 : numbers[0] / 100;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // A number must be spelled just as textOf() would write it. One that cannot be parsed
            // counts as -1, which is in no bet.
            if (bet.numbers[i] != textOf(numbers[i]))
                return std::nullopt;
            // The wheel of the first number is taken off all of them, so 105 and 206 become 5 and
            // 106, and no bet holds 106. A bet therefore stays on one wheel.
            numbers[i] -= wheel * 100;
        }
        if (wheel >= wheels_ || !rouletteBetIndex(numbers, pockets_))
            return std::nullopt;
        return Booking{std::to_string(numbers.size())};
    }

    double win(const Bet& bet, const Booking&, const Outcome& outcome) const override {
        const Set codes = codesOf(bet);
        // Both sides still carry their wheel, so a 5 on one wheel does not win through a 5 on
        // another. Ten points on four numbers pay 10 * 9 = 90.
        const bool hit = std::ranges::any_of(outcome, [&](const Detail& drawn) {
            return std::ranges::count(codes, wire::parseInt(drawn.slno)) > 0;
        });
        return hit ? bet.qty * payFor(codes.size()) : 0;
    }

    std::optional<int> stakeIndex(const Bet& bet) const override {
        // With several wheels a bet has no index, and the result server leaves it out of its
        // totals.
        return wheels_ == 1 ? rouletteBetIndex(codesOf(bet), pockets_) : std::nullopt;
    }

private:
    std::string textOf(int code) const {
        return wheels_ == 1 ? wire::zeroPadded(code, 2) + "  " : wire::zeroPadded(code, 3) + " ";
    }

    static Set codesOf(const Bet& bet) {
        Set codes;
        for (const std::string& text : bet.numbers)
            codes.push_back(wire::parseInt(text).value_or(-1));
        return codes;
    }

    int pockets_;
    int wheels_;
};

} // namespace

std::optional<int> rouletteBetIndex(std::vector<int> numbers, int pockets) {
    static const std::vector<Set> bets = everyBet();
    std::ranges::sort(numbers);
    const auto found = std::ranges::find(bets, numbers);
    // An empty set is not in the list, so back() is reached only when there are numbers. A wheel
    // with 37 pockets refuses bets with 37 here, yet shares the other indices with a wheel of 38.
    if (found == bets.end() || numbers.back() >= pockets)
        return std::nullopt;
    return static_cast<int>(found - bets.begin());
}

void addRoulettes(Games& games) {
    games.push_back(std::make_unique<Roulette>("Roulette", "ROUL", "FOT", 37));
    games.push_back(std::make_unique<Roulette>("American Roulette", "AROU", "FO", 38));
    games.push_back(std::make_unique<Roulette>("8 Wheel Roulette", "ROU8", "FO", 37, 8));
    games.push_back(std::make_unique<Roulette>("3 Wheel Roulette", "ROU3", "FO", 37, 3));
}

} // namespace vesk::house
