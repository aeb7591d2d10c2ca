/*
 * Plays the derby through the terminal's own controls and reads the outcome off the screen, the
 * balance and the house's tickets. A round goes in a set order: enter the game, fix the draw, lay
 * bets, send them, wait for the result, then wait for the next round. A fixed draw is a leading 0
 * and three digits, and the horse shown is the digit plus one, with Z for the tenth: "0093" reads
 * 1Z4 and "0567" reads 678. Tests about timing look at the race object behind the screen instead,
 * through the controller's properties.
 */
#include "games/derby/race/race.h"
#include "games/derby/race/track.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <map>

namespace vesk::test {
namespace {

class Derby : public RoundTest {
protected:
    // Lays one bet per call: the toggles are pressed together as a single pick, and only then does
    // the cart take it. Two picks therefore need two calls.
    void add(const std::vector<std::string>& toggles) {
        for (const std::string& toggle : toggles)
            click("spot:" + toggle);
        click("addToCart");
    }
    /// A race runs, or its podium stands.
    bool showing() {
        // Needs a game on the screen, since the cast gives null for a controller of another type
        // and the result is used at once.
        return qobject_cast<GameScreen*>(driver().terminal().screens().controller())->showing();
    }
};

// The parameter is the end of the menu button's name, so the same rounds run once in "DerbyTimer"
// and once in "DerbySpin".
class DerbyRounds : public Derby, public testing::WithParamInterface<std::string> {};

TEST_F(Derby, EachPayRowNamesTheKindOfBetThatItPays) {
    enter("DerbySpin");
    click("info");
    std::map<std::string, std::string> pays;
    const std::vector<std::string> kinds{"Sequence",        "Box",           "Front Pair",
                                         "Back Pair",       "Split Pair",    "First Position",
                                         "Second Position", "Third Position"};
    // The rows on the screen count from 1 and the list of names from 0, hence the shift.
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        const std::string cell = "pay:" + std::to_string(row + 1);
        EXPECT_EQ(text(cell + ":0"), kinds[row]) << "the scheme's row " << row;
        // Keyed by the name read from the screen, not the expected one. A misnamed row then leaves
        // an empty text under the right name, and the payout check below fails as well.
        pays[text(cell + ":0")] = text(cell + ":1");
    }
    click("close");

    // The result 1, Z, 4, and a winning bet of each kind of the main scheme.
    const std::pair<std::vector<std::string>, std::string> bets[] = {
        {{"first-1"}, "First Position"},
        {{"second-Z"}, "Second Position"},
        {{"third-4"}, "Third Position"},
        {{"first-1", "second-Z"}, "Front Pair"},
        {{"second-Z", "third-4"}, "Back Pair"},
        {{"first-1", "third-4"}, "Split Pair"},
        {{"first-1", "second-Z", "third-4"}, "Sequence"}};
    for (const auto& [toggles, kind] : bets) {
        // Fixed again for every bet, as each bet is sent and raced in a round of its own. The
        // amount expected is the one the info table showed for that kind, so the table and the
        // payout are held to each other.
        fixDraw("DRBYO", {"0093"});
        for (const std::string& toggle : toggles)
            click("spot:" + toggle);
        EXPECT_EQ(text("playOption"), kind);
        click("addToCart");
        sendBets();
        waitForResult();
        EXPECT_EQ(text("raceWin"), "You win " + pays[kind] + ".00") << kind;
        waitForNextRound();
    }
}

TEST_P(DerbyRounds, PlaysARaceWonOneLostAndOneRefused) {
    enter("Derby" + GetParam());
    // The countdown on the screen tells the two games apart. It picks the draw code to fix and,
    // after the refused sale, whether the bet buttons are free at once.
    const bool timed = shown("countdown");
    const std::string code = timed ? "DRBYF" : "DRBYO";

    fixDraw(code, {"0093"});
    add({"first-1"});
    add({"third-4", "second-Z"});
    // The same pair as the bet before, picked in the other order. Both must end as one line of
    // quantity 2, which the "-Z4 2" in the win's detail confirms; the lost bet on second-1 has no
    // line there.
    add({"second-Z", "third-4"});
    add({"second-1"});
    EXPECT_EQ(text("totalQuantity"), "4");
    sendBets();
    EXPECT_FALSE(shown("addToCart") && enabled("addToCart"));
    waitForResult();
    EXPECT_EQ(text("result"), "1Z4");
    EXPECT_EQ(text("raceWin"), "You win 171.00");
    waitForNextRound();
    // 10000 less four tickets at 1 each, plus the 171 won.
    expectBalance("10167.00");
    EXPECT_EQ(text("strip:0"), "1Z4");

    click("history");
    click("row:0:win");
    EXPECT_EQ(text("detail:1"), "-Z4 2");
    EXPECT_FALSE(shown("detail:2"));
    click("closeDetail");
    click("close");

    fixDraw(code, {"0567"});
    // A horse left half picked. The last bet must drop it, so the option reads "Pick horses" again
    // and no stray ticket joins the four.
    click("spot:first-9");
    click("lastBet");
    EXPECT_EQ(text("playOption"), "Pick horses");
    click("doubleUp");
    sendBets();
    waitForResult();
    EXPECT_EQ(text("result"), "678");
    waitForNextRound();
    // The four tickets of the last bet doubled make eight, and 678 pays none of them: 10167 - 8 =
    // 10159.
    expectBalance("10159.00");

    house()->game.refuseNextSale = -7;
    add({"first-2"});
    sendBets();
    EXPECT_EQ(takeMessage(), " Player debit limit exceeding ");
    EXPECT_EQ(enabled("clear"), !timed) << "only a timed game waits for its race";
    waitForNextRound();
    click("clear");
    expectBalance("10159.00");
    // Two sales went through; the refused one leaves neither a ticket nor a change in the balance.
    EXPECT_EQ(tickets().size(), 2U);
    click("exit");
    EXPECT_TRUE(shown("scan"));
}

// The suite has no prefix, and the lambda makes the parameter itself the end of the test's name.
INSTANTIATE_TEST_SUITE_P(, DerbyRounds, testing::Values("Timer", "Spin"),
                         [](const auto& info) { return info.param; });

TEST_F(Derby, TheReplayRunsUntilEveryHorseIsHomeAndThePanelComesFiveSecondsLater) {
    enter("DerbySpin");
    fixDraw("DRBYO", {"0567"});
    add({"first-6"});
    sendBets();
    const auto* race =
        qobject_cast<Race*>(driver().terminal().screens().controller()->property("race").value<QObject*>());
    waitUntil([&] { return race->property("phase").toString() == "replay"; }, 120);
    const auto allHome = [race] {
        return std::ranges::all_of(race->now().distances,
                                   [](double covered) { return covered >= derby::track::finish; });
    };
    // Without this the test could pass on a replay that started with the horses already home, and
    // the five seconds would measure nothing.
    EXPECT_FALSE(allHome()) << "the replay begins before the line";
    constexpr double frame = 1.0 / 30;
    double seconds = 0;
    std::optional<double> home;
    // Steps one frame at a time and notes the first frame in which all horses have reached the
    // finish. The 120 seconds only stop a replay that never ends. The tolerance of 0.1 below is
    // three such frames.
    for (; !shown("result") && seconds < 120; seconds += frame) {
        if (!home && allHome())
            home = seconds;
        wait(frame);
    }
    ASSERT_TRUE(home) << "the panel came up while horses were short of the line";
    EXPECT_NEAR(seconds - *home, 5, 0.1) << "half a second of the replay's time";
    EXPECT_EQ(text("result"), "678");
    waitForNextRound();
}

TEST_F(Derby, TheLastBetAndItsDoublingCostWhatTheTicketsCost) {
    options.house.price = 2;
    enter("DerbySpin");
    fixDraw("DRBYO", {"0567"});
    add({"first-1"});
    sendBets();
    waitForNextRound();
    house()->game.pushLimit(player, 7);
    wait(1);
    click("lastBet");
    EXPECT_EQ(text("totalQuantity") + " " + text("Balance"), "1 3.00");
    click("doubleUp");
    // A ticket costs 2 here, so doubling one takes the balance from 3.00 to 1.00. Doubling again
    // would need 4.00 for two more tickets, so it is refused and the quantity stays 2.
    EXPECT_EQ(text("totalQuantity") + " " + text("Balance"), "2 1.00");
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "Low Balance");
    EXPECT_EQ(text("totalQuantity"), "2");

    // Play with nothing to send forgets the last bet.
    click("clear");
    click("play");
    EXPECT_EQ(tickets().size(), 1U);
    click("lastBet");
    EXPECT_EQ(takeMessage(), "No last bet available");
    EXPECT_EQ(text("totalQuantity"), "0");
}

// The last bet takes presses once a race has been watched in this run and the day has a result, in a new
// visit too, which has no last bet to lay.
TEST_F(Derby, AfterARaceOfTheRunANewVisitOffersTheLastBetAndSaysItHasNone) {
    enter("DerbyTimer");
    EXPECT_FALSE(enabled("lastBet")) << "no race has been watched";
    fixDraw("DRBYF", {"0567"});
    add({"first-6"});
    sendBets();
    waitForResult();
    waitForNextRound();
    EXPECT_TRUE(enabled("lastBet"));

    click("exit");
    enter("DerbyTimer");
    EXPECT_TRUE(enabled("lastBet"));
    click("lastBet");
    EXPECT_EQ(takeMessage(), "No last bet available");
    EXPECT_EQ(text("totalQuantity"), "0");

    // Without the day's results, which a game on demand does not fetch, it takes no press.
    click("exit");
    enter("DerbySpin");
    EXPECT_FALSE(enabled("lastBet"));
}

// A broadcast of the awaited draw that comes while a race runs is raced, once, after it.
TEST_F(Derby, ADrawThatComesDuringARaceIsRacedOnceTheBettingScreenIsBack) {
    enter("DerbySpin");
    fixDraw("DRBYO", {"0567"});
    add({"first-6"});
    sendBets();
    const auto phase = [this] {
        const QObject* race = driver().terminal().screens().controller()->property("race").value<QObject*>();
        return race->property("phase").toString().toStdString();
    };
    // The broadcast has to arrive while the race runs, so the test first sees the race begin and
    // lets it go on for two seconds.
    waitUntil([&] { return phase() == "race"; });
    wait(2);
    house()->game.repeatLastBroadcast("DRBYO");
    waitUntil([&] { return phase() == "podium"; });
    // Raced again, in the frame after the round's end.
    waitUntil([&] { return phase() == "race"; }, 10);
    waitForResult();
    EXPECT_EQ(text("result"), "678");
    waitForNextRound();
    // Gives a third race time to start; checked at once, its absence would prove little.
    wait(1);
    EXPECT_FALSE(showing()) << "only once";
    EXPECT_TRUE(enabled("addToCart"));
}

// The close of betting leaves the advanced-game window open, though its groups no longer take a press, and
// the race takes it away.
TEST_F(Derby, TheAdvancedGameWindowStaysOpenUntilTheRace) {
    enter("DerbyTimer");
    click("advancedGame");
    ASSERT_TRUE(enabled("group:next"));
    waitUntil([] { return !Globals::round.boolInteractable; });
    wait(0.5);
    EXPECT_TRUE(shown("group:next"));
    EXPECT_FALSE(enabled("group:next"));
    waitUntil([this] { return showing(); });
    wait(0.5);
    EXPECT_FALSE(shown("group:next"));
}

// The grids' own group keys act in either group, as the grids' group buttons do: AltGr+N in the box grid
// goes to the first pair grid and takes the box's tickets with it, while AltGr+B there changes nothing.
TEST_F(Derby, TheGroupKeysActInTheGridsAsTheirButtonsDo) {
    enter("DerbySpin");
    driver().key("Alt+B");
    wait(0.1);
    click("spot:128");
    driver().type("2");
    ASSERT_EQ(text("totalQuantity"), "2");
    driver().key("Alt+B");
    wait(0.1);
    EXPECT_EQ(text("totalQuantity") + " " + text("spot:128"), "2 2") << "in the box group already";
    driver().key("Alt+N");
    wait(0.1);
    EXPECT_TRUE(shown("spot:12-")) << "the first pair grid";
    EXPECT_EQ(text("totalQuantity"), "0");
}

TEST_F(Derby, TheCountdownIsBlackUntilItsLastFifteenSeconds) {
    enter("DerbyTimer");
    const auto colour = [this] {
        QObject* countdown =
            driver().terminal().screens().controller()->property("countdown").value<QObject*>();
        return countdown->property("color").value<QColor>();
    };
    // The times must fall in this order, as the countdown passes each once on its way down. Only
    // these three moments are sampled, so the test does not fix where between 15 and 5 seconds the
    // yellow turns red.
    for (const auto& [left, expected] : {std::pair{"00:01:10", QColor(Qt::black)},
                                         {"00:00:15", QColor(255, 235, 4)},
                                         {"00:00:05", QColor(Qt::red)}}) {
        waitUntil([&] { return text("countdown") == left; });
        EXPECT_EQ(colour(), expected) << left;
    }
}

TEST_F(Derby, GridsAreFilledByKeysAndSoldWhenTheRaceCannotBeRun) {
    enter("DerbySpin");
    add({"first-1"});
    driver().key("Alt+N");
    wait(0.1);
    EXPECT_EQ(text("totalQuantity"), "0");
    click("spot:12-");
    // A field holds two digits: "10" fills 12-, and the 5 lands in 13-. Down then leads from 13-
    // to 23-, so the grid holds 10 + 5 + 2 = 17.
    driver().type("105");
    driver().key("Down");
    driver().type("2");
    EXPECT_EQ(text("spot:13-"), "5") << "a full field passes the focus on";
    EXPECT_EQ(text("spot:23-"), "2");

    driver().key("PgDown");
    wait(0.1);
    click("luckyPick:3");
    EXPECT_EQ(takeMessage(), "Please enter the QUANTITY!");
    click("quantity");
    driver().type("2");
    click("luckyPick:10");
    // The second lucky pick replaces the first: 17 + 3 x 2 = 23, where adding both would give 43.
    click("luckyPick:3");
    EXPECT_EQ(text("totalQuantity"), "23");

    // Three equal digits name one horse for all three places, so no race can be shown. The betting
    // screen must come back by itself, and the 23 tickets stay paid for: 10000 - 23 = 9977.
    fixDraw("DRBYO", {"0777"});
    sendBets();
    waitUntil([this] { return shown("addToCart") && enabled("addToCart"); }, 20);
    expectBalance("9977.00");
}

} // namespace
} // namespace vesk::test
