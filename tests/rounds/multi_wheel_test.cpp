/*
 * Tests the roulette games that spin three or eight wheels for one felt. A stake on the felt is
 * sold once for every wheel switched on, so expected totals are the felt times the number of
 * wheels, which is read from the first character of the button's name. Draws are fixed as one code
 * per wheel, and the tests follow them through show, tickets, history and balance. Other tests
 * cover the chosen cloth, which panels stay open when betting closes, and auto play. The last test
 * calls the functions that read the codes directly, without a terminal.
 */
#include "games/roulette/multi_wheel/wheel_codes.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <QRegularExpression>

namespace vesk::test {
namespace {

class MultiWheel : public RoundTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        enter(GetParam());
        click("chip:10");
    }

    // The names begin with the number of wheels, as in 8WheelRolletSpin, so a button added to the
    // suite must begin with a single digit too.
    int wheels() const { return GetParam()[0] - '0'; }

    /// Wheel A draws `first`, and each further wheel the next number. Returns them as `result` has them.
    std::string fixRun(int first) {
        std::vector<std::string> slnos;
        std::string numbers;
        for (int wheel = 0; wheel < wheels(); ++wheel) {
            slnos.push_back(roulette::wheelCode(wheel, first + wheel));
            numbers += (wheel > 0 ? "-" : "") + std::to_string(first + wheel);
        }
        fixDraw(Globals::currentGame().code(), slnos);
        return numbers;
    }

    void playRun(int first) {
        const std::string numbers = fixRun(first);
        sendBets();
        // The order of the waits matters: betting closes, the former result goes away, and then
        // the new one appears. Without the middle step the former result could be taken for the
        // new one.
        waitUntil([this] { return shown("mask"); });
        waitUntil([this] { return text("result").empty(); });
        waitUntil([this] { return shown("result") && !text("result").empty(); });
        EXPECT_EQ(text("result"), numbers);
        EXPECT_TRUE(enabled("exit")) << "a show does not lock the player in";
        waitForNextRound();
        wait(1.1);
    }
};

TEST_P(MultiWheel, WinsLosesAndIsRefused) {
    click("spot:6");
    click("spot:7");
    click("wheel:B");
    // Two stakes of 10 on each wheel but B: 140 with eight wheels, 40 with three.
    EXPECT_EQ(Globals::money.totalBet, 20 * (wheels() - 1));
    playRun(5);
    // The 6 came on the wheel that was off, the 7 on wheel C.
    const int afterWin = 10'000 - 20 * (wheels() - 1) + 360;
    expectBalance(std::to_string(afterWin) + ".00");
    // The lines run wheel by wheel and B has none: A-6, A-7, C-6, C-7. The last is stored as wheel
    // 2 and number 07.
    EXPECT_EQ(tickets()[0].lines[3].bet.numbers, std::vector<std::string>{"207 "});
    EXPECT_EQ(text("wheelCount") + " " + text("strip:2:0"), std::to_string(wheels()) + " 7");

    click("history");
    click("row:0:result");
    EXPECT_EQ(text("wheelResult:2"), "C-07");
    click("closeResult");
    click("close");

    click("lastBet");
    // The last bet returns on all wheels, B included. The numbers from 20 up contain neither 6 nor
    // 7, so 20 is lost for every wheel.
    playRun(20);
    const std::string afterLoss = std::to_string(afterWin - 20 * wheels()) + ".00";
    expectBalance(afterLoss);

    house()->game.refuseNextSale = -7;
    click("odd");
    // Odd covers eighteen numbers at 10 each, which makes 180 a wheel.
    EXPECT_EQ(Globals::money.totalBet, 180 * wheels());
    sendBets();
    wait(1.5);
    waitForNextRound();
    wait(1.1);
    expectBalance(afterLoss);
    click("spot:1");
    // The 1 is odd, so it would show 20 if the refused stakes still lay on the felt.
    EXPECT_EQ(text("spot:1"), "10");
}

TEST_P(MultiWheel, AWheelSellsTheFeltOnceMoreAndARefusedSaleKeepsTheWheelsChosen) {
    // This leaves one wheel on. Five stakes of 1000 then cost 5000, wheel B takes the other 5000,
    // and a third wheel finds nothing left.
    driver().key("Space");
    EXPECT_EQ(text("chip:1000") + " " + text("chip:100000"), "1000 100000") << "whole amounts, as the stakes";
    click("chip:1000");
    for (const char* spot : {"spot:1", "spot:2", "spot:3", "spot:4", "spot:5"})
        click(spot);
    click("wheel:B");
    EXPECT_EQ(takeMessage(), "") << "the balance shown has paid for the felt once already";
    EXPECT_EQ(text("totalBet") + " " + text("Balance"), "10000.00 0.00");
    click("wheel:C");
    EXPECT_EQ(takeMessage(), "Low Balance");

    house()->game.refuseNextSale = -7;
    sendBets();
    wait(2);
    EXPECT_TRUE(enabled("exit"));
    // The refusal clears the felt but leaves the two wheels as chosen.
    EXPECT_EQ(text("totalBet") + " " + text("wheelCount"), "0.00 2");
    if (Globals::currentGame().dr_type == Globals::DRTYPE_TIMER) {
        waitForNextRound();
        EXPECT_EQ(text("wheelCount"), std::to_string(wheels())) << "after the draw, every wheel plays again";
    }
}

// Both stand on the bar from the start; which of them takes a press follows the round.
TEST_P(MultiWheel, LastBetAndDoubleUpStayOnTheBarAndOnlyTheirPressesChange) {
    // Gives one word for each button in this order: "on" if it takes a press, "dim" if not.
    const auto bar = [this] { return looks({"lastBet", "doubleUp"}); };
    EXPECT_EQ(bar(), "dim dim") << "at the start";
    click("spot:6");
    EXPECT_EQ(bar(), "dim dim") << "no last bet yet";
    fixRun(1);
    sendBets();
    waitUntil([this] { return shown("mask"); });
    EXPECT_EQ(bar(), "dim dim") << "sold";
    waitForResult();
    waitForNextRound();
    wait(1.1);
    EXPECT_EQ(bar(), "on dim") << "the next round";
    click("lastBet");
    EXPECT_EQ(bar(), "dim on") << "the last bet lies on the felt again";
    click("doubleUp");
    EXPECT_EQ(text("spot:6"), "20");
    EXPECT_EQ(bar(), "dim on") << "doubled, it may double again";
    click("remove");
    EXPECT_EQ(bar(), "dim dim") << "remove mode";
    click("remove");
    click("clear");
    // Clearing the felt does not lose the last bet, which may be laid again.
    EXPECT_EQ(bar(), "on dim") << "cleared";
}

INSTANTIATE_TEST_SUITE_P(, MultiWheel,
                         testing::Values("8WheelRolletTimer", "8WheelRolletSpin", "3WheelRolletTimer",
                                         "3WheelRolletSpin"),
                         [](const auto& info) { return info.param; });

struct Cloth {
    std::string button;
    /// The cloth chosen on an earlier visit comes back.
    bool restored;
};

class Cloths : public RoundTest, public testing::WithParamInterface<Cloth> {};

TEST_P(Cloths, AreKeptAndComeBackWhereTheGameSaysSo) {
    enter(GetParam().button);
    EXPECT_EQ(text("backgrounds"), "0");
    click("background:2");
    click("exit");
    // Entering again is what matters here: the game either brings back cloth 2 or starts with
    // cloth 0.
    enter(GetParam().button);
    EXPECT_EQ(text("backgrounds"), GetParam().restored ? "2" : "0");
}

INSTANTIATE_TEST_SUITE_P(, Cloths,
                         testing::Values(Cloth{"8WheelRolletSpin", true}, Cloth{"3WheelRolletSpin", false},
                                         Cloth{"dravoniRouletteSpin", true}),
                         [](const auto& info) { return info.param.button; });

class MultiWheelShows : public RoundTest, public testing::WithParamInterface<std::string> {};

TEST_P(MultiWheelShows, AWinShowsInTheReadoutOnlyAndTheRulesCloseAsTheNextRoundOpens) {
    enter(GetParam());
    click("chip:10");
    click("spot:17");
    std::vector<std::string> slnos;
    // Every wheel draws the 17, so the bet wins whichever wheels are looked at.
    for (int wheel = 0; wheel < GetParam()[0] - '0'; ++wheel)
        slnos.push_back(roulette::wheelCode(wheel, 17));
    fixDraw(Globals::currentGame().code(), slnos);
    sendBets();
    waitForResult();
    click("info");
    click("tab:rules");
    EXPECT_TRUE(shown("tab:rules"));
    // Both are kept once seen, since a banner or an amount may be gone again by the time the show
    // ends.
    bool banner = false, won = false;
    const auto* screen = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    waitUntil([&] {
        banner = banner || shown("winBanner");
        won = won || text("totalWin") != "0.00";
        return !screen->showing();
    });
    EXPECT_FALSE(banner) << "no pop-up";
    EXPECT_TRUE(won);
    const QStringList heard = driver().outside.sounds;
    EXPECT_EQ(timesPlayed("win"), 0) << "the trophies come without a sound";
    EXPECT_EQ(heard.filter(QRegularExpression("^number-")), QStringList())
        << "nor does a result call its number";
    EXPECT_FALSE(shown("tab:rules")) << "the next round opens on the felt";
}

INSTANTIATE_TEST_SUITE_P(, MultiWheelShows, testing::Values("8WheelRolletSpin", "3WheelRolletSpin"),
                         [](const auto& info) { return info.param; });

// The close of betting shuts the history, but the rules may be read on, and opened, until the next round.
TEST_P(MultiWheelShows, TheRulesStayOpenThroughTheCloseOfBetting) {
    std::string timed = GetParam();
    // Turns 8WheelRolletSpin into 8WheelRolletTimer. A parameter without "Spin" in it would make
    // replace throw.
    timed.replace(timed.find("Spin"), 4, "Timer");
    enter(timed);
    click("chip:10");
    click("spot:17");
    click("info");
    click("tab:rules");
    waitUntil([this] { return shown("mask"); });
    EXPECT_TRUE(shown("tab:rules")) << "the close of betting leaves the rules open";
    EXPECT_FALSE(enabled("tab:history")) << "but shuts the history";
    click("close");
    EXPECT_FALSE(shown("tab:rules"));
    EXPECT_TRUE(enabled("info"));
    click("info");
    EXPECT_TRUE(shown("tab:rules")) << "and they open while betting is closed";
    waitForResult();
    waitForNextRound();
    wait(1.1);
    EXPECT_FALSE(shown("tab:rules")) << "the next round opens on the felt";

    click("history");
    // Play was never pressed: the close of betting sold the felt, and that ticket is the row seen
    // here.
    ASSERT_TRUE(shown("row:0:bet"));
    waitUntil([this] { return shown("mask"); });
    EXPECT_FALSE(shown("row:0:bet")) << "the history closes with betting";
}

TEST_P(MultiWheelShows, TheAutoPlayPanelHidesNothingOfTheWheelsWhileItRuns) {
    enter(GetParam());
    click("chip:10");
    click("spot:17");
    click("auto");
    driver().type("3");
    click("autoStart");
    int looks = 0;
    // The condition runs again and again during the wait, so the areas are compared at every look
    // and not just once.
    waitUntil([&] {
        if (shown("result") && shown("autoStop")) {
            ++looks;
            const QRectF wheels = driver().find("result")->area;
            for (const char* part : {"autoLeft", "autoStop", "autoClose"})
                EXPECT_FALSE(driver().find(part)->area.intersects(wheels)) << part << " at look " << looks;
        }
        return !shown("autoStop");
    });
    // Without this the test would pass even if the wheels and the running panel were never seen
    // together.
    EXPECT_GT(looks, 100);
}

using ThreeWheelPanel = RoundTest;

TEST_F(ThreeWheelPanel, SellsOnceAndKeepsTheWheelsAsChosenAtThePress) {
    enter("3WheelRolletSpin");
    click("spot:1");
    click("wheel:C");
    // The second press must not sell again, and Space must not change the wheels of a sale already
    // pressed. Stakes of 1 on A and B make the 2 points expected below.
    click("play", 2);
    driver().key("Space");
    EXPECT_TRUE(tickets().empty());
    wait(3);
    ASSERT_EQ(tickets().size(), 1u);
    EXPECT_EQ(tickets()[0].points(), 2);
    waitForNextRound();
    wait(1.1);
    driver().key("Space");
    click("wheel:A");
    EXPECT_EQ(text("wheelCount"), "1");
}

TEST(WheelCodes, ABadRecordOrAPendingDrawWinsNothing) {
    const wire::Draw draw{"120000", house::outcomeOf({"007 ", "199 ", "x"})};
    // The first record is wheel 0 with a 7. The second names 99, which no wheel has, the third
    // cannot be read and the fourth is absent, so those three give -1.
    EXPECT_EQ(roulette::wheelResults(draw, 4), (std::vector{7, -1, -1, -1}));

    // The strip puts each record on the wheel that it names, whatever the records' order.
    wire::Draw named{"120000", house::outcomeOf({"012 ", "005 ", "031 ", "020 "})};
    for (const auto& [record, wheel] : {std::pair{0, "2"}, {1, "1"}, {2, "9"}, {3, "x"}})
        named.details[record].res_no = wheel;
    // Record 1 names wheel 1 and brings the 5, record 0 names wheel 2 and brings the 12. The names
    // 9 and x fit none of the three wheels, so the third stays at -1.
    EXPECT_EQ(roulette::wheelResultsByName(named, 3), (std::vector{5, 12, -1}));

    // Both codes lie on wheel B, as the numbers 1 and 4. A 1 on wheel A therefore wins nothing
    // while B is still pending, and a 4 on B wins.
    const Globals::SoldBet split{.nbet = 5, .nballs = {101, 104}};
    EXPECT_EQ(roulette::wheelBetLine(split, {}).label, "B-1-4");
    EXPECT_FALSE(roulette::wheelBetLine(split, {}).won);
    EXPECT_FALSE(roulette::wheelBetLine(split, {1, -1}).won);
    EXPECT_TRUE(roulette::wheelBetLine(split, {9, 4}).won);
}

} // namespace
} // namespace vesk::test
