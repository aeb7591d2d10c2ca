/*
 * Compares matka's spots, codes and judging with the house on all 220 pannas, then checks the
 * reels that show a panna. Spots 0 to 9 of buttons() are the akdas and the rest are pannas, an
 * order on which the codes and the comparisons depend.
 */
#include "frames.h"
#include "games/matka/matka_rules.h"
#include "games/matka/result_image.h"
#include "house/games/dice_and_matka.h"

#include <gtest/gtest.h>

namespace vesk::matka {
namespace {

std::vector<std::string> allPannas() {
    return {buttons().begin() + 10, buttons().end()};
}

TEST(MatkaRules, EveryPannaHasOneSpotInTheColumnOfItsAkda) {
    ASSERT_EQ(std::set(buttons().begin(), buttons().end()).size(), 230U);
    // Pannas lie in rows of ten beneath the akdas, so spots 10 and 130 both belong to the akda at
    // spot 0.
    for (int spot = 10; spot < 230; ++spot)
        EXPECT_EQ(akdaOf(buttons()[spot]), buttons()[spot % 10]) << buttons()[spot];
    for (const auto& [spot, code] :
         std::map<int, std::string>{{0, "3100"}, {9, "3000"}, {10, "2128"}, {130, "1100"}, {229, "0000"}})
        EXPECT_EQ(codeOf(spot), code);
}

TEST(MatkaRules, MarksAndPaysWhatTheHousePaysOnEveryPanna) {
    const auto table = house::matka();
    house::Chance chance;
    for (const std::string& panna : allPannas()) {
        std::vector<int> paid;
        for (int spot = 0; spot < 230; ++spot) {
            const house::Bet bet{.code = codeOf(spot), .qty = 1};
            const auto booking = table->book(bet, chance);
            ASSERT_TRUE(booking) << bet.code;
            const double win = table->win(bet, *booking, house::outcomeOf({"0" + panna}));
            const Judged judged = judge(booking->slno, panna);
            ASSERT_EQ(judged.label, buttons()[spot]);
            // The judged scheme is an index into the house's prizes, so their order matters; it is
            // read only for a winning ticket.
            ASSERT_EQ(judged.won ? table->offer().scheme[judged.scheme].win_amt : 0, win)
                << bet.code << " on " << panna;
            if (win > 0)
                paid.push_back(spot);
        }
        // Each panna pays exactly two spots, itself and its akda.
        ASSERT_EQ(paid.size(), 2U);
        ASSERT_EQ(winningSpots(panna), paid) << panna;
    }
}

TEST(MatkaRules, AnUndrawnTicketAndAnUnknownCodeWinNothing) {
    EXPECT_FALSE(judge("3100", "-1").won);
    // The digits match the panna, but 9 is no known kind, so the ticket loses and keeps its code
    // as label.
    EXPECT_FALSE(judge("9128", "128").won);
    EXPECT_EQ(judge("9128", "128").label, "9128");
    EXPECT_TRUE(winningSpots("").empty());
}

TEST(MatkaReels, StopFromLeftToRightOnEveryPanna) {
    test::Frames frames;
    Resultimage reels;
    engine::Sequence show;
    // Collects the digits of the reels that stand exactly on their number, so a reel between two
    // digits adds nothing.
    const auto standing = [&](const std::string& panna) {
        const auto positions = reels.property("positions").value<QList<double>>();
        std::string digits;
        for (int reel = 0; reel < 3; ++reel)
            if (positions[reel] == panna[reel] - '0')
                digits += panna[reel];
        return digits;
    };
    EXPECT_EQ(reels.text(), "---");
    for (const std::string& panna : allPannas()) {
        show.start(reels.TweenPLAY(panna));
        // One reel has stopped after 2.2 seconds, two after 2.7 and three after 3.2. The text
        // stays empty until the last has stopped.
        frames.run(2.2);
        ASSERT_EQ(standing(panna), panna.substr(0, 1));
        frames.run(0.5);
        ASSERT_EQ(standing(panna), panna.substr(0, 2));
        ASSERT_EQ(reels.text(), "");
        frames.run(0.5);
        ASSERT_EQ(reels.text().toStdString(), panna);
    }
}

} // namespace
} // namespace vesk::matka
