#include "rounds/round_test.h"

namespace vesk::test {
namespace {

/// Level 2 takes stakes from 10 to 100.
class NumberBoards : public RoundTest {
protected:
    void open(const std::string& button, double balance = 10'000) {
        options.house.balance = balance;
        house()->results.levels = {{1, 1}, {10, 100}};
        enter(button, 2);
    }
    void openBoard(const std::string& name) {
        click("board:" + name);
        wait(0.5);
    }
    /// Clicks, and then the stake total and the message are these.
    void expectPress(const std::string& name, int total, const std::string& message = "") {
        click(name);
        EXPECT_EQ(takeMessage(), message) << name;
        EXPECT_EQ(text("totalBet"), std::to_string(total) + ".00") << name;
    }
    void startAutoPlay(const char* rounds) {
        if (!shown("autoCount"))
            click("auto");
        click("autoCount");
        driver().key("Ctrl+A");
        driver().type(rounds);
        click("autoStart");
    }
};

TEST_F(NumberBoards, APressKeepsToLimitsAndBalance) {
    open("TargetSpin", 160);
    expectPress("spot:7", 10, "Lower Limit is 10");
    expectPress("spot:7", 12);
    click("chip:100");
    expectPress("spot:7", 12, "You Reached to 100");
    expectPress("spot:1", 112);
    expectPress("spot:2", 112, "Low Points");
    click("chip:10");
    expectPress("spot:2", 122);

    click("remove");
    expectPress("spot:1", 22);
    expectPress("undo", 122);
    expectPress("clearBoard", 0);
    expectPress("undo", 122);
    EXPECT_EQ(text("play:single"), "PLAY:122");
    expectPress("clear", 0);
    EXPECT_FALSE(enabled("undo") || enabled("play"));
    expectBalance("160.00");
}

TEST_F(NumberBoards, LinesAndLuckyPicks) {
    open("TargetSpin");
    openBoard("triple");
    click("board:300");
    click("chip:50");
    expectPress("column:4", 500);
    EXPECT_EQ(text("spot:394"), "50");
    expectPress("row:1", 500, "Upper Limit riched At 314");
    click("board:000");
    EXPECT_EQ(text("spot:094"), "");

    click("chip:2");
    expectPress("luckyPick:100", 1000, "Lower Limit is 10");
    expectPress("undo", 500);

    click("exit");
    enter("TrippleJPSpin", 1);
    openBoard("double");
    expectPress("row:3", 0, "Upper Limit riched At 30");
    expectPress("luckyPick:5", 0, "You Reached to 1");
}

TEST_F(NumberBoards, AThousandStakesAreTheMostAndSellAsOneTicket) {
    enter("TrippleJPSpin");
    click("spot:7");
    openBoard("triple");
    for (int line = 0; line < 100; ++line) {
        click("board:" + std::to_string(line / 10) + "00");
        click("row:" + std::to_string(line % 10));
    }
    EXPECT_EQ(takeMessage(), "Bet Limit reached");
    for (int number = 990; number < 999; ++number)
        click("spot:" + std::to_string(number));
    expectPress("spot:999", 2000, "Bet Limit reached");
    fixDraw("TRJPO", {"0997", "0997"});
    sendBets();
    waitForResult();
    EXPECT_EQ(text("win:single") + text("win:double") + text("win:triple"), "WIN:28WIN:0WIN:2800");
    waitForNextRound();
    EXPECT_EQ(tickets().at(0).lines.size(), 1000U);
    expectBalance("10828.00");
}

TEST_F(NumberBoards, AStakeBelowTheMinimumStopsPlayAndIsNeverMarkedAsWon) {
    open("TargetTimer");
    openBoard("double");
    expectPress("spot:03", 10, "Lower Limit is 10");
    expectPress("column:3", 30);
    fixDraw("TRIPF", {"0003"});
    sendBets();
    EXPECT_EQ(takeMessage(), "Minimum BetLimit 10");
    waitForResult();
    EXPECT_EQ(text("win:double"), "WIN:0");
    EXPECT_FALSE(shown("ticket"));
    waitForNextRound();
    expectBalance("10000.00");
}

TEST_F(NumberBoards, DoubleUpDoublesOnlyTheLastBet) {
    open("SingleTargetSpin");
    click("chip:30");
    click("spot:2");
    fixDraw("SNGLO", {"0   "});
    sendBets();
    waitForNextRound();
    expectPress("lastBet", 30);
    expectPress("spot:9", 60);
    expectPress("doubleUp", 90);
    expectPress("doubleUp", 90, "Upper Limit Reached ");
    expectPress("undo", 60);
    expectPress("clear", 0);
    EXPECT_TRUE(enabled("lastBet"));
    expectPress("undo", 60);
}

TEST_F(NumberBoards, UndoOfOddTakesBackExactlyThatPress) {
    open("JPSingleTargetSpin", 350);
    click("chip:100");
    click("spot:1");
    expectPress("odd", 300, "No enough balance");
    EXPECT_EQ(text("spot:1") + text("spot:3") + text("spot:5") + text("spot:7"), "100100100");
    expectPress("undo", 100);
}

TEST_F(NumberBoards, MinusNeverLeavesAStakeBelowTheMinimum) {
    open("DoubleJPSpin");
    click("chip:20");
    expectPress("row:1", 200);
    expectPress("spot:open-4", 220);
    click("-");
    click("chip:5");
    click("spot:open-4", 2);
    EXPECT_EQ(text("spot:open-4"), "10");
    expectPress("spot:open-4", 200);
    expectPress("column:1", 190, "Lower Limit is 10");

    click("ZoomOn");
    wait(1);
    const double enlarged = driver().find("spot:11")->area.width();
    sendBets();
    wait(1);
    EXPECT_LT(driver().find("spot:11")->area.width(), enlarged);
}

TEST_F(NumberBoards, TheCountdownWarnsClosesWindowsAndSellsOnce) {
    open("TargetTimer");
    click("spot:7");
    click("info");
    wait(84.5);
    EXPECT_EQ(text("countdown"), "00:00:06");
    EXPECT_EQ(timesPlayed("warning"), 10);
    EXPECT_TRUE(tickets().empty());
    wait(1.5);
    EXPECT_FALSE(shown("close") || enabled("exit") || shown("spot:7"));
    waitForNextRound();
    EXPECT_EQ(timesPlayed("last-seconds"), 5);
    wait(200);
    EXPECT_EQ(tickets().size(), 1U);
}

TEST_F(NumberBoards, OtherUnreadableAndMissedDrawsDoNotBreakTheRound) {
    const auto broadcast = [this](const char* time, const char* slno) {
        const auto inside = house().access();
        inside.game.broadcast(*inside.books.table("TRIPF"), time, house::outcomeOf({slno}));
    };
    open("TargetTimer");
    click("spot:7");
    broadcast("120010", "0357");
    wait(1);
    EXPECT_EQ(text("result") + text("strip:0") + text("win:single"), "357357WIN:0");
    EXPECT_TRUE(enabled("clear"));

    click("clear");
    fixDraw("TRIPF", {"????"});
    sendBets();
    waitForNextRound();
    EXPECT_EQ(text("strip:0") + " " + text("countdown"), "357 00:01:28");

    // The house now skips the game's next draw.
    house()->books.table("TRIPF")->dr_type = '-';
    wait(120);
    house()->books.table("TRIPF")->dr_type = 'F';
    EXPECT_TRUE(enabled("exit"));
    waitForNextRound();
    EXPECT_EQ(text("countdown"), "00:01:30");
}

TEST_F(NumberBoards, AnAnswerThatNeverComesDoesNotLockThePlayerIn) {
    open("DoubleJPSpin");
    house()->game.silent = true;
    click("spot:07");
    sendBets();
    EXPECT_FALSE(enabled("exit"));
    wait(21);
    click("exit");
    expectBalance("10000.00");
}

TEST_F(NumberBoards, LeavingWhileBettingIsClosedLeavesNoStakeBehind) {
    open("SingleTargetSpin");
    click("spot:7");
    fixDraw("SNGLO", {"7   "});
    click("play");
    click("exit");
    wait(2);
    expectBalance("10080.00");
    enter("SingleTargetSpin", 2);
    EXPECT_EQ(text("totalBet") + text("spot:7"), "0.00");
    EXPECT_FALSE(enabled("undo") || enabled("lastBet"));
}

TEST_F(NumberBoards, AutoPlayPlaysItsRoundsAndEndsOnARefusal) {
    open("SingleTargetSpin");
    startAutoPlay("2");
    EXPECT_EQ(takeMessage(), "Please Place a Bet");
    click("chip:10");
    click("spot:7");
    startAutoPlay("-2");
    EXPECT_EQ(takeMessage(), "Please Enter the valid Auto Play Count");
    expectPress("spot:7", 20);

    startAutoPlay("3");
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 3U);
    EXPECT_EQ(text("autoCount") + " " + text("totalBet"), "0 0.00");

    click("spot:7");
    startAutoPlay("5");
    house()->game.refuseNextSale = -7;
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 4U);
    EXPECT_EQ(text("autoCount"), "4");
}

TEST_F(NumberBoards, AutoPlayStoppedBeforeTheCloseSellsNothingMore) {
    open("JPSingleTargetTimer");
    click("spot:7");
    startAutoPlay("9");
    expectPress("spot:1", 10, "No More Bets Allowed");
    waitUntil([this] { return text("autoLeft") == "8" && text("countdown") == "6"; });
    click("autoStop");
    wait(30);
    EXPECT_EQ(tickets().size(), 1U);
    EXPECT_EQ(text("autoCount"), "8");
}

} // namespace
} // namespace vesk::test
