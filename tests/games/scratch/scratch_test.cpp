#include "games/scratch/scratch.h"
#include "games/scratch/scratch_rules.h"

#include <gtest/gtest.h>

namespace vesk::scratch {
namespace {

TEST(ScratchRules, CardsAreTheMenusScratchGamesByPrice) {
    const std::vector<wire::lottery> games{{.lt_name = "*Dear one  ", .lt_type = 'X', .max_rate = 5000},
                                           {.lt_type = 'K', .max_rate = 100},
                                           {.lt_type = 'X', .max_rate = 1000},
                                           {.lt_type = 'X', .max_rate = 1000}};
    EXPECT_EQ(cardsByPrice(games), (std::vector{2, 3, 0}));
    EXPECT_EQ(cardName(games[0]), "Dear one");
}

TEST(ScratchRules, EveryDrawnNumberStandsUnderItsPrize) {
    const wire::PayoutScheme scheme{.rows = {{" 2", "", "", 20}, {" 1", "", "", 900}, {" 3", "", "", 5}}};
    const std::vector<wire::Draw> draws{
        {"100000", {{.prize_no = " 1", .t_no = "    0456"}, {.prize_no = " 2", .t_no = "      07"}}},
        {"110000", {{.prize_no = " 2", .t_no = "      56"}}}};
    EXPECT_EQ(prizeLevels(scheme, draws),
              (std::vector<PrizeLevel>{{5, {}}, {900, {"0456"}}, {20, {"56", "07"}}}));
}

TEST(ScratchRules, OnlyTheEndOfTheNumberWins) {
    for (const char* drawn : {"6", "456", "123456"})
        EXPECT_TRUE(wins("123456", drawn)) << drawn;
    for (const char* drawn : {"", "123", "345", "0123456"})
        EXPECT_FALSE(wins("123456", drawn)) << drawn;
}

TEST(ScratchCover, AStrokeClearsItsWholeWayAndCountsOnce) {
    Scratch card;
    const auto alphaAt = [&](int x, int y) { return card.cover().constScanLine(y)[x]; };
    for (int i = 0; i < 5; ++i)
        card.PainTexture({-0.5, 0.2}, {1.5, 0.2});
    EXPECT_EQ(alphaAt(Scratch::width / 2, 34), 0);
    EXPECT_EQ(alphaAt(Scratch::width / 2, 100), 255);
    EXPECT_FALSE(card.halfRubbed());

    card.PainTexture({0, 0.8}, {1, 0.8});
    EXPECT_TRUE(card.halfRubbed());
    card.ResetTexture();
    EXPECT_FALSE(card.halfRubbed());
    EXPECT_EQ(alphaAt(Scratch::width / 2, 34), 255);
}

} // namespace
} // namespace vesk::scratch
