/*
 * Checks the rules of the scratch cards and the cover that a player rubs off. The rules are plain
 * functions over the menu, the payout scheme and the draws. The cover is an image with one byte
 * per pixel, 255 where it is whole and 0 where it is gone, together with a running count of
 * cleared pixels that decides when half is rubbed.
 */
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
    // The result holds indices into the menu. The two cards of price 1000 keep their menu order,
    // and the game of type 'K' is left out.
    EXPECT_EQ(cardsByPrice(games), (std::vector{2, 3, 0}));
    EXPECT_EQ(cardName(games[0]), "Dear one");
}

TEST(ScratchRules, EveryDrawnNumberStandsUnderItsPrize) {
    const wire::PayoutScheme scheme{.rows = {{" 2", "", "", 20}, {" 1", "", "", 900}, {" 3", "", "", 5}}};
    const std::vector<wire::Draw> draws{
        {"100000", {{.prize_no = " 1", .t_no = "    0456"}, {.prize_no = " 2", .t_no = "      07"}}},
        {"110000", {{.prize_no = " 2", .t_no = "      56"}}}};
    // The scheme's rows come out in reverse, and so do the draws: 56 from the later draw stands
    // before 07. A prize without a drawn number keeps its level, with an empty list.
    EXPECT_EQ(prizeLevels(scheme, draws),
              (std::vector<PrizeLevel>{{5, {}}, {900, {"0456"}}, {20, {"56", "07"}}}));
}

TEST(ScratchRules, OnlyTheEndOfTheNumberWins) {
    for (const char* drawn : {"6", "456", "123456"})
        EXPECT_TRUE(wins("123456", drawn)) << drawn;
    // An empty number would match any ending, so it has to be refused explicitly, as must one
    // longer than the ticket's own.
    for (const char* drawn : {"", "123", "345", "0123456"})
        EXPECT_FALSE(wins("123456", drawn)) << drawn;
}

TEST(ScratchCover, AStrokeClearsItsWholeWayAndCountsOnce) {
    Scratch card;
    const auto alphaAt = [&](int x, int y) { return card.cover().constScanLine(y)[x]; };
    // Positions are fractions of the card, and this stroke starts and ends outside it, so the
    // brush must be clipped to the image.
    for (int i = 0; i < 5; ++i)
        card.PainTexture({-0.5, 0.2}, {1.5, 0.2});
    EXPECT_EQ(alphaAt(Scratch::width / 2, 34), 0);
    EXPECT_EQ(alphaAt(Scratch::width / 2, 100), 255);
    // Two such bands pass the half mark below, so one is roughly a quarter or more, and five
    // passes counted anew would pass it too.
    EXPECT_FALSE(card.halfRubbed());

    card.PainTexture({0, 0.8}, {1, 0.8});
    EXPECT_TRUE(card.halfRubbed());
    // The reset has to restore both the count and the pixels, or the next card would start half
    // rubbed.
    card.ResetTexture();
    EXPECT_FALSE(card.halfRubbed());
    EXPECT_EQ(alphaAt(Scratch::width / 2, 34), 255);
}

TEST(ScratchCover, TheBrushTakesTheCoverOffAtEachTouchOnceAndNeverAtTheEdges) {
    Scratch card;
    const auto bare = [&](int x, int y) { return card.cover().constScanLine(y)[x] == 0; };
    // A stroke of no length, as a single touch gives, must still put the brush down once.
    card.PainTexture({0.5, 0.5}, {0.5, 0.5});
    const int once = card.rubbed();
    EXPECT_TRUE(bare(Scratch::width / 2, Scratch::height / 2));
    EXPECT_TRUE(bare(Scratch::width / 2 + Scratch::brushSize - 1, Scratch::height / 2));
    EXPECT_FALSE(bare(Scratch::width / 2 + Scratch::brushSize + 2, Scratch::height / 2));
    // A disc of the brush's radius has 2827 pixels; the brush's steps round towards its centre.
    EXPECT_GT(once, 2500);
    EXPECT_LT(once, 3100);
    card.PainTexture({0.5, 0.5}, {0.5, 0.5});
    EXPECT_EQ(card.rubbed(), once) << "a pixel counts once";

    // In the bottom left corner: the first column and the bottom row keep their cover.
    card.PainTexture({0, 1}, {0, 1});
    EXPECT_FALSE(bare(0, Scratch::height - 5));
    EXPECT_FALSE(bare(5, Scratch::height - 1));
    EXPECT_TRUE(bare(1, Scratch::height - 2));
}

TEST(ScratchCover, AQuickStrokeLeavesNoGap) {
    Scratch card;
    card.PainTexture({0.1, 0.5}, {0.9, 0.5});
    const int centre = Scratch::height / 2;
    // The rows 10 above and below the centre are checked as well, because brush marks set too far
    // apart would leave notches there first.
    for (int x = Scratch::width / 10; x < Scratch::width * 9 / 10; ++x)
        for (const int y : {centre - 10, centre, centre + 10})
            ASSERT_EQ(card.cover().constScanLine(y)[x], 0) << x << ", " << y;
}

} // namespace
} // namespace vesk::scratch
