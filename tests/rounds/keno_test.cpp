/*
 * Plays Keno through the terminal's own buttons against a house that the test controls, and
 * compares what the screen shows with what the house has booked. The usual path is to enter the
 * timed or the spin game, fix the coming draw, put picks and a quantity into the cart, send it,
 * and wait first for the result and then for the next round. Money carries over from round to
 * round within a test, so an expected balance builds on the rounds before it. Further tests cover
 * the limits of board and cart, the date picker, the result sheet and auto play.
 */
#include "house/games/keno.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "wire/text.h"

namespace vesk::test {
namespace {

/// Tickets cost 10 here, so that a count of tickets cannot pass for an amount.
class Keno : public RoundTest {
protected:
    Keno() {
        // The initialiser of dear has run before this body, so the pointer is set. Both tables get
        // the same rules, which the fixture goes on owning.
        for (const char* code : {"KENOF", "KENOO"})
            house()->books.table(code)->rules = dear.get();
    }

    // An empty list leaves the picks as they are, and an empty quantity sends just the Backspace.
    // The tests of refusals use both to reach the checks one at a time.
    void add(std::initializer_list<int> numbers, const std::string& quantity) {
        for (const int number : numbers)
            click("spot:" + std::to_string(number));
        click("quantity");
        driver().key("Backspace");
        driver().type(QString::fromStdString(quantity));
        click("addToCart");
    }

    /// 42 and 3 fall first, then 80 down to 63.
    void fixBalls(const std::string& code) {
        // Codes are four characters wide, padded with blanks. Two balls and the eighteen from 80
        // down to 63 make the full draw of 20.
        std::vector<std::string> balls{"42  ", "03  "};
        for (int ball = 80; balls.size() < 20; --ball)
            balls.push_back(std::to_string(ball) + "  ");
        fixDraw(code, balls);
    }

    const std::unique_ptr<house::Rules> dear = house::keno(10);
};

class KenoRounds : public Keno, public testing::WithParamInterface<std::string> {};

TEST_P(KenoRounds, OneWonOneLostAndOneRefused) {
    enter(GetParam());
    const std::string code = Globals::currentGame().code();
    const std::string balls = "42-3-80-79-78-77-76-75-74-73-72-71-70-69-68-67-66-65-64-63";
    fixBalls(code);
    // Two tickets on 3-17-42 cost 20 and one on 5 costs 10, so 30 leaves 9970 of 10000. The balls
    // 42 and 3 hit and pay 40, while 5 is not drawn.
    add({42, 3, 17}, "2");
    add({5}, "1");
    EXPECT_EQ(text("playAmount"), "30");
    EXPECT_EQ(text("totalBet") + " " + text("Balance"), "30.00 9970.00") << "tickets cost their price";
    sendBets();
    EXPECT_FALSE(enabled("addToCart") || enabled("exit") || enabled("cart"));
    waitForResult();
    EXPECT_EQ(text("result"), balls);
    // The win is not on the balance while the result is being shown; it is expected there once the
    // next round opens.
    EXPECT_EQ(text("Balance"), "9970.00");
    waitForNextRound();
    EXPECT_EQ(text("totalWin"), "40.00");
    expectBalance("10010.00");
    wait(2);
    EXPECT_EQ(text("totalWin"), "0");

    click("history");
    EXPECT_EQ(text("row:0:closing"), "10010");
    EXPECT_TRUE(text("totals").starts_with("Total Bet : 30 "));
    click("row:0:bet");
    EXPECT_EQ(text("detail:0"), "3-17-42 20 : 40");
    EXPECT_EQ(text("detail:1"), "5 10 : 0");
    click("closeDetail");
    click("tab:results");
    EXPECT_TRUE(text("draw:0").ends_with(balls));
    click("close");

    // Balls that the board does not have are left out, and the round still ends.
    fixDraw(code, {"00  ", "09  ", "81  ", "    ", "01  "});
    // The last bet of 30 is doubled to 60, and neither 9 nor 1 is among its numbers: 10010 - 60 =
    // 9950.
    click("lastBet");
    click("doubleUp");
    sendBets();
    waitForResult();
    EXPECT_EQ(text("result"), "9-1");
    waitForNextRound();
    EXPECT_EQ(text("totalWin"), "0.00");
    expectBalance("9950.00");

    house()->game.refuseNextSale = -7;
    click("lastBet");
    sendBets();
    EXPECT_NE(takeMessage(), "");
    EXPECT_EQ(text("playCount"), "0");
    // After a refused sale the spin game takes tickets again at once, whereas the game with a
    // countdown stays shut until its draw has passed.
    EXPECT_EQ(enabled("addToCart"), !shown("countdown"));
    EXPECT_TRUE(enabled("exit"));
    waitForNextRound();
    expectBalance("9950.00");
}

INSTANTIATE_TEST_SUITE_P(, KenoRounds, testing::Values("KenoTimer", "KenoSpin"),
                         [](const auto& info) { return info.param; });

TEST_F(Keno, TheBoardAndTheCartKeepTheirLimits) {
    enter("KenoSpin");
    const auto refuses = [&](const std::string& message) { EXPECT_EQ(takeMessage(), message); };
    click("lastBet");
    refuses("No last bet available");
    click("cart");
    refuses("Your CART is EMPTY!");
    click("luckyPick");
    refuses("Please select a NUMBER!");
    add({}, "");
    refuses("Please enter the QUANTITY!");
    add({}, "0");
    refuses("The QUANTITY should be more than 0!");
    add({}, "1");
    refuses("Place your BETs please!");

    // Eleven picks run downwards, so the one refused is the last, 1. The picks then read upwards
    // from 2, although they were made from 11 down.
    for (int number = 11; number >= 1; --number)
        click("spot:" + std::to_string(number));
    refuses("No more than 10 BETs!");
    EXPECT_EQ(text("picks"), "2-3-4-5-6-7-8-9-10-11");
    click("luckyCount");
    click("luckyCount:7");
    click("luckyPick");
    // Seven numbers are joined by six dashes.
    EXPECT_EQ(std::ranges::count(text("picks"), '-'), 6);
    click("clear");

    // 95 and 6 would make 101 tickets on one pair of numbers, and the limit is 100. The refused
    // add keeps its picks, so the empty list below adds 5 to the same pair. Both orders of the
    // pair share one row, x100.
    add({1, 2}, "95");
    add({2, 1}, "6");
    refuses("Upper Limit Reached");
    add({}, "5");
    click("cart");
    EXPECT_EQ(text("cart:0"), "0-1 x100");
    click("removeRow:0");
    click("close");
    EXPECT_FALSE(enabled("play"));

    // Ten rows of 6 make 60 tickets. One more is refused even though 1 already has a row.
    for (int number = 1; number <= 10; ++number)
        add({number}, "6");
    add({1}, "1");
    refuses("You have reached Maximum Cart capacity!");
    sendBets();
    waitForNextRound();
    click("lastBet");
    click("doubleUp");
    refuses("Upper Limit Reached!");
    // A doubling that would pass the limit is refused as a whole, so the 60 tickets stay as they
    // were.
    EXPECT_EQ(text("playCount"), "60");
    click("cart");
    click("removeAll");
    click("close");
    EXPECT_TRUE(enabled("lastBet"));
}

TEST_F(Keno, TheLastSecondsCloseTheCartAndARoundWithoutASaleRunsItsCourse) {
    enter("KenoTimer");
    waitUntil([this] { return text("countdown") == "00:00:04"; });
    click("spot:7");
    EXPECT_EQ(takeMessage(), "No more Bets Allowed!");
    waitForResult();
    waitForNextRound();
    EXPECT_TRUE(tickets().empty());

    // Nobody presses play here: the close of betting sells the cart, which is why one ticket
    // exists at the end.
    add({7}, "2");
    click("cart");
    waitUntil([this] { return !shown("removeAll"); });
    EXPECT_EQ(text("countdown"), "00:00:05");
    waitForResult();
    // Twenty balls are joined by nineteen dashes.
    EXPECT_EQ(std::ranges::count(text("result"), '-'), 19);
    EXPECT_EQ(tickets().size(), 1U);
}

TEST_F(Keno, AShortBalanceStopsAddingAndDoubling) {
    enter("KenoSpin");
    // The ball 1 is not in this draw, so the ten tickets lose and the round costs exactly 100.
    fixBalls("KENOO");
    add({1}, "10");
    sendBets();
    waitForNextRound();
    // 200 is left: the last bet's 100 and as much again for doubling it, which then leaves nothing.
    house()->game.pushLimit(player, 300);
    wait(1);
    click("lastBet");
    click("doubleUp");
    EXPECT_EQ(text("playCount") + " " + text("Balance"), "20 0.00");
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "No enough balance");
    add({2}, "1");
    EXPECT_EQ(takeMessage(), "Low Balance");
    EXPECT_EQ(text("playCount"), "20");
}

TEST_F(Keno, TheDatePickerStopsAtZeroAndKnowsNoCalendar) {
    enter("KenoSpin");
    click("results");
    click("resultSheet");
    click("date:day");
    driver().type("31");
    // The step from 31 gives 32, as no month's length is consulted. The month is empty and stays
    // at 0, and the year was never touched.
    click("date:day:more");
    click("date:month:less");
    click("date:submit");
    EXPECT_EQ(text("date"), "32/0/0");
}

// Cancel only closes the picker: it keeps the date that it read, and its fields open empty, so that a
// step on an empty field goes on from there. A minus at 0 writes nothing.
TEST_F(Keno, TheDatePickerKeepsItsDateThroughCancelAndAMinusAtZeroWritesNothing) {
    enter("KenoSpin");
    click("results");
    click("resultSheet");
    click("date:month:less");
    EXPECT_EQ(text("date:month"), "");
    click("date:day");
    driver().type("5");
    click("date:day:more");
    EXPECT_EQ(text("date:day"), "6");
    click("date:cancel");
    EXPECT_FALSE(shown("date:day"));
    click("resultSheet");
    EXPECT_EQ(text("date:day"), "");
    // The field opened empty, yet the step gives 7 and not 1, because it counts on from the 6 kept
    // through the cancel.
    click("date:day:more");
    EXPECT_EQ(text("date:day"), "7");
    click("date:submit");
    EXPECT_EQ(text("date"), "7/0/0");
}

TEST_F(Keno, TheDatePickerStaysOpenThroughTheCloseOfBetting) {
    enter("KenoTimer");
    waitUntil([this] { return text("countdown") == "00:00:08"; });
    click("results");
    click("resultSheet");
    // The sheet was opened while bets were still taken, so this wait carries it across the moment
    // when betting closes.
    waitUntil([] { return !Globals::round.boolInteractable; });
    wait(1);
    EXPECT_TRUE(shown("date:day"));
    click("date:day:more");
    EXPECT_EQ(text("date:day"), "1");
}

TEST_F(Keno, TheResultSheetListsTheDrawsOfTheChosenDay) {
    enter("KenoTimer");
    // Taken by value, so that draws added while the sheet is being filled in cannot change what is
    // expected.
    const wire::Draw latest = house()->books.table("KENOF")->results.back();
    const wire::b_date today = wire::b_date::of(Globals::GetServerTime());
    const auto sheetOf = [&](const wire::b_date& day) {
        click("results");
        click("resultSheet");
        for (const auto& [part, value] :
             {std::pair{"date:day", day.day}, {"date:month", day.month}, {"date:year", day.year}}) {
            click(part);
            driver().type(QString::number(value));
        }
        click("date:submit");
    };

    sheetOf(today);
    EXPECT_EQ(text("date"), shortDateText(today));
    std::string balls;
    // The sheet shows plain numbers, so each code is parsed and written again without its padding
    // or leading zero.
    for (const auto& detail : latest.details)
        balls += (balls.empty() ? "" : "-") + std::to_string(*wire::parseInt(detail.slno));
    EXPECT_EQ(text("draw:0"), wire::Get_HDR_Time(latest.draw_time).substr(0, 5) + " " + balls);
    // The player holds no ticket yet, so narrowing the list to the player's own draws empties it.
    click("ownDraws");
    EXPECT_FALSE(shown("draw:0"));
    click("close");

    // A row of the history that is no ticket has its line too, without balls.
    house()->game.pushOnlineAmount(player, 10);
    wait(1);
    click("results");
    EXPECT_EQ(text("draw:0"), wire::clockText(Globals::clock.timeLastDraw).substr(0, 5) + " ");
    click("close");

    // The same day a year earlier has no draws, but the sheet itself still opens.
    sheetOf({today.day, today.month, today.year - 1});
    EXPECT_FALSE(shown("draw:0"));
    EXPECT_TRUE(shown("ownDraws"));
}

TEST_F(Keno, AutoPlayRepeatsTheCart) {
    enter("KenoSpin");
    // A fixed draw serves one round, so three rounds need three of them.
    for (int i = 0; i < 3; ++i)
        fixBalls("KENOO");
    add({42}, "2");
    click("auto");
    driver().type("3");
    click("autoStart");
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 3U);
    // Two tickets on 42 cost 20 and win 60 in each round: 10000 + 3 * 40 = 10120.
    expectBalance("10120.00");
}

} // namespace
} // namespace vesk::test
