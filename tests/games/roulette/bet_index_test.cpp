/*
 * Checks the bet index that a set of roulette numbers maps to, and the lines printed on a ticket.
 * The terminal's index is compared with fixed values, and then the felt's own index with the
 * house's for each spot of the 38-number table, since a bet is settled by that index.
 */
#include "games/roulette/bet_kinds.h"
#include "games/roulette/felt.h"
#include "house/games/roulettes.h"

#include <gtest/gtest.h>

namespace vesk::roulette {
namespace {

TEST(BetIndex, IsTheResultServers) {
    // The order of the numbers must not matter, as {20, 17} and {37, 0, 2} show. Sets that form no
    // bet, such as {1, 3}, give -1.
    const std::pair<Numbers, int> cases[] = {{{37}, 37},
                                             {{0, 1}, 38},
                                             {{20, 17}, 69},
                                             {{35, 36}, 97},
                                             {{0, 37}, 98},
                                             {{37, 0, 2}, 115},
                                             {{17, 18, 20, 21}, 129},
                                             {{0, 1, 2, 3, 37}, 140},
                                             {{1, 3}, -1},
                                             {{1, 2, 3, 4, 5}, -1},
                                             {{31, 32, 33, 34, 35, 36}, 151},
                                             {{34, 1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32}, 158}};
    for (const auto& [numbers, index] : cases)
        EXPECT_EQ(RouletteManager::roulette_index(numbers), index) << betName(numbers);
    for (const FeltSpot& spot : feltOf(38))
        EXPECT_EQ(house::rouletteBetIndex(spot.numbers, 38), spot.betIndex) << betName(spot.numbers);
}

TEST(RouletteTicket, HasALineForEachBet) {
    const Globals::SoldBet bets[] = {{.nbet = 10, .series = "0508"}, {.nbet = 12500, .series = "00"}};
    // The quantity is filled up to four places, so 10 gets two extra blanks, while 12500 is longer
    // and is printed whole.
    EXPECT_EQ(printedLines(bets), (wire::TicketLines{"   0508 *   10 ", "   00 * 12500 "}));
}

} // namespace
} // namespace vesk::roulette
