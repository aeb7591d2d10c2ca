/*
 * Draws 20 of 80 balls and pays by how many of a bet's numbers are among them. One pay table
 * serves both settling and the scheme shown in the offer, so the two cannot drift apart.
 */
#include "house/games/keno.h"

#include "wire/text.h"

#include <algorithm>
#include <set>

namespace vesk::house {
namespace {

/// What a stake of 10 wins. Row p - 1 is for p picks; its last entry is for p matches, the one before
/// for one match fewer, and so on.
const std::vector<std::vector<int>> pays{
    {30},
    {10, 90},
    {20, 450},
    {10, 80, 1100},
    {30, 200, 6000},
    {20, 70, 800, 15'000},
    {10, 40, 250, 2500, 50'000},
    {20, 150, 900, 10'000, 200'000},
    {10, 60, 400, 3000, 40'000, 500'000},
    {40, 200, 1400, 10'000, 100'000, 1'000'000},
};

// Needs 1 to 10 picks and no more matches than picks, or the subtraction wraps round. Five picks
// with four matches miss one and get 200; with two matches they miss three, past the row's end,
// and get 0.
int payOf(std::size_t picks, std::size_t matches) {
    const std::vector<int>& row = pays.at(picks - 1);
    return picks - matches < row.size() ? row.rbegin()[static_cast<int>(picks - matches)] : 0;
}

std::vector<std::string> allBalls() {
    std::vector<std::string> balls;
    for (int number = 1; number <= 80; ++number)
        balls.push_back(wire::zeroPadded(number, 2) + "  ");
    return balls;
}

class Keno final : public Rules {
public:
    using Rules::Rules;

    Outcome draw(Chance& chance) const override {
        std::vector<std::string> balls = allBalls();
        std::ranges::shuffle(balls, chance);
        balls.resize(20);
        return outcomeOf(balls);
    }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        const std::set distinct(bet.numbers.begin(), bet.numbers.end());
        // Repeated numbers would be counted twice in win. The subset test needs both sides sorted,
        // which the set and the zero-padded balls are.
        if (distinct.empty() || distinct.size() > pays.size() || distinct.size() != bet.numbers.size() ||
            !std::ranges::includes(allBalls(), distinct))
            return std::nullopt;
        return Booking{};
    }

    double win(const Bet& bet, const Booking&, const Outcome& outcome) const override {
        const std::size_t matches = std::ranges::count_if(bet.numbers, [&](const std::string& pick) {
            return std::ranges::count(outcome, pick, &Detail::slno);
        });
        // An empty outcome needs no check, as no row reaches down to zero matches.
        return bet.qty * payOf(bet.numbers.size(), matches) / 10;
    }
};

} // namespace

std::unique_ptr<Rules> keno(double price) {
    Offer offer{.menu = "Numbers",
                .name = "Keno",
                .stem = "KENO",
                .lt_type = 'K',
                .totalno = 80,
                .combination = 80,
                .mrp = price,
                .form = Offer::Form::Numbers};
    // Yields 37 rows, beginning with 30 for 1 of 1, then 10 and 90 for 1 and 2 of 2.
    for (std::size_t picks = 1; picks <= pays.size(); ++picks)
        for (std::size_t matches = 1; matches <= picks; ++matches)
            if (const double pay = payOf(picks, matches); pay > 0)
                offer.scheme.push_back({pay, " 1", std::to_string(picks), std::to_string(matches)});
    return std::make_unique<Keno>(std::move(offer));
}

} // namespace vesk::house
