#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <map>
#include <optional>
#include <set>

namespace vesk::test {
namespace {

struct AutoPlayCase {
    std::string button;
    std::vector<std::string> presses;
    /// The panel closes once the rounds are played, or stays open with the rounds field showing 0.
    bool closesAtTheEnd;
    /// Seconds from the last bet laid again to the next round's sale.
    double pause = 0;
};

void PrintTo(const AutoPlayCase& game, std::ostream* out) {
    *out << game.button;
}

class AutoPlayCount : public RoundTest, public testing::WithParamInterface<AutoPlayCase> {
protected:
    const GameScreen* screen() {
        return qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    }
    bool running() { return screen()->property("autoPlay").value<QObject*>()->property("running").toBool(); }
    void start(const char* rounds) {
        enter(GetParam().button);
        wait(0.2);
        if (shown("sidePage"))
            click("sidePage");
        for (const std::string& press : GetParam().presses)
            click(press);
        click("auto");
        click("autoCount");
        driver().type(rounds);
        click("autoStart");
    }
};

// The count of rounds left takes in the round in progress: it goes down only once that round has been
// cleared away, before the stakes go back for the next one.
TEST_P(AutoPlayCount, ReadsTheRoundsLeftWithTheOneInProgress) {
    start("3");
    EXPECT_EQ(text("autoLeft"), "3");
    // What the panel reads during each round's show, by the tickets sold so far.
    std::map<std::size_t, std::set<std::string>> during;
    waitUntil([&] {
        if (screen()->showing() && shown("autoLeft"))
            during[tickets().size()].insert(text("autoLeft"));
        return !shown("autoStop");
    });
    EXPECT_EQ(during, (std::map<std::size_t, std::set<std::string>>{{1, {"3"}}, {2, {"2"}}, {3, {"1"}}}));
    EXPECT_EQ(tickets().size(), 3U);
    wait(0.1);
    EXPECT_FALSE(shown("autoLeft"));
    if (GetParam().closesAtTheEnd)
        EXPECT_FALSE(shown("autoCount"));
    else
        EXPECT_EQ(text("autoCount"), "0");
}

// A stop in the second round lets that round play to its end. The count stands as it was until then, and
// Start comes back but waits; or the window closes at once.
TEST_P(AutoPlayCount, AStopLetsTheRoundInProgressEndAndKeepsItsCount) {
    start("4");
    waitUntil(
        [&] { return tickets().size() == 2 && screen()->showing() && !Globals::round.boolInteractable; });
    click("autoStop");
    if (GetParam().closesAtTheEnd) {
        EXPECT_FALSE(shown("autoLeft") || shown("autoStart") || shown("autoStop"));
    } else {
        EXPECT_EQ(text("autoLeft"), "3");
        EXPECT_TRUE(shown("autoStart") && !enabled("autoStart") && !shown("autoStop"));
    }
    EXPECT_TRUE(running());
    waitUntil([&] { return !running(); });
    wait(0.1);
    EXPECT_EQ(tickets().size(), 2U);
    if (!GetParam().closesAtTheEnd) {
        EXPECT_EQ(text("autoCount"), "3") << "the rounds not played, the stopped one among them";
    }
}

INSTANTIATE_TEST_SUITE_P(, AutoPlayCount,
                         testing::Values(AutoPlayCase{"3WheelRolletSpin", {"chip:10", "spot:17"}, true},
                                         AutoPlayCase{"FunSingleSpin", {"chip:10", "spot:4"}, true},
                                         AutoPlayCase{"RouletteSpin", {"chip:10", "spot:17"}, false},
                                         AutoPlayCase{"JPSingleTargetTimer", {"spot:7"}, false},
                                         AutoPlayCase{"MatkaSpin", {"chip:10", "spot:7"}, false},
                                         AutoPlayCase{"3DiceSpin", {"chip:10", "spot:FOUR"}, false}),
                         [](const auto& info) { return info.param.button; });

// Matka lets the last bet stand for two seconds before it plays the next round; the others play it at once.
class AutoPlayPause : public AutoPlayCount {};

TEST_P(AutoPlayPause, ThePauseBetweenTheLastBetAndTheNextSaleIsTheGames) {
    start("2");
    waitUntil([&] {
        return tickets().size() == 1 && Globals::round.boolInteractable && text("totalBet") == "0.00";
    });
    std::optional<double> laidAt, soldAt;
    for (double at = 0; !soldAt && at < 10; at += 0.1) {
        wait(0.1);
        if (!laidAt && text("totalBet") != "0.00")
            laidAt = at;
        if (laidAt && !Globals::round.boolInteractable)
            soldAt = at;
    }
    ASSERT_TRUE(laidAt && soldAt);
    EXPECT_NEAR(*soldAt - *laidAt, GetParam().pause, 0.15);
    waitUntil([&] { return !running(); });
    EXPECT_EQ(tickets().size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(, AutoPlayPause,
                         testing::Values(AutoPlayCase{"MatkaSpin", {"chip:10", "spot:7"}, false, 2},
                                         AutoPlayCase{"3DiceSpin", {"chip:10", "spot:FOUR"}, false, 0}),
                         [](const auto& info) { return info.param.button; });

struct WindowCase {
    std::string button;
    std::vector<std::string> stake;
    /// The history, the information and Play take presses while the auto-play window stands.
    bool open;
};

void PrintTo(const WindowCase& game, std::ostream* out) {
    *out << game.button;
}

class AutoPlayWindow : public RoundTest, public testing::WithParamInterface<WindowCase> {
protected:
    void stake() {
        for (const std::string& press : GetParam().stake)
            click(press);
        wait(0.1);
    }
};

// A game on demand, and the scratch card, shut the history, the information and Play while the auto-play
// window stands; a timed game and the live table leave them to the player, also once auto play runs.
TEST_P(AutoPlayWindow, ShutsTheHistoryOnlyOfGamesOnDemand) {
    const WindowCase& game = GetParam();
    enter(game.button);
    wait(0.2);
    stake();
    click("auto");
    ASSERT_TRUE(shown("autoCount"));

    EXPECT_EQ(enabled("history"), game.open);
    click("history");
    EXPECT_EQ(takeMessage().empty(), !game.open) << "a history without rows says so when it takes the press";
    EXPECT_EQ(enabled("info"), game.open);
    click("info");
    EXPECT_EQ(shown("close"), game.open) << "the information window";
    if (shown("close"))
        click("close");
    if (shown("play")) {
        EXPECT_EQ(enabled("play"), game.open);
        click("play");
        wait(0.2);
        takeMessage();
        EXPECT_EQ(tickets().size(), game.open ? 1U : 0U) << "Play sells";
    }
    if (!tickets().empty()) {
        EXPECT_FALSE(shown("autoCount")) << "the player's own sale sends the window away";
        waitForNextRound();
        waitUntil([this] { return enabled("auto"); });
        stake();
        click("auto");
    }

    click("autoCount");
    driver().type("2");
    click("autoStart");
    ASSERT_TRUE(shown("autoStop"));
    EXPECT_EQ(enabled("history"), game.open) << "while auto play runs";
    click("autoStop");
}

INSTANTIATE_TEST_SUITE_P(
    , AutoPlayWindow,
    testing::Values(WindowCase{"RouletteTable", {"sidePage", "chip:10", "spot:17"}, true},
                    WindowCase{"TargetTimer", {"chip:10", "spot:7"}, true},
                    WindowCase{"AndarBaharTimer", {"chip:10", "spot:Andar"}, true},
                    WindowCase{"RouletteSpin", {"sidePage", "chip:10", "spot:17"}, false},
                    WindowCase{"KenoSpin", {"spot:3", "addToCart"}, false}, WindowCase{"Scratch", {}, false}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test
