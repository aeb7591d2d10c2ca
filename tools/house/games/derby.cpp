/*
 * Draws the first three of ten horses and settles bets on some or all of those places. Codes and
 * results share one layout, a leading digit and then three horses, so the same place numbers pick
 * horses out of both. The leading digit of a code selects the places and the pay row.
 */
#include "house/games/derby.h"

#include <algorithm>
#include <set>

namespace vesk::house {
namespace {

/// For each kind of bet, the characters of its code that name a horse. The kind is also its pay row.
const std::vector<std::vector<int>> named{{1, 2, 3}, {1, 2, 3}, {1, 2}, {2, 3}, {1, 3}, {1}, {2}, {3}};
// The kind that wins in any order, which horsesOf achieves by sorting both sides.
constexpr std::size_t box = 1;

class Derby final : public Rules {
public:
    using Rules::Rules;

    Outcome draw(Chance& chance) const override {
        std::string horses = "0123456789";
        std::ranges::shuffle(horses, chance);
        return outcomeOf({"0" + horses.substr(0, 3)});
    }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        // The bound on the first digit keeps kindOf within the eight rows of the table.
        if (bet.code.size() != 4 || bet.code.find_first_not_of("0123456789") != std::string::npos ||
            bet.code[0] > '7')
            return std::nullopt;
        const std::string horses = horsesOf(bet, bet.code);
        // A horse cannot fill two places. Digits in places that the kind does not name go
        // unchecked.
        if (std::set(horses.begin(), horses.end()).size() != horses.size())
            return std::nullopt;
        std::string slno = bet.code;
        // The booked text counts kinds from 1: code 2470 is booked as 3470.
        ++slno[0];
        return Booking{bet.code, slno};
    }

    double win(const Bet& bet, const Booking&, const Outcome& outcome) const override {
        // Box code 1274 and result 0742 both reduce to 247, so the bet wins row 1, 108 for each
        // unit.
        const bool won = !outcome.empty() && outcome[0].slno.size() == 4 &&
                         horsesOf(bet, bet.code) == horsesOf(bet, outcome[0].slno);
        return won ? bet.qty * pay(kindOf(bet)) : 0;
    }

private:
    static std::size_t kindOf(const Bet& bet) { return bet.code[0] - '0'; }

    /// What a code or a result holds in the places that the bet names.
    static std::string horsesOf(const Bet& bet, const std::string& text) {
        std::string horses;
        for (const int place : named[kindOf(bet)])
            horses += text[place];
        if (kindOf(bet) == box)
            std::ranges::sort(horses);
        return horses;
    }
};

} // namespace

std::unique_ptr<Rules> derby() {
    return std::make_unique<Derby>(Offer{.menu = "Racing",
                                         .name = "Derby",
                                         .stem = "DRBY",
                                         .lt_type = 'D',
                                         .totalno = 10,
                                         .combination = 1110,
                                         .interval = 180,
                                         .scheme = {{648}, {108}, {81}, {81}, {81}, {9}, {9}, {9}}});
}

} // namespace vesk::house
