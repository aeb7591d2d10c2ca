/*
 * Plays the dice and Matka games through the terminal's controls, from whole rounds down to the
 * rules of their betting boards. A parameterised suite runs one script over both games, timed and
 * on demand, and the later suites look at a single board, its limits, or the show after a draw. A
 * round fixes its draw before the bets are sent, reads the result while it still stands, and
 * checks the balance once the next round has opened. Several tests rewrite the limits in the
 * shared globals after a stake is down, so that a stake already accepted falls under the minimum.
 */
#include "rounds/round_test.h"

#include "state/globals.h"
#include <numeric>

namespace vesk::test {
namespace {

// One game's script for the rounds below. The draws are written without the leading 0 that the
// house expects, which playOut adds.
struct Case {
    std::string button;
    std::string code;
    /// Ten points on `spot` win `win` on the result `winning`, and the ticket's detail says `detail`.
    std::string spot;
    std::string winning;
    int win;
    std::string detail;
    std::string losing;
    /// What stands there after a result that the game cannot have.
    std::string impossible;
    std::string blank;
};

class DiceAndMatka : public RoundTest, public testing::WithParamInterface<Case> {
protected:
    // Plays one round with the stakes already on the board. `standing` is what the screen must
    // read, which differs from `drawn` only for an impossible result. It is read before the next
    // round is awaited, while the result is still up.
    void playOut(const std::string& drawn, const std::string& standing) {
        fixDraw(GetParam().code, {"0" + drawn});
        sendBets();
        waitForResult();
        EXPECT_EQ(text("result"), standing);
        waitForNextRound();
    }
};

TEST_P(DiceAndMatka, PlaysRoundsWonLostUnreadableAndRefused) {
    const Case& game = GetParam();
    // `staked` is the total of all rounds so far, while the win counts once, as only the first
    // round wins. For the dice: 10000 - 10 + 30 = 10020 after the first round, then 10000 - 30 +
    // 30 = 10000 after the second.
    const auto money = [&](int staked) { return std::to_string(10'000 - staked + game.win) + ".00"; };
    enter(game.button);
    const bool timed = shown("countdown");

    click("chip:10");
    click(game.spot);
    playOut(game.winning, game.winning);
    expectBalance(money(10));
    EXPECT_EQ(timesPlayed("win"), 1);
    EXPECT_TRUE(text("strip:0").starts_with(game.winning));
    click("history");
    click("row:0:win");
    EXPECT_EQ(text("detail:0"), game.detail);
    click("closeDetail");
    click("close");

    // The last bet lays 10 and doubling makes it 20, which brings the total staked to 30.
    click("lastBet");
    click("doubleUp");
    playOut(game.losing, game.losing);
    expectBalance(money(30));

    click(game.spot);
    // What cannot be read stands as a dash in its place: no die shows 7 or 0, so "470" reads
    // "4--", and "x?z" has no digit at all and reads "---". The stake is lost and no win sounds.
    playOut(game.impossible, game.blank);
    expectBalance(money(40));
    EXPECT_EQ(timesPlayed("win"), 1);

    house()->game.refuseNextSale = -7;
    click(game.spot);
    sendBets();
    EXPECT_EQ(takeMessage(), " Player debit limit exceeding ");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(enabled("lastBet"), !timed) << "only a timed game waits for its draw";
    waitForNextRound();
    expectBalance(money(40));
    // Three rounds were sold; the refused bet left no ticket, and its stake came off the board.
    EXPECT_EQ(tickets().size(), 3U);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Case& game :
         {Case{"3Dice", "DICE", "spot:FOUR", "424", 30, "Four On Any Dice 10 : 30", "156", "470", "4--"},
          Case{"Matka", "MTKA", "spot:0", "000", 90, "0 10 : 90", "128", "x?z", "---"}}) {
        // Appends to a copy of the game, which yields four cases, such as "3DiceTimer" with DICEF
        // and "MatkaSpin" with MTKAO. The calls to std::pair turn the texts into pointers, so both
        // entries have one type despite their different lengths.
        for (const auto& [button, letter] : {std::pair("Timer", "F"), std::pair("Spin", "O")}) {
            all.push_back(game);
            all.back().button += button;
            all.back().code += letter;
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Games, DiceAndMatka, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.button; });

using MatkaShow = RoundTest;

TEST_F(MatkaShow, MarksTheStakesAsTheReelsStandAndTheChipsRestASecondWhereTheyLand) {
    enter("MatkaSpin");
    click("chip:10");
    click("spot:7");
    click("spot:2");
    fixDraw("MTKAO", {"0007"});
    click("play");
    waitForResult();
    ASSERT_EQ(text("result"), "007");
    // The sweep and the place of the balance are fetched once before the loop, as neither is
    // expected to change while the chips move.
    const QObject* sweep = driver().terminal().screens().controller()->property("sweep").value<QObject*>();
    const QRectF balance = driver().find("Balance")->area;

    constexpr double frame = 1.0 / 30;
    // The starting values fail by themselves: a chip that never fades leaves 1, and a banner that
    // never shows leaves -1, far from the expected second.
    double faintest = 1, bannerAt = -1, seconds = 0;
    bool lostChipStayed = true, restedOnTheBalance = false;
    for (; !Globals::round.boolInteractable && seconds < 10; seconds += frame) {
        faintest = std::min(faintest, sweep->property("fade").toDouble());
        if (bannerAt < 0 && shown("winBanner"))
            bannerAt = seconds;
        if (seconds < 2.3)
            lostChipStayed = lostChipStayed && shown("chips:2") && shown("spot:2") &&
                             driver().find("spot:2")->area.contains(driver().find("chips:2")->area.center());
        if (seconds > 3.5 && seconds < 4.3)
            restedOnTheBalance =
                shown("chips:7") && balance.contains(driver().find("chips:7")->area.center());
        wait(frame);
    }
    EXPECT_LT(faintest, 0.1) << "the won chip fades out and back";
    EXPECT_TRUE(lostChipStayed) << "the lost chip waits while the won one fades";
    EXPECT_TRUE(restedOnTheBalance);
    EXPECT_NEAR(bannerAt, 1, 0.1) << "four seconds after the reels began, over the marking";
    EXPECT_NEAR(seconds, 4.4, 0.1) << "the round ends with the chips' flight";
    waitForNextRound();
    // The digits of 007 add up to 7, so the ten points on 7 win 90 and those on 2 are lost: 10000
    // - 20 + 90 = 10070.
    expectBalance("10070.00");
}

using DiceHistory = RoundTest;

// A ticket's row shows its draw's dice as the tens, the units and then the hundreds, while the strip keeps
// the drawn order.
TEST_F(DiceHistory, ARowShowsTheTensTheUnitsAndThenTheHundreds) {
    enter("3DiceSpin");
    click("chip:10");
    // For 245 the row reads 4, 5, 2 and then the sum 11; for 613 it reads 1, 3, 6 and then 10.
    for (const auto& [drawn, row] : {std::pair("245", "452 11"), std::pair("613", "136 10")}) {
        click("spot:BIG");
        fixDraw("DICEO", {std::string("0") + drawn});
        sendBets();
        waitForNextRound();
        EXPECT_TRUE(text("strip:0").starts_with(drawn)) << text("strip:0");
        click("history");
        EXPECT_EQ(text("row:0:result:dice"), row);
        click("close");
    }
}

using DiceBoard = RoundTest;

TEST_F(DiceBoard, LastBetAndDoubleUpKeepToTheLimitAndTheBalance) {
    enter("3DiceSpin");
    click("chip:1000");
    // The first press lays 1000, which is the limit, and the second is refused.
    click("spot:4", 2);
    EXPECT_EQ(takeMessage(), " Your upper Limit is 1000");
    // One draw for each of the two rounds. Three sixes make 18, so the bets on the totals 4 to 8
    // lose.
    fixDraw("DICEO", {"0666"});
    fixDraw("DICEO", {"0666"});
    sendBets();
    waitForNextRound();

    click("lastBet");
    click("doubleUp");
    EXPECT_EQ(takeMessage(), " Your upper Limit is 1000 in Total");
    for (const char* total : {"5", "6", "7", "8"})
        click(std::string("spot:") + total);
    sendBets();
    waitForNextRound();
    // 10000 - 1000 - 5000, as the doubling was refused and the second round held five spots of
    // 1000.
    expectBalance("4000.00");

    click("lastBet");
    EXPECT_EQ(takeMessage(), "") << "the last bet does not ask the balance";
    // The last bet lays 5000 against a balance of 4000. The readout stops at 0.00 and does not go
    // below it.
    EXPECT_EQ(text("totalBet"), "5000.00");
    EXPECT_EQ(text("Balance"), "0.00");
}

TEST_F(DiceBoard, AStakeUnderItsMinimumAtPlayTakesTheWholeBetOff) {
    enter("3DiceSpin");
    click("chip:10");
    click("spot:FOUR");
    click("spot:BIG", 2);
    // Raised only now, since the board checks the minimum when a stake is laid too. The 20 on BIG
    // is still above 15, yet it goes with the 10 on FOUR.
    for (std::string& minimum : Globals::pays.limit.at(0).ld0)
        minimum = "15";
    click("play");
    EXPECT_EQ(takeMessage(), "Lower Limit for FOUR is 15");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(text("spot:BIG"), "");
    EXPECT_TRUE(tickets().empty());
}

TEST_F(DiceBoard, ASpotLeftUnderItsMinimumSaysSoWhenThePlayerPressesElsewhere) {
    for (const auto& [button, spot] :
         {std::pair("3DiceSpin", "spot:FOUR"), std::pair("BaccaratSpin", "spot:Tie")}) {
        SCOPED_TRACE(button);
        enter(button);
        click("chip:10");
        click(spot);
        const auto raiseMinimumTo = [](const char* minimum) {
            for (std::string& text : Globals::pays.limit.at(0).ld0)
                text = minimum;
        };
        raiseMinimumTo("15");
        // The spot holds 10, under the new minimum, but a press on the same spot does not leave
        // it. It only adds a chip, which makes 20.
        click(spot);
        EXPECT_EQ(takeMessage(), "") << "the spot keeps the selection";
        raiseMinimumTo("25");
        // Now 20 is under 25, and pressing the chip counts as leaving the spot. The message comes
        // once and the stake stays as it was.
        click("chip:10");
        EXPECT_EQ(takeMessage(), "Lower Limit is 25");
        click("chip:10");
        EXPECT_EQ(takeMessage(), "") << "it has lost the selection already";
        EXPECT_EQ(text(spot), "20");
        restart();
    }
}

TEST_F(DiceBoard, TheStakeReadoutFallsToNothingOnceTheDiceStand) {
    enter("3DiceTimer");
    fixDraw("DICEF", {"0424"});
    click("chip:10");
    click("spot:FOUR");
    sendBets();
    EXPECT_EQ(text("totalBet"), "10.00");
    waitForResult();
    // The readout and the chips are cleared at different moments: the total drops with the result,
    // the chip only with the sweep.
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(text("spot:FOUR"), "10") << "the chip stays until it is swept";
    waitForNextRound();
    expectBalance("10020.00");
}

using MatkaBoard = RoundTest;

TEST_F(MatkaBoard, RowsColumnsAndPanelsAreStakedWholeOrNotAtAll) {
    enter("MatkaSpin");
    click("board:single");
    click("chip:10");
    click("row:1");
    click("column:0");
    EXPECT_EQ(text("spot:137"), "20");
    // A row has ten spots and a column twelve: 100 + 120 = 220. The spot 137 lies in both and
    // holds 20.
    EXPECT_EQ(text("totalBet"), "220.00");

    click("chip:1000");
    // Ten stakes of 1000 would cost 10000, and only 9780 is left.
    click("row:0");
    EXPECT_EQ(takeMessage(), "Low balance") << "one such stake could be paid, but not ten";
    click("betAll");
    EXPECT_EQ(takeMessage(), "Low balance!");
    click("spot:129");
    click("chip:1");
    // The spot 129 already holds 1000, so one more point there would pass the limit, and the whole
    // row is refused. The total of 1220 further down shows that no other spot of the row took the
    // chip.
    click("row:0");
    EXPECT_EQ(takeMessage(), "Upper limit is : 1000in Metro_SP");
    click("remove");
    click("column:3");
    EXPECT_EQ(takeMessage(), "Can't delete all");
    EXPECT_EQ(text("totalBet"), "1220.00");

    // Refused presses leave nothing to undo. The two steps take back the 1000 on 129 and then the
    // column's 120, which leaves the row's 100.
    click("undo", 2);
    EXPECT_EQ(text("totalBet"), "100.00");
    click("board:double");
    click("betAll");
    EXPECT_EQ(text("totalBet"), "190.00");

    fixDraw("MTKAO", {"0139"});
    sendBets();
    click("spot:100");
    EXPECT_EQ(takeMessage(), "No more bets please! ");
    waitUntil([this] { return shown("winBanner"); });
    EXPECT_EQ(text("akda"), "3");
    waitForNextRound();
    // 139 lies in the row staked with 10 and brings 1500: 10000 - 190 + 1500 = 11310. Its digits
    // add up to 13, hence the akda of 3.
    expectBalance("11310.00");
}

// The first spot of a row or a column decides what each of its spots takes: a spot that holds the
// minimum already lets the chip through for all of them.
TEST_F(MatkaBoard, ARowOrAColumnTakesItsAmountFromItsFirstSpot) {
    enter("MatkaSpin", 3);
    click("board:single");
    click("chip:10");
    click("spot:128");
    EXPECT_EQ(takeMessage(), "Lower Limit is 50");
    click("row:0");
    EXPECT_EQ(takeMessage(), "");
    // The refused chip of 10 still left the minimum of 50 on 128. With the row's chip it holds 60,
    // and the other nine spots take 10 each, under the minimum: 60 + 90 = 150.
    EXPECT_EQ(text("spot:128") + " " + text("spot:129"), "60 10");
    EXPECT_EQ(text("totalBet"), "150.00");

    click("column:0");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(text("spot:128") + " " + text("spot:137") + " " + text("spot:678"), "70 10 10");
    // The first spot, 245, holds 10 from the column, and a chip of 10 would only make 20. The
    // row's amount becomes the minimum itself, added to what is there: 10 + 50 = 60 on 245, and 50
    // on the empty 237.
    click("row:4");
    EXPECT_EQ(takeMessage(), "Lower Limit is 50") << "245 holds only 10";
    EXPECT_EQ(text("spot:245") + " " + text("spot:237"), "60 50");
}

// Taking the board's last stake off with the secondary press changes the stake alone: Matka leaves Clear
// and its delete toggle as they were, and Clear then puts them away. Other boards put them away at once.
class EmptiedBySecondary : public RoundTest,
                           public testing::WithParamInterface<std::tuple<std::string, std::string, bool>> {};

TEST_P(EmptiedBySecondary, ClearAndRemoveStayOnlyWhereTheGameLeavesThem) {
    const auto& [button, spot, stay] = GetParam();
    enter(button);
    click("chip:10");
    click(spot);
    ASSERT_TRUE(enabled("clear") && enabled("remove"));
    rclick(spot);
    ASSERT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(enabled("clear"), stay);
    EXPECT_EQ(enabled("remove"), stay);
    EXPECT_FALSE(enabled("play"));
    if (!stay)
        return;
    // The toggle must really work on the empty board, not just look enabled, so a press in delete
    // mode has to answer. The second press of it leaves delete mode again before Clear.
    click("remove");
    click(spot);
    EXPECT_EQ(takeMessage(), "Nothing to delete");
    click("remove");
    click("clear");
    EXPECT_FALSE(enabled("clear") || enabled("remove")) << "the clear of an empty board";

    // A stake after the secondary press, and its delete.
    click(spot);
    rclick(spot);
    click(spot);
    click("remove");
    click(spot);
    ASSERT_EQ(text("totalBet"), "0.00");
    EXPECT_FALSE(enabled("clear") || enabled("remove")) << "the delete of the last stake";
}

INSTANTIATE_TEST_SUITE_P(, EmptiedBySecondary,
                         testing::Values(std::tuple{"MatkaSpin", "spot:1", true},
                                         std::tuple{"3DiceSpin", "spot:FOUR", false}),
                         [](const auto& info) { return std::get<0>(info.param); });

TEST_F(MatkaBoard, DoubleUpNeedsTheLastBetOnTheBoard) {
    enter("MatkaSpin");
    click("spot:1");
    click("spot:2");
    sendBets();
    waitForNextRound();

    click("lastBet");
    // The last bet is 1 on each of two spots. With one taken off, doubling makes the remaining 1
    // into 2, and undo goes back to 1.
    rclick("spot:1");
    click("doubleUp");
    click("undo");
    EXPECT_EQ(text("totalBet"), "1.00") << "undo takes off only what was doubled";
    click("spot:5");
    // Takes away the last spot that came from the last bet. The stake on 5 is a new one, so there
    // is nothing left that may be doubled.
    rclick("spot:2");
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "Place last bet to double it!");
    EXPECT_TRUE(enabled("lastBet"));
}

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

TEST_F(MatkaBoard, APanelMayTakeAllTheBalanceShown) {
    options.house.balance = 100;
    enter("MatkaSpin");
    click("chip:25");
    click("spot:1", 2);
    click("chip:5");
    click("betAll");
    EXPECT_EQ(takeMessage(), "");
    // 50 on one spot and 5 on each of the panel's ten spots come to exactly 100: the whole balance
    // may be staked, down to nothing.
    EXPECT_EQ(text("totalBet"), "100.00");
    EXPECT_EQ(text("spot:1"), "55");
}

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

TEST_F(MatkaBoard, EachWinningStakeSoundsAndTheLimitsReadAsTheGameWritesThem) {
    enter("MatkaSpin");
    EXPECT_EQ(text("limits"), "Akada Min : 1\tMax : 1000");
    click("spot:0");
    click("board:triple");
    EXPECT_EQ(text("limits"), "Tripple Min : 1\tMax : 1000");
    click("spot:000");
    click("board:single");
    EXPECT_EQ(text("limits"), "Min :\n1\nMax : 1000");

    fixDraw("MTKAO", {"0000"});
    sendBets();
    waitForNextRound();
    // The draw 000 wins both on the triple 000 and on 0, the last digit of its sum, and the sound
    // plays for each. It also shows that stakes survive a change of board.
    EXPECT_EQ(timesPlayed("win"), 2);
}

TEST_F(MatkaBoard, TheBannersOneLightGoesOnceOverEveryStar) {
    enter("MatkaSpin");
    click("chip:10");
    click("spot:0");
    fixDraw("MTKAO", {"0000"});
    sendBets();
    waitUntil([this] { return shown("winAmount"); }, 60);
    EXPECT_EQ(text("winAmount"), "90.00");
    std::vector<int> order;
    // Looks every 0.05 seconds and notes a star only when the light has moved. A star counts as
    // lit when it is enabled. The 4.5 seconds outlast one pass, so a second pass would add star 0
    // again after star 31 and fail the comparison.
    for (double waited = 0; waited < 4.5; waited += 0.05) {
        std::vector<int> lit;
        for (int star = 0; star < 32; ++star)
            if (shown("star:" + std::to_string(star)) && enabled("star:" + std::to_string(star)))
                lit.push_back(star);
        ASSERT_LE(lit.size(), 1U) << "one light";
        if (!lit.empty() && (order.empty() || order.back() != lit[0]))
            order.push_back(lit[0]);
        wait(0.05);
    }
    std::vector<int> everyStar(32);
    std::iota(everyStar.begin(), everyStar.end(), 0);
    EXPECT_EQ(order, everyStar) << "in turn, once";
}

} // namespace
} // namespace vesk::test
