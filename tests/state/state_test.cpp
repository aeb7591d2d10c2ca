/*
 * Checks the money, the draw clock, the message box and the saved background that the game keeps
 * in global state. The tests write straight into the shared money, pays, round, catalogue and
 * clock, call a function that reads them, and compare what comes back. Time is moved on through
 * run() of test::Frames, in seconds. The globals outlive a test, so some tests end with
 * ClearAllGlobalsVar().
 */
#include "engine/platform.h"

#include "frames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vesk::Globals {
namespace {

using namespace std::chrono;

// Half a cent goes away from zero as the amount is written in decimal: 2.675 is held in binary as
// slightly less, yet reads 2.68. Below zero and for NAN the display text falls back to 0.00, while
// get2Decimal keeps the sign.
TEST(Money, Texts) {
    const std::pair<double, const char*> amounts[] = {{0, "0.00"},
                                                      {-5, "0.00"},
                                                      {NAN, "0.00"},
                                                      {0.005, "0.01"},
                                                      {2.675, "2.68"},
                                                      {1.005, "1.01"},
                                                      {1234567.891, "1234567.89"},
                                                      {9876543210.995, "9876543211.00"}};
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(ConvertToDisplayMoney(amount), text);
    EXPECT_EQ(get2Decimal(-2.675), -2.68);

    // Decimals are cut, not rounded: 1255 is 1.255 thousand and reads 1.25K, and 99'999 stays
    // 99.99K instead of turning into 100.00K. Whole multiples drop the decimals, so 1000 is 1K but
    // 1005 is 1.00K.
    const std::pair<int, const char*> chips[] = {{999, "999"},         {1000, "1K"},       {1005, "1.00K"},
                                                 {1255, "1.25K"},      {99'999, "99.99K"}, {100'000, "1L"},
                                                 {2'550'000, "25.50L"}};
    for (const auto& [amount, text] : chips)
        EXPECT_EQ(GetCoinAmount(amount), text);

    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    // Widened to double this float is 0.9499999..., so the text has to come from the float's own
    // precision.
    EXPECT_EQ(numberText(0.95F), "0.95");
    EXPECT_EQ(numberText(9e7F), "90000000");
    EXPECT_EQ(numberText(-0.0), "0");
}

TEST(Money, TheBalanceShowsTheStakeUntilBettingCloses) {
    const test::Frames frames;
    money = {.MaxDebitBalance = 1000, .tran_bal = 200};
    setTotalBet(150);
    EXPECT_EQ(money.userMoney, 650);
    // With the gate closed the emptied board does not give the 150 back; opening it works the
    // balance out anew, 1000 - 200 - 0 = 800.
    RestartBroadcastReseiver(Gate::Closed);
    setTotalBet(0);
    EXPECT_EQ(money.userMoney, 650);
    RestartBroadcastReseiver(Gate::Open);
    EXPECT_EQ(money.userMoney, 800);
}

TEST(Money, PointsOnTheBoardCostTheirPriceToTheLastCent) {
    const test::Frames frames;
    // A balance of 100 with 100 points on the board: at 0.5 the next 100 points are covered, not 101;
    // at 2 the next 25, not 26.
    for (const auto& [price, onBoard, shown, covered] :
         {std::tuple{0.5, 100, 50.0, 100}, {2.0, 25, 50.0, 25}, {1.0, 50, 50.0, 50}}) {
        // The price and the unit are in place before setTotalBet(), which turns the points into
        // money: 25 points at 2 leave 100 - 50 = 50.
        pays.scheme.mrp = static_cast<float>(price);
        money = {.MaxDebitBalance = 100, .stakeCounts = Counts::Points};
        setTotalBet(onBoard);
        EXPECT_EQ(money.userMoney, shown) << price;
        EXPECT_TRUE(affords(covered)) << price;
        EXPECT_FALSE(affords(covered + 1)) << price;
    }
    ClearAllGlobalsVar();
    EXPECT_EQ(money.stakeCounts, Counts::Money);
}

TEST(Money, OnePriceForEveryAmount) {
    const test::Frames frames;
    // The scheme's price in single precision is read as the decimal it was sent as; none, 0 or a value
    // that is no price leaves a point at 1.
    for (const auto& [mrp, points, cost] : {std::tuple{0.015F, 1, 0.02},
                                            {0.5F, 3, 1.5},
                                            {2.0F, 15, 30.0},
                                            {0.0F, 15, 15.0},
                                            {-2.0F, 15, 15.0},
                                            {NAN, 15, 15.0}}) {
        pays.scheme.mrp = mrp;
        EXPECT_EQ(priceOf(points), cost) << mrp;
        money.stakeCounts = Counts::Points;
        EXPECT_EQ(costOf(points), cost) << mrp;
        money.stakeCounts = Counts::Money;
        EXPECT_EQ(costOf(points), points) << mrp;
    }
    // A ticket of two draws at 0.5, and one of three at 0.125 that is priced whole, not draw by draw.
    pays.scheme.mrp = 0.5F;
    money.stakeCounts = Counts::Points;
    EXPECT_EQ(ticketCost(15, 2), 15);
    // Three points in two draws are six points, 0.75; rounding each draw's 0.375 to 0.38 first
    // would give 0.76.
    pays.scheme.mrp = 0.125F;
    EXPECT_EQ(ticketCost(3, 2), 0.75);

    // The totals are the sums of the rows, in money.
    round.listHistory = {{.total_bet = 0.1, .total_win = 0.7}, {.total_bet = 0.2}, {.total_win = 0.35}};
    EXPECT_EQ(std::tuple(historyTotals().bet, historyTotals().win), std::tuple(0.3, 1.05));
    ClearAllGlobalsVar();
}

class DrawTimes : public testing::Test, protected test::Frames {
protected:
    // The last day of a year, so that tomorrow's draw changes day, month and year at once.
    const DateTime midnight = local_days(2026y / 12 / 31);

    void openAt(seconds time, char lt_type = 'C') {
        catalogue.GameList = {{.lt_type = lt_type, .dr_type = 'F'}};
        catalogue.CurrentGameNumber = 0;
        Globals::clock.DrawTimeArray = {"100000", "100500", "111000"};
        setServerTime(midnight + time);
    }
    seconds aimedAt() const { return Globals::clock.timeLastDraw - midnight; }
};

TEST_F(DrawTimes, ADrawAtThePresentSecondHasPassed) {
    openAt(10h + 5min);
    // GetLastDrawForTime() aims at the draw just passed, GetLastDraw() at the one to come; from
    // 10:05 to 11:10 are 65 minutes, the 3900 seconds.
    GetLastDrawForTime();
    EXPECT_EQ(aimedAt(), 10h + 5min);
    EXPECT_EQ(GetDrawTime(), 3900) << "whole hours count";
    GetLastDraw();
    EXPECT_EQ(aimedAt(), 11h + 10min);
    run(7);
    EXPECT_EQ(GetRemainingTime(), "01:04:53");
}

TEST_F(DrawTimes, AfterTheLastDrawComesTomorrowsFirst) {
    openAt(23h + 59min);
    GetLastDraw();
    EXPECT_EQ(aimedAt(), 34h);
    EXPECT_EQ(wire::Get_HDR_Date(wire::b_date::of(Globals::clock.timeLastDraw)), "01/01/2027");

    // A scratch game does not roll over to tomorrow: it stays on today's first draw, and the time
    // left stops at zero.
    openAt(23h + 59min, LTTYPE_SCRATCH);
    GetLastDraw();
    EXPECT_EQ(aimedAt(), 10h);
    EXPECT_EQ(GetRemainingTime(), "00:00:00");
}

TEST_F(DrawTimes, AnEmptyTableIsSaidSo) {
    openAt(9h);
    // A time that cannot be read counts as no draw.
    Globals::clock.DrawTimeArray = {"xx0000"};
    GetLastDrawForTime();
    EXPECT_EQ(message(), "Result Domain Not Started");
    GetDrawTime();
    EXPECT_EQ(message(), "Draw Not Found");
}

TEST(MessageBox, AReplacedTextDoesNotLengthenItsLife) {
    test::Frames frames;
    MessageBox::Show("first");
    frames.run(1.5);
    MessageBox::Show("second");
    // After 1.9 seconds the life of the first text still runs; at 2 the box empties, though the
    // second text has shown for only half a second.
    frames.run(0.4);
    EXPECT_EQ(frames.message(), "second");
    frames.run(0.1);
    EXPECT_EQ(frames.message(), "");
}

TEST(Preferences, TheBackgroundOutlivesTheRunUnlessItsFileIsUnusable) {
    const QTemporaryDir folder;
    engine::platform().dataFolder = folder.filePath("data");
    EXPECT_EQ(BG_DataRetrive(), 0);
    BG_ImageChanged(2);
    EXPECT_EQ(BG_DataRetrive(), 2);
    for (const char* content : {"7", "", "two"}) {
        QFile file(folder.filePath("data/txtfile"));
        // ExistingOnly proves that BG_ImageChanged() wrote this very file, and Unbuffered puts the
        // new content into it before the read below, while it is still open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered));
        file.write(content);
        EXPECT_EQ(BG_DataRetrive(), 0) << content;
    }
}

} // namespace
} // namespace vesk::Globals
