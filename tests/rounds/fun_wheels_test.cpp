/*
 * Plays the single-number wheels, the Joker card wheels and the offline board by clicks and
 * compares stakes, limits, tickets, sounds and balances with sums worked out beforehand. Most
 * tests enter a game, stake, fix a draw where the outcome matters, and then wait for the result
 * and for the next round. What is shown differs between those two moments, so each check has to
 * stand on its own side of them. The house and the globals are read directly where the screen does
 * not show enough.
 */
#include "rounds/round_test.h"

#include "shell/menu_script.h"
#include "state/globals.h"
#include "table/game_controller.h"

namespace vesk::test {
namespace {

// After enter() the balance is 10000 and the chip of 10 is selected; the sums below count on both.
class FunWheels : public RoundTest {
protected:
    /// The cells take their limits as the board opens.
    void enterWithLimits(const std::string& button, int min, int max) {
        house()->results.levels.at(0) = {min, max};
        enter(button);
    }

    void playRound() {
        sendBets();
        waitForResult();
        waitForNextRound();
    }

    // The number is typed right after "auto" is clicked, and only then is play started. With an
    // empty board the start is refused, but the number stays, so a later click on "autoStart"
    // alone is enough.
    void startAutoPlay(const char* rounds) {
        click("auto");
        driver().type(rounds);
        click("autoStart");
    }
};

TEST_F(FunWheels, EachCellChecksItsOwnStake) {
    enterWithLimits("FunSingleSpin", 10, 60);
    click("undo");
    EXPECT_EQ(takeMessage(), "Frist Insert Bet Then Undo It.");
    click("chip:5");
    click("spot:3");
    EXPECT_EQ(takeMessage(), "LOWER LIMIT IS 10");

    click("chip:50");
    click("spot:3");
    // Five odd numbers are asked to take 50 each. The 3 already holds 50 and would reach 100,
    // above 60, so it refuses; the other four add 200 to make 250. One undo takes back the whole
    // press.
    click("odd");
    EXPECT_EQ(takeMessage(), "UPPER LIMIT REACH60");
    EXPECT_EQ(text("totalBet"), "250.00") << "the other odd numbers took their chips";
    click("undo");
    EXPECT_EQ(text("totalBet"), "50.00");

    click("chip:10");
    click("spot:3");
    click("chip:25");
    // The 3 holds 50 + 10 = 60, and two removals of 25 bring it to exactly the lower limit of 10.
    // Taking 1 more would leave 9, so the cell is emptied.
    rclick("spot:3");
    rclick("spot:3");
    EXPECT_EQ(text("spot:3"), "10");
    click("chip:1");
    rclick("spot:3");
    EXPECT_EQ(text("spot:3"), "") << "less than the lower limit is nothing";
    click("undo");
    EXPECT_EQ(text("spot:3"), "10");
}

TEST_F(FunWheels, DoubleUpPassesOverARefusingCellAndUndoTakesBackWhatWasAdded) {
    enterWithLimits("FunSingleSpin", 10, 60);
    click("spot:1");
    click("spot:2");
    click("chip:50");
    click("spot:8");
    playRound();

    click("lastBet");
    rclick("spot:2");
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "UPPER LIMIT REACH60");
    // With the 2 removed, 10 and 50 are left. The 10 doubles to 20 while the 50 would pass 60 and
    // stays, hence 70. The first undo takes back just that added 10; the next two reverse the
    // removal and the repeated bet.
    EXPECT_EQ(text("totalBet"), "70.00");
    click("undo");
    EXPECT_EQ(text("totalBet"), "60.00");
    click("undo", 2);
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_TRUE(enabled("lastBet"));
}

TEST_F(FunWheels, AutoPlaySellsItsRoundsAndAStopKeepsTheMaskUntilTheDrawIsOver) {
    enter("FunSingleSpin");
    startAutoPlay("2");
    EXPECT_EQ(takeMessage(), "Please Select bet");
    click("spot:4");
    click("autoStart");
    waitUntil([this] { return !shown("autoStop"); }, 60);
    wait(0.1);
    EXPECT_EQ(tickets().size(), 2U);
    EXPECT_FALSE(shown("autoStart") || shown("mask"));

    click("spot:4");
    startAutoPlay("5");
    wait(1);
    click("autoStop");
    wait(1);
    EXPECT_TRUE(shown("mask"));
    waitUntil([this] { return !shown("mask"); }, 30);
    // Of the five rounds asked for, only the one under way at the stop is sold: 2 + 1 = 3.
    EXPECT_EQ(tickets().size(), 3U);
    EXPECT_EQ(text("totalBet"), "0.00");
}

TEST_F(FunWheels, TheHistoryWaitsForNoDrawAndShowsEveryRowsBalances) {
    enter("FunSingleSpin");
    click("spot:4");
    click("play");
    click("history");
    EXPECT_EQ(text("row:0:result"), "-1") << "the ticket waits for its draw";
    waitForResult();
    EXPECT_TRUE(shown("row:0:bet")) << "the draw leaves the window open";
    click("close");
    waitForNextRound();

    // A second ticket of the same draw, with balances of its own. The newest row is on top.
    auto& rows = Globals::round.listHistory;
    rows.push_back(rows.back());
    rows.back().open_bal = 1234.5;
    click("history");
    EXPECT_EQ(text("row:0:opening") + " " + text("row:1:closing"), "1234.5 9990");
}

TEST_F(FunWheels, ABoardOpensWithoutTheGameLinkAndItsCellsKeepTheirOwnLimits) {
    logIn();
    // Only the game server's link is dropped. The game list and its details come from the result
    // server, so the board can still open.
    house()->game.dropAll();
    wait(0.2);
    // The lost link is announced over the lobby, whose buttons are then out of reach.
    auto* lobby = qobject_cast<MenuScript*>(driver().terminal().screens().controller());
    ASSERT_TRUE(lobby && lobby->enterScreen("FunTarget"));
    // The menu's game list and then the entry's details are fetched in the frames that follow.
    waitUntil([&] { return driver().terminal().screens().name() == "FunTarget"; }, 2);
    wait(0.1);
    const auto* game = qobject_cast<JACKPOT_GAMECONTROLLER*>(driver().terminal().screens().controller());
    ASSERT_TRUE(game && game->started());
    EXPECT_EQ(game->limitText(3).toStdString(), "Min :- 1        Max :- 1000000")
        << "the level's limits never reached the cells";
}

TEST_F(FunWheels, TheCountdownTicksEverySecondFromItsWarningToTheDraw) {
    enter("FunSingleTimer");
    // The counts are taken two seconds ahead of the first warning at 14, so sounds played earlier
    // drop out of the differences below.
    waitUntil([this] { return text("countdown") == "16"; });
    const int warnings = timesPlayed("warning");
    const int closings = timesPlayed("last-seconds");
    waitUntil([this] { return text("countdown") == "0"; }, 30);
    wait(1.5);
    EXPECT_EQ(timesPlayed("warning") - warnings, 14) << "from 14 seconds to 1";
    EXPECT_EQ(timesPlayed("last-seconds") - closings, 1);
}

TEST_F(FunWheels, AutoPlayCountsTheStakesOnTheBoardOnce) {
    enter("FunSingleSpin");
    click("chip:1000");
    for (const char* spot : {"spot:1", "spot:2", "spot:3", "spot:4"})
        click(spot);
    // One losing draw for each of the two rounds. The second round starts with 6000 against stakes
    // of 4000; counting the stakes twice would ask for 8000 and end the play after one ticket.
    fixDraw("SNJPO", {"0   "});
    fixDraw("SNJPO", {"0   "});
    startAutoPlay("2");
    waitUntil([this] { return !shown("autoStop"); }, 60);
    EXPECT_EQ(tickets().size(), 2U) << "the 6000 left after a round cover another round of 4000";
    expectBalance("2000.00");
}

TEST_F(FunWheels, JokerLinesStakeTheirCardsAndAreForgottenWithThem) {
    enter("LuckyCardSpin");
    click("spot:K");
    click("spot:H", 2);
    rclick("spot:H");
    rclick("spot:C");
    // The king's line puts 10 on KH, two clicks on hearts add 20 and one removal takes 10, which
    // leaves 20. Removing clubs takes back the 10 that the king's line had put on KC.
    EXPECT_EQ(text("spot:KH"), "20");
    EXPECT_EQ(text("spot:KC"), "");
    EXPECT_EQ(text("spot:H"), "10");
    EXPECT_EQ(text("spot:C"), "");

    fixDraw("JOKRO", {"KH  "});
    playRound();
    // The board holds 60: 20 on KH and 10 each on KD, KS, JH and QH. KH pays ten times its stake,
    // so 10000 - 60 + 200 = 10140.
    expectBalance("10140.00");
    EXPECT_EQ(text("currentResult"), "KH");
    EXPECT_EQ(text("spot:K"), "");
}

TEST_F(FunWheels, TheJokerWheelEndsOnEveryCard) {
    enter("LuckyCardSpin");
    // A std::string is walked because a range over the bare literal would also visit its
    // terminating zero.
    for (const char rank : std::string("JQK")) {
        for (const char suit : std::string("CDHS")) {
            const std::string card{rank, suit};
            fixDraw("JOKRO", {card + "  "});
            click("spot:" + card);
            sendBets();
            waitForResult();
            EXPECT_EQ(text("result"), card);
            EXPECT_EQ(text("totalWin"), "100.00");
            waitForNextRound();
        }
    }
}

// The spot has to win on the draw in slno, since the test expects a win above zero; slno is padded
// with spaces to four characters.
struct FunShow {
    std::string button;
    std::string spot;
    std::string slno;
    /// What the strip's newest entry and the card in the hub then say; the hub is Joker's only.
    std::string newest;
    std::string hub;
    bool ring;
};

class FunShows : public RoundTest, public testing::WithParamInterface<FunShow> {};

TEST_P(FunShows, TheDrawJoinsTheStripAsBettingReopensAndOnlyJokerRingsItsCountdown) {
    const FunShow& game = GetParam();
    const auto hub = [this] { return shown("currentResult") ? text("currentResult") : ""; };
    enter(game.button);
    EXPECT_EQ(shown("countdownRing"), game.ring);
    click("spot:" + game.spot);
    fixDraw(Globals::currentGame().code(), {game.slno});
    sendBets();
    const std::string before = text("strip:0");
    // If the strip already began with the expected entry, its arrival could not be told from no
    // change at all.
    ASSERT_NE(before, game.newest);
    waitForResult();
    wait(1);
    EXPECT_NE(text("totalWin"), "0.00") << "the win is up";
    EXPECT_EQ(text("strip:0"), before) << "the strip waits for the next round";
    EXPECT_EQ(hub(), "");
    waitForNextRound();
    EXPECT_EQ(text("strip:0"), game.newest);
    EXPECT_EQ(hub(), game.hub);
}

INSTANTIATE_TEST_SUITE_P(, FunShows,
                         testing::Values(FunShow{"FunSingleTimer", "7", "7   ", "7", "", false},
                                         FunShow{"LuckyCardTimer", "KH", "KH  ", "KH", "KH", true}),
                         [](const auto& info) { return info.param.button; });

TEST_F(FunWheels, TheOfflineBoardWorksWithoutALogin) {
    driver().openScreen("OfflineJackpot");
    click("chip:1");
    click("spot:0", 2);
    EXPECT_EQ(text("spot:0"), "6") << "the first chip is lifted to the lower limit";
    click("chip:5");
    // Taking 5 from 6 would leave 1, below the lower limit of 5. Here the removal is refused and
    // the 6 stays, unlike on the boards above; with 100 on the 1, whose third chip is refused,
    // that makes 106.
    rclick("spot:0");
    click("chip:50");
    click("spot:1", 3);
    EXPECT_EQ(text("totalBet"), "106");

    click("play");
    EXPECT_EQ(text("totalBet"), "0.00");
    click("lastBet");
    click("doubleUp");
    // The 6 becomes 12 and the 100 cannot grow: 12 + 100 = 112.
    EXPECT_EQ(text("totalBet"), "112") << "a cell at its limit stays";

    for (const char* spot : {"spot:2", "spot:3", "spot:4"})
        click(spot, 2);
    click("spot:5");
    click("chip:5");
    click("spot:5", 7);
    click("chip:1");
    click("spot:6");
    // 112 + 300 + 50 + 35 = 497, which leaves 3 of the 500. That covers the chip of 1, and lifting
    // it to 5 carries the total to 502.
    EXPECT_EQ(text("totalBet"), "502") << "the balance is asked about the chip, not the lifted amount";
    click("spot:7");
    EXPECT_EQ(text("totalBet"), "502") << "not even a chip of 1 is left";
    EXPECT_EQ(text("Balance"), "500");
    EXPECT_FALSE(Globals::login.isLoggedIn);
    click("exit");
    EXPECT_TRUE(shown("USERNAME"));
}

} // namespace
} // namespace vesk::test
