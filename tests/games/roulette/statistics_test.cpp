/*
 * Checks the shares and the hot and cold rankings that are computed from a list of drawn roulette
 * numbers, down to an empty list.
 */
#include "games/roulette/table3d/statistics.h"

#include <gtest/gtest.h>

namespace vesk::roulette {
namespace {

TEST(RouletteStatistics, ZerosHaveNeitherColourNorParity) {
    // Zeros still count in the total: 1, 12 and 3 are red, which is 3 of 6 or 50.00%, and 17 alone
    // is black, 1 of 6.
    const Statistics day = statisticsOf(std::vector{1, 12, 37, 0, 17, 3}, 38);
    EXPECT_EQ((std::vector{day.red, day.black, day.odd, day.even}),
              (std::vector<std::string>{"50.00%", "16.67%", "50.00%", "16.67%"}));
    EXPECT_EQ(statisticsOf({}, 38).red, "0%");
}

TEST(RouletteStatistics, RanksByCountThenByNumber) {
    const Statistics day = statisticsOf(std::vector{5, 5, 9, 36, 2, 2, 2}, 38);
    // 36 and 9 were both drawn once, and the larger number goes first. The same rule puts 37 ahead
    // of the other undrawn numbers.
    EXPECT_EQ(day.hotNumbers, (std::array{2, 5, 36, 9, 37}));
    EXPECT_EQ(day.coldNumbers, (std::array{37, 35, 34, 33, 32}));

    // After two draws only the first places follow the ranking; the rest must equal those of an
    // empty list.
    const Statistics early = statisticsOf(std::vector{5, 5}, 38), empty = statisticsOf({}, 38);
    EXPECT_EQ(early.hotNumbers, (std::array{5, 37, 36, empty.hotNumbers[3], empty.hotNumbers[4]}));
    EXPECT_EQ(early.coldNumbers,
              (std::array{37, 36, empty.coldNumbers[2], empty.coldNumbers[3], empty.coldNumbers[4]}));
}

} // namespace
} // namespace vesk::roulette
