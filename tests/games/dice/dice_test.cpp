/*
 * Checks the dice spots' codes and payouts against the house on each of the 216 throws, then the
 * animation that shows a throw. The rules tests book a bet on each spot and compare the house's
 * win with returnOf and CheckWin. The animation tests run the tray frame by frame and sample
 * tumble() for positions.
 */
#include "frames.h"
#include "games/dice/dice_animation.h"
#include "house/games/dice_and_matka.h"

#include <gtest/gtest.h>

namespace vesk::dice {
namespace {

std::vector<std::string> allThrows() {
    std::vector<std::string> throws;
    // Counts through the three-digit numbers and keeps those with digits 1 to 6 only, which leaves
    // 6 * 6 * 6 = 216 in ascending order.
    for (int number = 111; number <= 666; ++number)
        if (std::to_string(number).find_first_not_of("123456") == std::string::npos)
            throws.push_back(std::to_string(number));
    return throws;
}

TEST(DiceRules, EverySpotIsSentUnderItsCode) {
    std::map<std::string, std::string> codes;
    // Keyed by name, so two spots sharing a name would bring the size below 52.
    for (const Spot& spot : spots())
        codes[spot.name] = codeOf(spot);
    EXPECT_EQ(codes.size(), 52U);

    const std::map<std::string, std::string> expected{
        {"1-1-1", "0216"}, {"6-6-6", "0431"}, {"123456", "0432"}, {"SMALL", "0648"}, {"BIG", "1079"},
        {"ODD", "1080"},   {"EVEN", "1511"},  {"2-2", "1555"},    {"1-2", "1729"},   {"5-6", "1757"},
        {"4", "1945"},     {"17", "2123"},    {"ONE", "2160"},    {"SIX", "2375"}};
    for (const auto& [name, code] : expected)
        EXPECT_EQ(codes[name], code) << name;
}

TEST(DiceRules, MarksAndPaysWhatTheHousePaysOnEveryThrow) {
    const auto table = house::threeDice();
    wire::PayoutScheme scheme;
    for (const house::Prize& prize : table->offer().scheme)
        scheme.rows.emplace_back().win_amt = prize.win_amt;

    house::Chance chance;
    ASSERT_EQ(allThrows().size(), 216U);
    for (const std::string& digits : allThrows()) {
        std::vector<int> paid;
        for (int index = 0; index < std::ssize(spots()); ++index) {
            const Spot& spot = spots()[index];
            const house::Bet bet{.code = codeOf(spot), .qty = 1};
            const auto booking = table->book(bet, chance);
            ASSERT_TRUE(booking) << spot.name;
            // Compares addresses, so spots() has to hand out the same elements on each call.
            ASSERT_EQ(spotOfSeries(booking->slno), &spot);
            const double win = table->win(bet, *booking, house::outcomeOf({"0" + digits}));
            ASSERT_EQ(returnOf(spot, SeparateNumbers(digits), scheme), win) << spot.name << " on " << digits;
            if (win > 0)
                paid.push_back(index);
        }
        // The indices were gathered in ascending order, and CheckWin has to return them in that
        // order too.
        ASSERT_EQ(CheckWin(SeparateNumbers(digits)), paid) << digits;
    }
}

TEST(DiceRules, AnUndrawnOrImpossibleThrowWinsNothing) {
    for (const char* result : {"-1", "", "000", "127", "44"})
        EXPECT_TRUE(CheckWin(SeparateNumbers(result)).empty()) << result;
}

TEST(DiceThrow, LandsOnEveryThrowHoweverFewFramesThereAre) {
    test::Frames frames;
    DiceAnimationScript tray;
    engine::Sequence show;
    int count = 0;
    for (const std::string& digits : allThrows()) {
        show.start(tray.roll(SeparateNumbers(digits)));
        frames.run(1);
        // The tray is used again for each throw, so the previous digits must be gone and the new
        // ones must not show while the dice still roll.
        ASSERT_EQ(tray.text(), "");
        // Throws alternate between 30 frames and 1 frame a second, starting with 30.
        const int framesPerSecond = ++count % 2 ? 30 : 1;
        while (show.running())
            frames.run(1, framesPerSecond);
        ASSERT_EQ(tray.text().toStdString(), digits);
    }
}

TEST(DiceThrow, TheDiceStayInTheTrayAndApartAndComeToLieFlat) {
    // No corner is further from a die's middle.
    const float reach = (halfEdge - cornerRadius) * std::sqrt(3.0F) + cornerRadius;
    for (int variant = 0; variant < throwVariants; ++variant) {
        for (int lane = 0; lane < 3; ++lane) {
            for (double time = 0; time < tumbleSeconds; time += 0.01) {
                // Reach holds for any rotation, so the position alone shows that a die stays
                // within the tray's radius.
                const QVector3D at = tumble(4, variant, lane, time).position;
                ASSERT_LT(std::hypot(at.x(), at.z()) + reach, trayRadius);
                // Two dice further apart than twice the reach cannot touch however they are
                // turned. Taking the next lane modulo 3 covers the three pairs.
                ASSERT_GT(at.distanceToPoint(tumble(2, variant, (lane + 1) % 3, time).position), 2 * reach);
            }
            // A die lying flat has its middle half an edge above the floor at height 0.
            for (int face = 1; face <= 6; ++face)
                ASSERT_NEAR(tumble(face, variant, lane, tumbleSeconds).position.y(), halfEdge, 0.01);
        }
    }
}

} // namespace
} // namespace vesk::dice
