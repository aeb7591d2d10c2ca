/*
 * Checks how a keno row is written for sending and how the pay grid turns hits into a win.
 */
#include "games/keno/keno_rules.h"

#include <gtest/gtest.h>

namespace vesk::keno {
namespace {

using Numbers = std::vector<int>;

TEST(KenoRules, ARowGoesOutAsTwoDigitNumbersCountedFromOne) {
    wire::BetWriter bets;
    writeRow(bets, Numbers{0, 9, 79}, 258);
    // Count and quantity are four bytes each, lowest first: 258 is 2 + 1 * 256. The literal is
    // split because "\0" followed by "01" would read as one octal escape.
    EXPECT_EQ(std::string(bets.bytes().begin(), bets.bytes().end()), std::string("\3\0\0\0\2\1\0\0"
                                                                                 "01  10  80  ",
                                                                                 20));
}

TEST(KenoRules, TheRoundedGridDecidesWhatPaysAndTheExactOneHowMuch) {
    const PayGrid pays({.rows = {{"", "3", "1", 0.5},
                                 {"", "3", "2", 2.5},
                                 {"", "3", "3", 89.5},
                                 {"", "11", "1", 7},
                                 {"", "2", "x", 7}}});
    // Halves round to the even number: 0.5 to 0, 2.5 to 2, 89.5 to 90.
    EXPECT_EQ((Numbers{pays.shown(1, 3), pays.shown(2, 3), pays.shown(3, 3)}), (Numbers{0, 2, 90}));
    EXPECT_EQ(pays.fewestPaying(3), 2);
    EXPECT_EQ(pays.fewestPaying(2), 11);

    const Numbers picks{3, 17, 42};
    EXPECT_EQ(pays.win(20, picks, Numbers{42, 5}), std::nullopt);
    // Twice the exact 2.5, not twice the shown 2.
    EXPECT_EQ(pays.win(20, picks, Numbers{42, 5, 3}), 5);
    EXPECT_EQ(pays.win(20, picks, picks), 179);
    EXPECT_EQ(pays.win(20, Numbers(11, 3), picks), std::nullopt) << "a reply may hold any count of numbers";
}

} // namespace
} // namespace vesk::keno
