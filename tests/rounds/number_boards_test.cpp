/*
 * Plays the betting boards through clicks and typed keys, against a house whose balance, limits,
 * draws and refusals the tests set, and checks totals, messages, tickets and balances. The usual
 * path is to enter a game, pick a chip, press spots, fix the coming draw, sell, wait for the
 * result, and then wait for the next round, which finds the board clear. Totals carry over from
 * press to press, so the order of presses inside a test matters. Limits in Globals are tightened
 * after the stakes are down, because the presses themselves are held to them.
 */
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

namespace vesk::test {
namespace {

/// Level 2 takes stakes from 10 to 100.
class NumberBoards : public RoundTest {
protected:
    // The balance and the levels are set before the game is entered, and the 2 picks the second
    // pair, 10 to 100. Tests that call enter with no level play on other limits, so small stakes
    // such as 2 stand there.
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
        // The message is taken right after the click and compared even when none is expected, so
        // one left over from an earlier click fails here. The total is that of the whole board,
        // not of the spot pressed.
        click(name);
        EXPECT_EQ(takeMessage(), message) << name;
        EXPECT_EQ(text("totalBet"), std::to_string(total) + ".00") << name;
    }
    // The cast gives null when the current controller is not a GameScreen, so call this only while
    // a game's table is open.
    GameScreen& game() { return *qobject_cast<GameScreen*>(driver().terminal().screens().controller()); }
    /// The single 7, and then the first `lines` rows of the triples, ten to a pane.
    void stakeOnSevenAndTripleRows(int lines) {
        click("spot:7");
        openBoard("triple");
        for (int line = 0; line < lines; ++line) {
            click("board:" + std::to_string(line / 10) + "00");
            click("row:" + std::to_string(line % 10));
        }
    }
    void startAutoPlay(const char* rounds) {
        // The auto button is pressed only when the count field is not yet in view, so a second
        // start within one test goes straight to the field.
        if (!shown("autoCount"))
            click("auto");
        click("autoCount");
        // Selects what the field holds, so that the typed rounds replace the old count instead of
        // being added to it.
        driver().key("Ctrl+A");
        driver().type(rounds);
        click("autoStart");
    }
};

TEST_F(NumberBoards, APressKeepsToLimitsAndBalance) {
    // The balance of 160 lies above the limit for one spot but below two presses of 100, so both
    // refusals can be met in turn.
    open("TargetSpin", 160);
    // The chip in hand is 2. On an empty spot the press is raised to the minimum of 10, and the
    // next one adds the plain 2, which gives 12.
    expectPress("spot:7", 10, "Lower Limit is 10");
    expectPress("spot:7", 12);
    click("chip:100");
    expectPress("spot:7", 12, "You Reached to 100");
    expectPress("spot:1", 112);
    // Another 100 would bring the total to 212 against a balance of 160. With the chip of 10 the
    // same spot is accepted, for 122.
    expectPress("spot:2", 112, "Low Points");
    click("chip:10");
    expectPress("spot:2", 122);

    click("remove");
    // In remove mode one press takes the whole 100 off spot 1 and leaves 12 and 10. Undo brings it
    // back in one step.
    expectPress("spot:1", 22);
    expectPress("undo", 122);
    expectPress("clearBoard", 0);
    expectPress("undo", 122);
    EXPECT_EQ(text("play:single"), "PLAY:122");
    // Unlike clearBoard just above, this clear leaves nothing for undo to bring back in this game.
    expectPress("clear", 0);
    EXPECT_FALSE(enabled("undo") || enabled("play"));
    expectBalance("160.00");
}

TEST_F(NumberBoards, LinesAndLuckyPicks) {
    open("TargetSpin");
    openBoard("triple");
    click("board:300");
    click("chip:50");
    // Ten triples from 304 to 394 at 50 each make 500.
    expectPress("column:4", 500);
    EXPECT_EQ(text("spot:394"), "50");
    // Row 1 meets the column at 314, which already holds 50. That one spot refuses the whole row,
    // so none of the other nine is staked and the total stays at 500.
    expectPress("row:1", 500, "Upper Limit riched At 314");
    click("board:000");
    // The same last two digits on another pane are a different triple, and the column reached only
    // the pane that was open.
    EXPECT_EQ(text("spot:094"), "");

    // Triple chance draws its triples with the chip itself; Play then names the minimum.
    click("chip:2");
    // A lucky pick replaces what lay on the board: 100 triples at 2 make 200, not 700. One undo
    // restores the 500.
    expectPress("luckyPick:100", 200);
    expectPress("undo", 500);

    // Only a spot that holds a stake is held to the maximum, on a line and by a lucky pick.
    click("exit");
    enter("TrippleJPSpin", 1);
    openBoard("double");
    // On this level the maximum is 1, yet ten empty doubles each take the chip of 2. The second
    // press finds stakes there and is refused at the first spot of the row.
    expectPress("row:3", 20);
    expectPress("row:3", 20, "Upper Limit riched At 30");
    expectPress("luckyPick:5", 10);

    click("exit");
    enter("DoubleJPSpin", 1);
    click("chip:5");
    expectPress("row:1", 50);
    expectPress("row:1", 50, "Upper Limit riched At 10");
}

TEST_F(NumberBoards, AThousandStakesAreTheMostAndSellAsOneTicket) {
    enter("TrippleJPSpin");
    // The single 7 and 99 rows make 991 stakes. The hundredth row would make 1001, so it is
    // refused as a whole.
    stakeOnSevenAndTripleRows(100);
    EXPECT_EQ(takeMessage(), "Bet Limit reached");
    // Nine of the refused row's triples fit one by one and fill the board to exactly 1000 stakes
    // of 2, and 999 is the first too many.
    for (int number = 990; number < 999; ++number)
        click("spot:" + std::to_string(number));
    expectPress("spot:999", 2000, "Bet Limit reached");
    // Giving the draw twice doubles the wins: the 2 on single 7 brings 28, and the 2 on triple 997
    // brings 2800.
    fixDraw("TRJPO", {"0997", "0997"});
    sendBets();
    waitForResult();
    EXPECT_EQ(text("win:single") + text("win:double") + text("win:triple"), "WIN:28WIN:0WIN:2800");
    waitForNextRound();
    EXPECT_EQ(tickets().at(0).lines.size(), 1000U);
    // 10000 less the 2000 staked, plus 2828 won.
    expectBalance("10828.00");
}

// A line is heard before the count of occupied spots is tested, so that a line refused there clicks too.
TEST_F(NumberBoards, ALineRefusedAtTheThousandthStakeStillClicks) {
    for (const char* button : {"TargetSpin", "TrippleJPSpin"}) {
        SCOPED_TRACE(button);
        enter(button);
        // Leaves 991 stakes, so there is room for nine more but not for a row of ten.
        stakeOnSevenAndTripleRows(99);
        ASSERT_EQ(takeMessage(), "");
        ASSERT_EQ(text("totalBet"), "1982.00");
        click("board:900");
        // Empties the list of sounds that the staking left, so the check below sees the refused
        // row alone.
        soundsAsked();
        expectPress("row:9", 1982, "Bet Limit reached");
        EXPECT_EQ(soundsAsked(), std::vector<std::string>{"chip"});
        // The refused row left no stakes behind, so a single triple from it still fits as the
        // 992nd.
        expectPress("spot:990", 1984, "");
        click("exit");
    }
}

// Five seconds before a timed draw the open board goes home. The toggles take presses as soon as the boards
// rest, but none opens its board again before the draw has been shown.
TEST_F(NumberBoards, TheCloseBeforeATimedDrawShutsTheBoardsAndLeavesTheirTogglesPressable) {
    for (const char* button : {"TargetTimer", "TrippleJPTimer"}) {
        SCOPED_TRACE(button);
        open(button);
        openBoard("double");
        ASSERT_TRUE(shown("spot:07"));
        const QObject* countdown = game().property("countdown").value<QObject*>();
        // The counter is read as a number, and zero is left out, so the wait ends only inside the
        // last five seconds of a running countdown.
        waitUntil([&] {
            const int left = countdown->property("counter").toInt();
            return left > 0 && left < 6;
        });
        // Longer than the 0.42 s that a board takes to slide, so the toggles are tested with the
        // boards at rest.
        wait(0.6);
        EXPECT_FALSE(shown("spot:07"));
        EXPECT_TRUE(enabled("board:double") && enabled("board:single") && enabled("board:triple"));
        openBoard("double");
        EXPECT_FALSE(shown("spot:07"));
        waitForNextRound();
        openBoard("double");
        EXPECT_TRUE(shown("spot:07"));
        click("exit");
    }
}

TEST_F(NumberBoards, AStakeBelowTheMinimumStopsPlayAndIsNeverMarkedAsWon) {
    open("TargetTimer");
    openBoard("double");
    expectPress("spot:03", 10, "Lower Limit is 10");
    // The column adds the chip of 2 to each of its ten doubles: 03 goes from 10 to 12, and the
    // other nine stand at 2, below the minimum.
    expectPress("column:3", 30);
    fixDraw("TRIPF", {"0003"});
    sendBets();
    EXPECT_EQ(takeMessage(), "Minimum BetLimit 10");
    waitForResult();
    // The draw does fall on 03, but Play was refused and nothing was sold, so no win may be shown
    // or paid.
    EXPECT_EQ(text("win:double"), "WIN:0");
    EXPECT_FALSE(shown("ticket"));
    waitForNextRound();
    expectBalance("10000.00");
}

TEST_F(NumberBoards, DoubleUpDoublesOnlyTheLastBet) {
    open("SingleTargetSpin");
    expectPress("lastBet", 0, "No last bet is available.");
    click("chip:30");
    click("spot:2");
    fixDraw("SNGLO", {"0   "});
    sendBets();
    waitForNextRound();
    expectPress("lastBet", 30);
    expectPress("spot:9", 60);
    // Only the 30 on spot 2, laid by lastBet, is doubled to 60. The 30 pressed on spot 9
    // afterwards stays as it is, which gives 90.
    expectPress("doubleUp", 90);
    // Doubling again would put 120 on spot 2, over the limit of 100, so the whole press is
    // refused.
    expectPress("doubleUp", 90, "Upper Limit Reached ");
    expectPress("undo", 60);
    expectPress("clear", 0);
    EXPECT_TRUE(enabled("lastBet"));
    // In this game clear can be undone, and it brings back both stakes of 30.
    expectPress("undo", 60);
}

TEST_F(NumberBoards, UndoOfOddTakesBackExactlyThatPress) {
    open("JPSingleTargetSpin", 350);
    click("chip:100");
    click("spot:1");
    // Spot 1 already holds its 100. The press fills 3 and 5, and 7 would bring the total to 400
    // against a balance of 350, so it stops there and keeps what it has placed.
    expectPress("odd", 300, "No enough balance");
    EXPECT_EQ(text("spot:1") + text("spot:3") + text("spot:5") + text("spot:7"), "100100100");
    // Undo takes back the 3 and 5 of the unfinished press but leaves the stake on spot 1, which
    // was there before it.
    expectPress("undo", 100);
}

TEST_F(NumberBoards, MinusNeverLeavesAStakeBelowTheMinimum) {
    open("DoubleJPSpin");
    click("chip:20");
    expectPress("row:1", 200);
    expectPress("spot:open-4", 220);
    click("-");
    click("chip:5");
    // Two presses of 5 take the stake from 20 to 10, exactly the minimum.
    click("spot:open-4", 2);
    EXPECT_EQ(text("spot:open-4"), "10");
    // Another 5 would leave 5, under the minimum, so the press takes the remaining 10 whole and
    // the total falls from 210 to 200.
    expectPress("spot:open-4", 200);
    // Of this column only spot 11 holds a stake, 20 from the row. It goes down to 10 although the
    // chip is 5, so the total drops by 10.
    expectPress("column:1", 190, "Lower Limit is 10");

    click("ZoomOn");
    wait(1);
    const double enlarged = driver().find("spot:11")->area.width();
    // Selling also ends the enlarged view. The pause lets the board reach its new size before it
    // is measured.
    sendBets();
    wait(1);
    EXPECT_LT(driver().find("spot:11")->area.width(), enlarged);
}

TEST_F(NumberBoards, TheCountdownWarnsClosesWindowsAndSellsOnce) {
    open("TargetTimer");
    click("spot:7");
    click("info");
    // Stops with six seconds left, just before the close: the warnings have sounded, but nothing
    // is sold yet and the info window is still open.
    wait(84.5);
    EXPECT_EQ(text("countdown"), "00:00:06");
    EXPECT_EQ(timesPlayed("warning"), 10);
    EXPECT_TRUE(tickets().empty());
    wait(1.5);
    EXPECT_FALSE(shown("close") || enabled("exit") || shown("spot:7"));
    waitForNextRound();
    EXPECT_EQ(timesPlayed("last-seconds"), 5);
    // Long enough for further draws to pass. The stakes went with the first sale, so none of those
    // draws may sell them again.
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
    // A draw for a time other than the awaited one is shown and enters the strip, but it settles
    // no stake and leaves betting open.
    broadcast("120010", "0357");
    wait(1);
    EXPECT_EQ(text("result") + text("strip:0") + text("win:single"), "357357WIN:0");
    EXPECT_TRUE(enabled("clear"));

    click("clear");
    // A draw that cannot be read must still end the round. The strip keeps 357 at its head, since
    // nothing could be added.
    fixDraw("TRIPF", {"????"});
    sendBets();
    waitForNextRound();
    EXPECT_EQ(text("strip:0") + " " + text("countdown"), "357 00:01:28");

    // The house now skips the game's next draw.
    house()->books.table("TRIPF")->dr_type = '-';
    // Longer than a full countdown of 90 s, so the skipped draw is certain to fall within it. The
    // player must still be able to leave, and the countdown must start afresh at the next draw.
    wait(120);
    house()->books.table("TRIPF")->dr_type = 'F';
    EXPECT_TRUE(enabled("exit"));
    waitForNextRound();
    EXPECT_EQ(text("countdown"), "00:01:30");
}

TEST_F(NumberBoards, AnAnswerThatNeverComesDoesNotLockThePlayerIn) {
    open("DoubleJPSpin");
    // The house takes the sale but sends no answer, so the exit stays shut until the terminal
    // stops waiting, which it has done by 21 s.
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
    // Leaves at once, while the sale is under way. The round is still settled: 10000 less the
    // stake of 10 plus a win of 90 gives 10080.
    click("exit");
    wait(2);
    expectBalance("10080.00");
    // Uses enter and not open, which would reset the house's balance. The new visit must find no
    // stake, nothing to undo and no last bet.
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
    // A refused start must not leave the board locked, so an ordinary press still counts.
    expectPress("spot:7", 20);

    startAutoPlay("3");
    // The start button is hidden while auto play runs, so its return marks the end of the rounds.
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 3U);
    EXPECT_EQ(text("autoCount") + " " + text("totalBet"), "0 0.00");

    click("spot:7");
    startAutoPlay("5");
    // Set after the start, when the first of the five rounds has been sold. The second sale is the
    // one refused, which leaves four tickets in all and a count of 4.
    house()->game.refuseNextSale = -7;
    waitUntil([this] { return shown("autoStart"); });
    EXPECT_EQ(tickets().size(), 4U);
    EXPECT_EQ(text("autoCount"), "4");
}

TEST_F(NumberBoards, AutoPlayStoppedBeforeTheCloseSellsNothingMore) {
    open("JPSingleTargetTimer");
    click("spot:7");
    startAutoPlay("9");
    // While auto play runs the board takes no presses of the player's own.
    expectPress("spot:1", 10, "No More Bets Allowed");
    // One round has been sold, and the next is about to close with the countdown at 6. Stopping
    // here must keep that sale from going out.
    waitUntil([this] { return text("autoLeft") == "8" && text("countdown") == "6"; });
    click("autoStop");
    wait(30);
    EXPECT_EQ(tickets().size(), 1U);
    EXPECT_EQ(text("autoCount"), "8");
}

TEST_F(NumberBoards, DoubleUpNeedsOnlyWhatItAdds) {
    open("SingleTargetSpin", 130);
    click("chip:40");
    click("spot:2");
    fixDraw("SNGLO", {"0   "});
    sendBets();
    waitForNextRound();
    expectPress("lastBet", 40);
    // After the lost 40 the balance is 90, and the last bet leaves 50 of it free. Doubling adds
    // 40, which fits, though the full 80 would not.
    expectPress("doubleUp", 80);
    EXPECT_EQ(text("Balance"), "10.00");
    // A further doubling would also pass the limit of 100, but with 10 left it is the balance that
    // is named.
    expectPress("doubleUp", 80, "Low Balance");
}

TEST_F(NumberBoards, PlayNamesTheStakesOutsideTheLimits) {
    for (const auto& [button, shown] : {std::pair("TargetSpin", "Minimum BetLimit 30"),
                                        std::pair("SingleTargetSpin", "Minimum BetLimit 50")}) {
        open(button);
        click("chip:10");
        click("spot:1", 2);
        click("spot:6", 6);
        // Narrowed only now, because the presses would have been held to the new limits. With 30
        // to 50 in force, the 20 on spot 1 is too low and the 60 on spot 6 too high, and each
        // game's Play names a different one of the two.
        Globals::pays.limit.at(1).ld0[0] = "30";
        Globals::pays.limit.at(1).ld1[0] = "50";
        expectPress("play", 80, shown);
        EXPECT_TRUE(tickets().empty()) << button;
        click("exit");
    }
}

TEST_F(NumberBoards, SingleTargetLocksItsTimedBoardAfterARefusedPlayUntilTheDraw) {
    open("SingleTargetTimer");
    // Gives the terminal a Play button on a timed board, which this test needs in order to be
    // refused before the draw.
    Globals::login.UserType = 1;
    click("chip:10");
    click("spot:6", 6);
    Globals::pays.limit.at(1).ld1[0] = "50";
    expectPress("play", 60, "Minimum BetLimit 50");
    click("spot:2");
    EXPECT_EQ(text("totalBet") + " " + text("spot:2"), "60.00 ") << "the stakes stand, and the board is shut";
    EXPECT_FALSE(enabled("play") || enabled("clear") || enabled("undo"));
    waitForResult();
    // Throws away whatever message the round has left, so that the last press is checked against
    // its own message alone.
    takeMessage();
    waitForNextRound();
    EXPECT_TRUE(tickets().empty());
    click("chip:10");
    expectPress("spot:2", 10);
}

TEST_F(NumberBoards, AnEmptyPlayOnATimedBoardLocksItUntilTheDraw) {
    // On a terminal that is not a player's, which has Play on a timed board. The bet controller's
    // boards lock behind their mask.
    for (const auto& [button, spot, masked] :
         {std::tuple("FunSingleTimer", "spot:3", true), std::tuple("DoubleJPTimer", "spot:57", false)}) {
        enter(button);
        Globals::login.UserType = 1;
        // Gives the screen a moment to take up the changed user type before Play is looked for.
        wait(0.1);
        ASSERT_TRUE(enabled("play")) << button;
        click("play");
        EXPECT_EQ(shown("mask"), masked) << button;
        click(spot);
        EXPECT_EQ(text("totalBet"), "0.00") << button << ": the board is shut";
        waitForResult();
        EXPECT_EQ(shown("mask"), masked) << button;
        waitForNextRound();
        EXPECT_FALSE(shown("mask")) << button;
        click(spot);
        EXPECT_NE(text("totalBet"), "0.00") << button;
        EXPECT_TRUE(tickets().empty()) << button;
        // Starts the next game afresh, without the user type changed above.
        restart();
    }
}

TEST_F(NumberBoards, AnEmptyPlayOfTheBetControllerForgetsItsLastBet) {
    enter("FunSingleTimer");
    Globals::login.UserType = 1;
    wait(0.1);
    click("spot:3");
    click("play");
    waitForResult();
    waitForNextRound();
    EXPECT_TRUE(enabled("lastBet")) << "the stake just sold is the last bet";
    // Play on an empty board overwrites the remembered stakes with none, so lastBet has nothing
    // left to lay.
    click("play");
    waitForResult();
    waitForNextRound();
    EXPECT_FALSE(enabled("lastBet")) << "Play keeps the empty board as the last bet";
    click("lastBet");
    EXPECT_EQ(text("totalBet"), "0.00");
}

TEST_F(NumberBoards, ADoubleLeftBelowItsMinimumSaysSoWhenItLosesTheSelection) {
    open("TargetSpin");
    openBoard("double");
    expectPress("spot:03", 10, "Lower Limit is 10");
    expectPress("column:3", 30);
    click("chip:100");
    // Spot 13 holds 2 from the column, so 100 more is refused. It is still the selected spot
    // afterwards, with a stake below the minimum.
    expectPress("spot:13", 30, "You Reached to 100");
    expectPress("spot:13", 30, "You Reached to 100");
    // Choosing another chip ends the selection, and the 2 left on 13 brings the message. The next
    // chip finds nothing selected and stays silent.
    click("chip:50");
    EXPECT_EQ(takeMessage(), "Lower Limit is 10");
    click("chip:10");
    EXPECT_EQ(takeMessage(), "");
    click("exit");

    // The jackpot twin says nothing.
    open("TrippleJPSpin");
    openBoard("double");
    click("chip:10");
    expectPress("spot:13", 10);
    // Raised after the press, so the 10 on spot 13 is now below the minimum. In the game above
    // this would bring the message.
    for (std::string& minimum : Globals::pays.limit.at(1).ld0)
        minimum = "100";
    click("chip:50");
    EXPECT_EQ(takeMessage(), "");
}

TEST_F(NumberBoards, ADrawThatCanNoLongerBeSoldKeepsTheStakesUntilItHasBeenShown) {
    open("TargetTimer");
    expectPress("spot:7", 10, "Lower Limit is 10");
    // Moves the last moment for a sale into the past, so the stakes can no longer be sent. They
    // stay in view until the next round and are then remembered as the last bet, though no ticket
    // exists.
    Globals::clock.timeLastDraw = Globals::GetServerTime() - std::chrono::seconds(1);
    wait(0.2);
    EXPECT_EQ(takeMessage(), "Draw Time Over, Request Can't be send . . .");
    EXPECT_EQ(text("totalBet"), "10.00");
    EXPECT_FALSE(Globals::round.boolInteractable);
    waitForNextRound();
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_TRUE(enabled("lastBet"));
    EXPECT_TRUE(tickets().empty());
}

TEST_F(NumberBoards, BettingForTheNextDrawOpensWhileTheResultStillShows) {
    // Triple chance counts down at once; single target only when its round has ended.
    for (const auto& [button, code, countsDown] :
         {std::tuple("TargetTimer", "TRIPF", true), std::tuple("SingleTargetTimer", "SNGLF", false)}) {
        open(button);
        click("spot:7");
        fixDraw(code, {"0007"});
        sendBets();
        waitForResult();
        waitUntil([] { return Globals::round.boolInteractable; });
        EXPECT_TRUE(game().showing()) << button;
        EXPECT_EQ(text("countdown") != "00:00:00", countsDown) << button;
        if (!countsDown) // The triple boards stay shut until the show has ended.
            expectPress("spot:3", 20, "Lower Limit is 10"); // beside the sold 10
        waitForNextRound();
        // A stake laid while the result still shows does not survive the end of that round.
        EXPECT_EQ(text("totalBet"), "0.00") << "the round's clear takes it";
        EXPECT_NE(text("countdown"), "00:00:00");
        click("exit");
    }
}

TEST_F(NumberBoards, TheTripleBoardsCloseForTheShowAndStayClosedUntilTheirToggleIsPressed) {
    for (const char* button : {"TargetSpin", "TrippleJPSpin", "TargetTimer", "TrippleJPTimer"}) {
        SCOPED_TRACE(button);
        open(button);
        openBoard("double");
        click("spot:07");
        sendBets();
        waitForResult();
        // The toggle takes the press once the boards rest, but its board stays shut.
        EXPECT_FALSE(shown("spot:07"));
        EXPECT_TRUE(enabled("board:double"));
        openBoard("double");
        EXPECT_FALSE(shown("spot:07"));
        waitForNextRound();
        // Nothing opens a board again but its toggle: what lies under the boards stays in view.
        wait(1);
        EXPECT_FALSE(shown("spot:07") || shown("spot:7"));
        EXPECT_TRUE(enabled("board:double"));
        openBoard("double");
        // The board opens again with the sold stake cleared from it.
        EXPECT_EQ(text("spot:07"), "");
        click("exit");
    }
}

TEST_F(NumberBoards, ABoardSlidesInWithItsClickButOnTheClockOfThePointerGoingDown) {
    open("TargetSpin");
    openBoard("triple");
    const double openAt = driver().find("spot:000")->area.x();
    openBoard("triple");
    ASSERT_FALSE(shown("spot:000")) << "closed again";

    const QPoint toggle = driver().find("board:triple")->area.center().toPoint();
    // Presses on the toggle and lets go well away from it, which must not count as a click.
    driver().drag(toggle, {toggle.x(), 710});
    wait(0.5);
    EXPECT_FALSE(shown("spot:000")) << "a press that slides off switches nothing";

    // A slide takes 630 / 1500 s; the board has made the share of it that the press was held for.
    constexpr double held = 0.2, slide = 630.0 / 1500;
    driver().hold("board:triple", held);
    ASSERT_TRUE(shown("spot:000"));
    // The distance still to go, as a share of 630, taken from one. After 0.2 s of a 0.42 s slide
    // the share is about 0.48, with some 330 left.
    const double share = 1 - (driver().find("spot:000")->area.x() - openAt) / 630;
    EXPECT_NEAR(share, held / slide, 0.1);
    wait(slide - held);
    EXPECT_EQ(driver().find("spot:000")->area.x(), openAt) << "and arrives when it would have";
}

TEST_F(NumberBoards, SingleTargetsStripTakesOnlyARoundWithAStake) {
    // Its jackpot twin takes every round.
    for (const auto& [button, code, takesEveryRound] : {std::tuple("SingleTargetTimer", "SNGLF", false),
                                                        std::tuple("JPSingleTargetTimer", "SNJPF", true)}) {
        open(button);
        // The twin's entries go on with their multiplier.
        const auto digit = [this](const char* name) { return text(name).substr(0, 1); };
        const std::string before = digit("strip:0");
        // The two draws are used in turn: 3 for the round without a stake and 8 for the one with
        // it.
        fixDraw(code, {"3   "});
        fixDraw(code, {"8   "});
        sendBets();
        waitForResult();
        EXPECT_EQ(text("result"), "3") << button;
        waitForNextRound();
        EXPECT_EQ(digit("strip:0"), takesEveryRound ? "3" : before) << button;

        click("spot:7");
        sendBets();
        waitForResult();
        waitForNextRound();
        // The 3 that was held back is not lost. It enters together with the 8, which stands first
        // as the newer draw.
        EXPECT_EQ(digit("strip:0") + digit("strip:1"), "83") << button << ": the strip has caught up";
        click("exit");
    }
}

TEST_F(NumberBoards, DoubleUpDoublesUntilTheLastSecondsBeforeATimedDraw) {
    open("TargetTimer");
    click("spot:7");
    sendBets();
    waitForNextRound();
    click("lastBet");
    waitUntil([this] { return text("countdown") == "00:00:06"; });
    expectPress("doubleUp", 20);
    waitUntil([this] { return text("countdown") == "00:00:05"; });
    // Accepted, this would give 40, well within the limits, so only the nearness of the draw stops
    // it.
    click("doubleUp");
    EXPECT_EQ(text("totalBet"), "20.00");
}

TEST_F(NumberBoards, ADoubleChanceTicketHeadsEachKindOnceAndPutsThreeBetsToALine) {
    house()->game.login.status = 'R';
    open("DoubleJPSpin");
    for (const char* spot : {"spot:05", "spot:17", "spot:42", "spot:88", "spot:open-3", "spot:close-6"})
        click(spot);
    sendBets();
    waitForNextRound();
    const QByteArray ticket = driver().outside.printed.value(0);
    for (const char* heading : {"Pair :-   ", "Open :-   ", "Close :-   "})
        EXPECT_EQ(ticket.count(heading), 1) << heading;
    // Each comparison also proves that its right-hand text was printed, because indexOf gives -1
    // for a missing one. The fourth pair starts a new line, since a line holds three.
    EXPECT_LT(ticket.indexOf("Pair :-"), ticket.indexOf("05 *  10 | 17 *  10 | 42 *  10"));
    EXPECT_LT(ticket.indexOf("42 *  10"), ticket.indexOf("88 *  10 | "));
    EXPECT_LT(ticket.indexOf("88 *  10"), ticket.indexOf("Open :-"));
    EXPECT_LT(ticket.indexOf("Open :-"), ticket.indexOf(" 3 *  10 | "));
    EXPECT_LT(ticket.indexOf(" 3 *  10"), ticket.indexOf("Close :-"));
    EXPECT_LT(ticket.indexOf("Close :-"), ticket.indexOf(" 6 *  10 | "));
}

TEST_F(NumberBoards, AShorterPayoutSchemeLeavesTheOtherPaysAsTheyWere) {
    const auto pays = [this] {
        std::vector<double> pays;
        for (const QVariant& board : game().property("boards").toList())
            pays.push_back(board.toMap()["pay"].toDouble());
        return pays;
    };
    enter("TrippleJPSpin");
    const std::vector<double> jackpot = pays();
    click("exit");
    enter("TargetSpin");
    const std::vector<double> triple = pays();
    // The third pay must differ from zero, or a lost value could not be told from one left
    // standing below.
    EXPECT_GT(triple.at(2), 0);
    click("exit");

    house()->results.schemeRows = 2;
    enter("TrippleJPSpin");
    // With two rows in the scheme only the first two pays are replaced. The third is still the one
    // that the TargetSpin visit set.
    EXPECT_EQ(pays(), (std::vector{jackpot[0], jackpot[1], triple[2]}));
}

} // namespace
} // namespace vesk::test
