/*
 * Plays scratch cards from purchase to payout and checks the result, the prize and the balance,
 * which starts at 10000.00. Tests set the numbers in the house first, then buy a ticket and drag
 * the pointer over the "result" item until enough of the cover is gone. Final balances are
 * compared after leaving the game, because the card's own screen already takes off the price of
 * the next ticket.
 */
#include "games/scratch/scratch.h"
#include "rounds/round_test.h"
#include "wire/text.h"

namespace vesk::test {
namespace {

class ScratchCard : public RoundTest {
protected:
    /// With every digit drawn for the smallest prize, each ticket wins twice its price.
    static house::Outcome everyDigit() {
        house::Outcome outcome;
        for (int digit = 0; digit < 10; ++digit)
            outcome.push_back({.prize_no = " 4", .t_no = wire::rightAligned(std::to_string(digit), 8)});
        return outcome;
    }

    void setNumbers(const std::string& code, const house::Outcome& outcome) {
        // Rewrites the latest result, which must exist, and so applies at once; an outcome pushed
        // to `fixed` waits for a draw.
        house()->books.table(code)->results.back().details = outcome;
    }

    /// One stroke across the cover, at this share of its height.
    void rub(double at) {
        const QRectF cover = driver().find("result")->area;
        const int y = static_cast<int>(cover.top() + at * cover.height());
        // Starts and ends 5 pixels inside the cover, so the whole stroke stays on it.
        driver().drag({static_cast<int>(cover.left()) + 5, y}, {static_cast<int>(cover.right()) - 5, y});
    }

    void buy() {
        click("play");
        wait(0.2);
        takeMessage();
    }

    // Needs at least one sold ticket, and changes with the next sale.
    std::string lastNumber() { return wire::trimmed(tickets().back().lines[0].booking.fno); }
};

TEST_F(ScratchCard, RubbedTicketsWinLoseAndAreRefused) {
    setNumbers("CLOVF", everyDigit());
    setNumbers("DIAMF", {});
    enter("Scratch");
    EXPECT_TRUE(shown("prize:5") && shown("prize:9"));
    rub(0.5);
    EXPECT_EQ(takeMessage(), "Please click on buy button to perform scratch");

    click("play");
    // buy() presses play a second time, and the two presses may sell only one ticket.
    buy();
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_FALSE(enabled("play") || enabled("price:20") || enabled("card:1"));
    rub(0.2);
    // Going over the same strip again uncovers nothing new, so the result must stay empty however
    // long the wait.
    rub(0.2);
    wait(10);
    EXPECT_EQ(text("result"), "");
    EXPECT_EQ(text("Balance"), "9990.00") << "the balance does not give the win away";
    rub(0.8);
    wait(0.5);
    // Kept now, because the history is checked after another sale, when lastNumber() would give
    // the losing ticket.
    const std::string winner = lastNumber();
    EXPECT_EQ(text("result"), winner);
    EXPECT_EQ(text("totalWin"), "20.00");
    EXPECT_EQ(text("ticket"), "Tran Id: " + std::to_string(tickets()[0].number));
    waitForNextRound();
    // The house stands at 10000 - 10 + 20 = 10010, and the screen shows it less another 10.
    EXPECT_EQ(text("Balance"), "10000.00") << "less the next ticket";

    click("price:20");
    click("card:4");
    buy();
    rub(0.2);
    rub(0.8);
    wait(0.5);
    EXPECT_EQ(text("totalWin"), "0.00");
    waitForNextRound();

    click("history");
    // The newest ticket is row 0, so the winner in row 1 closes at the 10010 with which the loser
    // opens.
    EXPECT_EQ(text("row:1:closing"), "10010");
    EXPECT_EQ(text("row:0:opening"), "10010");
    EXPECT_EQ(text("lookUp:0"), "Lucky Clover   " + winner);
    click("lookUp:0");
    EXPECT_EQ(text("drawn:won"), winner.substr(5));
    click("closeResults");
    click("close");
    EXPECT_EQ(text("totalBet"), "20.00") << "the other card's price stays out of this one's";

    house()->game.refuseNextSale = -7;
    buy();
    EXPECT_TRUE(enabled("play") && enabled("price:10"));
    click("exit");
    wait(1);
    // 10010 less the losing ticket's 20; the refused sale costs nothing.
    expectBalance("9990.00");
}

TEST_F(ScratchCard, AQuickStrokeTakesTheCoverOffAllAlongItsWay) {
    enter("Scratch");
    buy();
    rub(0.5);
    const auto* cover = driver().terminal().screens().controller()->property("surface").value<Scratch*>();
    ASSERT_TRUE(cover);
    const int row = Scratch::height / 2;
    int covered = 0;
    for (int x = Scratch::width / 20; x < Scratch::width * 19 / 20; ++x)
        for (const int y : {row - 15, row, row + 15})
            covered += cover->cover().constScanLine(y)[x] != 0;
    EXPECT_EQ(covered, 0) << "twelve moves of the pointer, and no gap between them";
    EXPECT_EQ(text("result"), "") << "a third of the cover is not enough";
}

TEST_F(ScratchCard, AutoPlayBuysAndScratches) {
    setNumbers("ROYAF", everyDigit());
    enter("Scratch");
    click("price:50");
    click("auto");
    // Three rounds, to match the three tickets and three win sounds below.
    driver().type("3");
    click("autoStart");
    wait(4);
    // The test makes no stroke itself: the result is still hidden after 4 seconds and has to stand
    // by 5.5.
    EXPECT_EQ(text("result"), "");
    wait(1.5);
    EXPECT_EQ(text("result"), lastNumber());
    EXPECT_EQ(text("totalWin"), "100.00");
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 3U);
    EXPECT_EQ(timesPlayed("win"), 3);
    // This card's name begins with a blank, which is not shown; the rest of the name is.
    click("autoClose");
    click("history");
    EXPECT_TRUE(text("lookUp:0").starts_with("Royal Riches   ")) << text("lookUp:0");
    click("close");
    click("exit");
    wait(1);
    // Each round costs 50 and pays 100, so three add 150.
    expectBalance("10150.00");
}

TEST_F(ScratchCard, ADrawReplacesThePrizeBarAndLeavesBuyingOpen) {
    // Moves the house's start to 20 seconds short of twelve hours later, so that the 25 second
    // wait below passes the draw. It must come before setNumbers(), which builds the house.
    options.house.start += std::chrono::hours(12) - std::chrono::seconds(20);
    setNumbers("CLOVF", {{.prize_no = " 1", .t_no = "    1234"}});
    house()->books.table("CLOVF")->fixed.push_back(everyDigit());
    enter("Scratch");
    EXPECT_TRUE(shown("prize:1234"));
    wait(25);
    EXPECT_TRUE(shown("prize:7") && !shown("prize:1234"));
    buy();
    // The card is left unrubbed, yet its win is paid: 10000 - 10 + 20 = 10010.
    click("exit");
    wait(1);
    expectBalance("10010.00");
}

} // namespace
} // namespace vesk::test
