#include "games/roulette/felt.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPolygonF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <set>

namespace vesk::test {
namespace {

class RouletteTables : public RoundTest {
protected:
    std::string code() { return Globals::currentGame().code(); }

    /// With the chip of 10 in hand. The single-zero table offers its chips once its side page has opened.
    void open(const std::string& button) {
        enter(button);
        wait(0.2);
        if (shown("sidePage"))
            click("sidePage");
        click("chip:10");
    }

    void playRound(const std::string& slno) {
        fixDraw(code(), {slno});
        sendBets();
        waitForResult();
    }

    QObject* game() { return driver().terminal().screens().controller(); }
    QObject* part(const char* name) { return game()->property(name).value<QObject*>(); }

    /// From a little above and left of one spot to a little below and right of the other.
    void dragAcross(const std::string& from, const std::string& to) {
        const QPoint margin(10, 10);
        driver().drag(driver().find(QString::fromStdString(from))->area.center().toPoint() - margin,
                      driver().find(QString::fromStdString(to))->area.center().toPoint() + margin);
        wait(0.1);
    }

    /// The first visible item under the window of which that holds.
    QQuickItem* item(const std::function<bool(QQuickItem*)>& wanted) {
        std::vector<QQuickItem*> open{driver().terminal().window().contentItem()};
        while (!open.empty()) {
            QQuickItem* item = open.back();
            open.pop_back();
            if (!item->isVisible())
                continue;
            if (wanted(item))
                return item;
            for (QQuickItem* child : item->childItems())
                open.push_back(child);
        }
        return nullptr;
    }
    QQuickItem* ofType(const char* type) {
        return item(
            [type](QQuickItem* each) { return QString(each->metaObject()->className()).startsWith(type); });
    }
    /// A property of the visible item of that name, as QML holds it.
    QVariant look(const std::string& name, const char* property) {
        const QQuickItem* found =
            item([&](QQuickItem* each) { return each->objectName() == QString::fromStdString(name); });
        EXPECT_TRUE(found) << name;
        return found ? found->property(property) : QVariant();
    }
    std::string colourOf(const std::string& name, const char* property = "color") {
        return look(name, property).value<QColor>().name().toStdString();
    }

    void pressGroup(const std::string& name, bool secondary = false) {
        click("board:racetrack");
        wait(0.5);
        secondary ? rclick(name) : click(name);
        click("closeRacetrack");
        wait(0.5);
    }
};

TEST_F(RouletteTables, EverySpotIsReachableAndKnownToTheHouse) {
    for (const auto& [button, spots] :
         {std::pair{"RouletteSpin", 157}, {"AmericanRouletteSpin", 164}, {"dravoniRouletteSpin", 157}}) {
        restart();
        open(button);
        const auto& felt = roulette::feltOf(spots == 164 ? 38 : 37);
        for (const roulette::FeltSpot& spot : felt)
            click("spot:" + roulette::betName(spot.numbers));
        playRound("17");
        ASSERT_EQ(tickets().size(), 1u) << button;
        EXPECT_EQ(std::ssize(tickets()[0].lines), spots) << button;
        EXPECT_EQ(tickets()[0].points(), 10 * spots) << button;
    }
}

TEST_F(RouletteTables, RacetrackChipsLieOnTheFeltAndArePaidForOnce) {
    open("RouletteSpin");
    pressGroup("spot:Voisins");
    EXPECT_EQ(text("totalBet") + text("spot:0-2-3") + text("spot:4-7"), "90.002010");
    pressGroup("spot:Voisins", true);
    EXPECT_EQ(text("totalBet"), "0.00");

    // A group that has lost a chip is no longer one.
    pressGroup("spot:near-0");
    rclick("spot:26");
    pressGroup("spot:near-0", true);
    EXPECT_EQ(text("totalBet"), "40.00");

    // All of it or nothing.
    click("clear");
    click("chip:100");
    click("spot:1", 10);
    pressGroup("spot:Orphelins");
    EXPECT_EQ(text("totalBet"), "1000.00");
}

TEST_F(RouletteTables, ADragStakesEverySpotInsideUnlessTheTableIsClosed) {
    open("RouletteTable");
    const auto dragOverFour = [this] { dragAcross("spot:3", "spot:5"); };
    dragOverFour();
    EXPECT_EQ(text("totalBet") + text("spot:2-3-5-6"), "90.0010");
    click("play");
    dragOverFour();
    EXPECT_EQ(text("totalBet"), "90.00");

    waitForNextRound();
    waitUntil([] { return Globals::round.boolCanPlaceBets; });
    waitUntil([] { return !Globals::round.boolCanPlaceBets; });
    dragOverFour();
    click("spot:1");
    EXPECT_EQ(text("totalBet"), "0.00");
}

TEST_F(RouletteTables, ElectronicRouletteWinsLosesAndIsRefused) {
    for (const char* button : {"dravoniRouletteTimer", "dravoniRouletteSpin"}) {
        restart();
        open(button);
        click("doubleUp");
        click("spot:near-17");
        click("spot:BLACK");
        playRound("17");
        EXPECT_EQ(text("result") + " " + text("totalWin"), "17 380.00");
        waitForNextRound();
        expectBalance("10320.00");

        // Neither the last bet nor its doubling touches another cell.
        click("spot:1");
        click("lastBet");
        click("doubleUp");
        EXPECT_EQ(text("totalBet"), "130.00");
        playRound("00");
        EXPECT_EQ(text("result"), "0");
        waitForNextRound();
        expectBalance("10190.00");

        // The player's name, and a short history whose newest row is number 1.
        EXPECT_EQ(text("player"), player);
        click("history");
        EXPECT_EQ(text("row:0:position") + text("row:0:ticket") + text("row:1:position"), "11002003022")
            << button;
        EXPECT_FALSE(shown("row:0:opening"));
        click("close");

        house()->game.refuseNextSale = -7;
        click("spot:1");
        sendBets();
        waitForNextRound();
        expectBalance("10190.00");
    }
}

using Clips = std::vector<std::string>;

/// How often the clip was asked for since the last asking.
int countOf(const std::vector<std::string>& clips, const std::string& clip) {
    return static_cast<int>(std::ranges::count(clips, clip));
}

// Once the last bet lies on the electronic table its button leaves the bar until the table is cleared,
// and every clear that takes stakes away clicks: the button's, the refusal's and the round's end.
TEST_F(RouletteTables, ElectronicRouletteHidesLastBetOnceLaidAndClicksAtEveryClear) {
    for (const char* button : {"dravoniRouletteSpin", "dravoniRouletteTimer"}) {
        SCOPED_TRACE(button);
        restart();
        open(button);
        click("spot:5");
        playRound("17");
        soundsAsked();
        waitForNextRound();
        EXPECT_EQ(countOf(soundsAsked(), "button"), 1) << "the round's end clears the table";

        click("lastBet");
        EXPECT_EQ(text("totalBet"), "10.00");
        EXPECT_FALSE(shown("lastBet"));
        EXPECT_TRUE(shown("doubleUp"));
        soundsAsked();
        click("clear");
        EXPECT_EQ(soundsAsked(), std::vector<std::string>{"button"});
        EXPECT_TRUE(shown("lastBet"));

        // With its chip taken off again there is nothing to clear, and Clear brings the button back in
        // silence.
        click("lastBet");
        rclick("spot:5");
        EXPECT_EQ(text("totalBet"), "0.00");
        EXPECT_FALSE(shown("lastBet"));
        soundsAsked();
        click("clear");
        EXPECT_TRUE(shown("lastBet"));
        EXPECT_EQ(countOf(soundsAsked(), "button"), 0);
        // So does leaving delete mode on a table that it has emptied.
        click("lastBet");
        click("remove");
        click("spot:5");
        click("remove");
        EXPECT_EQ(text("totalBet"), "0.00");
        EXPECT_TRUE(shown("lastBet"));

        // The sale's click, and the refusal's clear.
        house()->game.refuseNextSale = -7;
        click("spot:5");
        soundsAsked();
        sendBets();
        waitUntil([this] { return text("totalBet") == "0.00"; }, 30);
        EXPECT_EQ(countOf(soundsAsked(), "button"), 2);
        takeMessage();
    }
}

// The electronic roulette lists every ticket in one list, newest first and numbered from 1, which the
// player scrolls by touch; a ticket's detail tells the time of its draw.
TEST_F(RouletteTables, ElectronicRouletteListsItsWholeHistoryInOneScrollingList) {
    open("dravoniRouletteSpin");
    constexpr int rounds = 11;
    for (int round = 0; round < rounds; ++round) {
        click("spot:1");
        playRound("17");
        waitForNextRound();
    }
    const auto& rows = Globals::round.listHistory;
    ASSERT_EQ(std::ssize(rows), rounds);
    click("history");
    EXPECT_FALSE(shown("page"));
    EXPECT_FALSE(shown("page:next"));
    EXPECT_EQ(text("row:0:position") + " " + text("row:0:ticket"), "1 " + rows.back().trans_id);
    const std::string oldest = "row:" + std::to_string(rounds - 1) + ":";
    EXPECT_FALSE(shown(oldest + "position")) << "below the end of the list";

    // A finger pushes the list up by five rows.
    const auto centre = [this](const char* name) { return driver().find(name)->area.center().toPoint(); };
    driver().drag(centre("row:5:result"), centre("row:0:result"));
    wait(1);
    EXPECT_EQ(text(oldest + "position") + " " + text(oldest + "ticket"),
              std::to_string(rounds) + " " + rows.front().trans_id);
    EXPECT_FALSE(shown("row:0:position")) << "above the top of the list";

    click(oldest + "bet");
    EXPECT_EQ(text("detailDraw"), "Draw " + rows.front().play_draw);
    EXPECT_EQ(text("detailTotal"), text(oldest + "bet"));
}

// The electronic roulette's history and rules open at any time, also between Play and the draw and
// while the ball runs, and the draw leaves them open; the 3D table's only while betting is open.
TEST_F(RouletteTables, OnlyTheElectronicRouletteOpensItsHistoryAndRulesWhileTheDrawRuns) {
    for (const auto& [button, opens] :
         {std::pair{"dravoniRouletteSpin", true}, {"AmericanRouletteSpin", false}}) {
        SCOPED_TRACE(button);
        restart();
        open(button);
        click("spot:1");
        playRound("17");
        waitForNextRound();

        click("spot:1");
        fixDraw(code(), {"5"});
        click("play");
        click("history");
        EXPECT_EQ(shown("close"), opens) << "after Play";
        if (shown("close"))
            click("close");
        const auto* screen = qobject_cast<GameScreen*>(game());
        waitUntil([screen] { return screen->showing(); });
        click("info");
        EXPECT_EQ(shown("close"), opens) << "while the ball runs";
        waitUntil([screen] { return !screen->showing(); }, 60);
        EXPECT_EQ(shown("close"), opens) << "after the draw";
        if (shown("close"))
            click("close");
    }
}

// The double-zero table takes its chips away at the close of betting also when nothing lies on it, until
// the table is cleared; the electronic roulette leaves them in sight.
TEST_F(RouletteTables, TheDoubleZeroCloseOfBettingTakesTheChipsAwayAlsoWithoutABet) {
    for (const auto& [button, hides] :
         {std::pair{"AmericanRouletteTimer", true}, {"dravoniRouletteTimer", false}}) {
        SCOPED_TRACE(button);
        restart();
        open(button);
        ASSERT_TRUE(shown("chip:10"));
        waitUntil([] { return !Globals::round.boolInteractable; });
        wait(0.1);
        EXPECT_EQ(shown("chip:10"), !hides);
        waitForNextRound();
        EXPECT_TRUE(shown("chip:10")) << "back for the next draw";
    }
}

TEST_F(RouletteTables, ElectronicRouletteDeletesAFullCell) {
    open("dravoniRouletteSpin");
    click("chip:1000");
    click("spot:5", 2);
    EXPECT_EQ(takeMessage(), " Your selected chip is 1000Your Upper Limt is 1000");
    click("remove");
    click("spot:5");
    EXPECT_EQ(text("totalBet"), "0.00");
}

// The electronic table lays its last bet and doubles it cell by cell, and each cell clicks; while the ball
// runs the win readout stands empty; its red numbers are pure red.
TEST_F(RouletteTables, ElectronicRouletteClicksForEachCellLaidAndWaitsForTheStopToShowTheWin) {
    open("dravoniRouletteSpin");
    for (const char* spot : {"spot:1", "spot:2", "spot:3"})
        click(spot);
    fixDraw(code(), {"3"});
    sendBets();
    const auto* screen = qobject_cast<GameScreen*>(game());
    waitUntil([&] { return screen->showing() && text("result").empty(); }, 10);
    EXPECT_EQ(text("totalWin"), "");
    waitForResult();
    EXPECT_EQ(text("totalWin"), "360.00");
    EXPECT_EQ(colourOf("LastResult"), "#ff0000");
    waitForNextRound();
    EXPECT_EQ(text("totalWin"), "0.00");
    expectBalance("10330.00");

    soundsAsked();
    click("lastBet");
    EXPECT_EQ(soundsAsked(), Clips(3, "button"));
    click("doubleUp");
    EXPECT_EQ(soundsAsked(), Clips(3, "button"));
    EXPECT_EQ(text("totalBet"), "60.00");
}

// The electronic table takes a chip as the pointer goes down on it, so that a press that slides off has
// chosen it; the 3D tables take theirs at the click.
TEST_F(RouletteTables, OnlyTheElectronicRouletteTakesAChipAsThePointerGoesDown) {
    for (const auto& [button, taken] : {std::pair{"dravoniRouletteSpin", 50}, {"AmericanRouletteSpin", 10}}) {
        restart();
        open(button);
        const QPoint chip = driver().find("chip:50")->area.center().toPoint();
        driver().drag(chip, chip - QPoint(0, 120));
        wait(0.1);
        EXPECT_EQ(part("chips")->property("selected").toInt(), taken) << button;
    }
}

// The electronic tooltip stands 35 to the right of and 35 below the pointer and follows it, and it stays
// whole in the window.
TEST_F(RouletteTables, TheElectronicTooltipFollowsThePointer) {
    open("dravoniRouletteSpin");
    EXPECT_FALSE(shown("tooltipBox"));
    for (const char* spot : {"spot:17", "spot:5-6"}) {
        driver().hover(spot);
        wait(0.1);
        const QPointF pointer = driver().find(spot)->area.center();
        ASSERT_TRUE(shown("tooltipBox")) << spot;
        const QRectF box = driver().find("tooltipBox")->area;
        EXPECT_NEAR(box.x(), pointer.x() + 35, 1) << spot;
        EXPECT_NEAR(box.y(), pointer.y() + 35, 1) << spot;
        EXPECT_EQ(box.size(), QSizeF(160, 115)) << spot;
    }
    EXPECT_TRUE(text("tooltip").starts_with("Payout : 10:170\nBet : 0")) << text("tooltip");
    driver().hover("spot:36");
    wait(0.1);
    EXPECT_LE(driver().find("tooltipBox")->area.right(), driver().terminal().window().width());
}

TEST_F(RouletteTables, PlayOnAnEmptyTableSaysWhy) {
    for (const auto& [button, words] : {std::pair{"RouletteTable", " Please Place Bet "},
                                        {"RouletteSpin", " Please Place Bet "},
                                        {"AmericanRouletteSpin", " Please Place Bet "},
                                        {"dravoniRouletteSpin", "Place Bet First   ...!!!"}}) {
        restart();
        open(button);
        click("play");
        EXPECT_EQ(takeMessage(), words) << button;
        click("spot:1");
        click("play");
        EXPECT_NE(takeMessage(), words) << button;
        EXPECT_EQ(tickets().size(), 1u) << button;
    }
}

TEST_F(RouletteTables, TheStakeOnTheTableIsPaidForOnce) {
    // Each spot of a drag costs its own chip and no more.
    options.house.balance = 100;
    open("RouletteTable");
    dragAcross("spot:3", "spot:5");
    EXPECT_EQ(text("totalBet") + takeMessage(), "90.00");

    // Double-up adds the stake once more, which the balance shown must cover.
    restart();
    options.house.balance = 180;
    open("AmericanRouletteSpin");
    click("chip:50");
    click("spot:1");
    playRound("17");
    waitForNextRound();
    click("lastBet");
    click("doubleUp");
    EXPECT_EQ(text("totalBet") + takeMessage() + text("Balance"), "100.0030.00");

    // A cell of the last bet that holds a stake already costs the difference.
    restart();
    options.house.balance = 200;
    open("dravoniRouletteSpin");
    click("chip:100");
    click("spot:5");
    playRound("17");
    waitForNextRound();
    click("chip:50");
    click("spot:5");
    click("lastBet");
    EXPECT_EQ(text("totalBet") + takeMessage() + text("Balance"), "100.000.00");

    // And its double-up the stakes that it doubles, whatever else lies on the felt.
    restart();
    options.house.balance = 250;
    open("dravoniRouletteSpin");
    click("chip:50");
    click("spot:5");
    playRound("17");
    waitForNextRound();
    click("lastBet");
    click("chip:100");
    click("spot:1");
    click("doubleUp");
    EXPECT_EQ(text("totalBet") + takeMessage() + text("Balance"), "200.000.00");
}

TEST_F(RouletteTables, TheSingleZeroChipsFlyAsTheTableComesBack) {
    open("RouletteSpin");
    click("spot:1");
    fixDraw(code(), {"17"});
    sendBets();
    waitForResult();
    // A pause for the result and the marks, and then both at once.
    const QObject* wheel = part("wheel");
    double waited = 0, back = -1;
    while (part("sweep")->property("lostProgress").toDouble() == 0 && waited < 20) {
        wait(0.05);
        waited += 0.05;
        if (back < 0 && wheel->property("focus").toDouble() < 1)
            back = waited;
    }
    EXPECT_GT(back, 1);
    EXPECT_NEAR(waited, back, 0.01);
}

TEST_F(RouletteTables, AChipPressedWhileTheBallRunsOnlyTakesTheTrophyAway) {
    // The close of betting takes the chips away, and a refusal of the sale brings them back while the draw
    // is still to come.
    open("AmericanRouletteTimer");
    click("spot:5");
    house()->game.refuseNextSale = -7;
    fixDraw(code(), {"17"});
    sendBets();
    waitUntil([this] { return shown("chip:25"); }, 10);
    takeMessage();
    waitUntil([this] { return game()->property("trophy").toInt() == 17; });
    click("chip:25");
    EXPECT_EQ(game()->property("trophy").toInt(), -1);
    EXPECT_EQ(part("chips")->property("selected").toInt(), 10);
    waitForNextRound();
    click("chip:25");
    EXPECT_EQ(part("chips")->property("selected").toInt(), 25);
}

TEST_F(RouletteTables, ALevelChosenBeforeTheLinkAnswersShowsItsBoardWhenItDoes) {
    logIn();
    driver().browseTo("RouletteTable");
    click("RouletteTable");
    ASSERT_TRUE(shown("level:1"));
    Globals::login.isDataAvailabel = false;
    click("level:1");
    wait(0.1);
    EXPECT_TRUE(shown("spot:17"));
    EXPECT_FALSE(shown("level:1"));
}

TEST_F(RouletteTables, OnlyABetOnItsWayKeepsThePlayerAtATable) {
    for (const auto& [button, bets] : {std::pair{"RouletteTable", false}, {"dravoniRouletteSpin", true}}) {
        restart();
        open(button);
        if (bets)
            click("spot:1");
        fixDraw(code(), {"17"});
        sendBets();
        waitForResult();
        EXPECT_TRUE(enabled("exit")) << button;
        click("exit");
        EXPECT_TRUE(shown("scan")) << button;
    }
}

class TimedRoulette : public RouletteTables, public testing::WithParamInterface<std::string> {};

TEST_P(TimedRoulette, TheClockEmptiesOverTheDrawInterval) {
    open(GetParam());
    const QObject* countdown = part("countdown");
    for (const int seconds : {80, 30}) {
        waitUntil([&] { return countdown->property("counter").toInt() == seconds; });
        EXPECT_DOUBLE_EQ(countdown->property("share").toDouble(), seconds / 90.0) << seconds;
    }
    // Its colour while the draw is far.
    const std::map<std::string, QColor> calm{{"RouletteTimer", Qt::white},
                                             {"AmericanRouletteTimer", Qt::green},
                                             {"dravoniRouletteTimer", {154, 255, 73}}};
    EXPECT_EQ(countdown->property("color").value<QColor>(), calm.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, TimedRoulette,
                         testing::Values("RouletteTimer", "AmericanRouletteTimer", "dravoniRouletteTimer"),
                         [](const auto& info) { return info.param; });

class EveryRouletteTable : public RouletteTables, public testing::WithParamInterface<std::string> {};

TEST_P(EveryRouletteTable, WinsLosesAndIsRefused) {
    open(GetParam());
    for (const char* spot : {"spot:17", "spot:17-20", "spot:5"})
        click(spot);
    playRound("17");
    EXPECT_EQ(text("result"), "17");
    EXPECT_EQ(text("totalWin"), "540.00");
    EXPECT_FALSE(enabled("exit"));
    waitUntil([this] { return shown("In12"); });
    EXPECT_EQ(text("In12") + text("In18") + text("InEO") + text("InRB"), "2nd 121 to 18OddBlack");
    waitForNextRound();
    expectBalance("10510.00");
    EXPECT_EQ(timesPlayed("number-17"), 1);

    // The win's detail lists the winning bets only, under the total that was pressed.
    click("history");
    click("row:0:win");
    EXPECT_EQ(text("detailTotal") + "|" + text("detail:0") + "|" + text("detail:1"),
              "540|17 10 : 360|17-20 10 : 180");
    EXPECT_FALSE(shown("detail:2"));
    click("closeDetail");
    click("close");

    waitUntil([this] { return enabled("lastBet"); });
    click("lastBet");
    click("remove");
    EXPECT_FALSE(enabled("doubleUp"));
    click("remove");
    click("doubleUp");
    playRound("00");
    EXPECT_EQ(text("result"), "0");
    waitForNextRound();
    expectBalance("10450.00");

    house()->game.refuseNextSale = -7;
    click("spot:1");
    sendBets();
    waitForNextRound();
    EXPECT_EQ(text("totalBet"), "0.00");
    expectBalance("10450.00");
}

INSTANTIATE_TEST_SUITE_P(, EveryRouletteTable,
                         testing::Values("RouletteTable", "RouletteTimer", "RouletteSpin",
                                         "AmericanRouletteTimer", "AmericanRouletteSpin"),
                         [](const auto& info) { return info.param; });

class TimedRouletteTable : public RouletteTables, public testing::WithParamInterface<std::string> {
protected:
    /// The awaited draw and those after it, "HH:mm:ss".
    std::string drawAfter(int later) {
        return wire::Get_HDR_Time(Globals::clock.DrawTimeArray.at(Globals::clock.curDrawIndex + later));
    }
    const Globals::history_struct& row(int i) { return Globals::round.listHistory.at(i); }

    int spotNamed(const std::string& name) {
        const auto& felt = roulette::feltOf(GetParam() == "AmericanRouletteTimer" ? 38 : 37);
        const auto spot =
            std::ranges::find(felt, name, [](const auto& spot) { return roulette::betName(spot.numbers); });
        return static_cast<int>(spot - felt.begin());
    }
    double sweep(const char* name) { return part("sweep")->property(name).toDouble(); }
    QList<int> winners() { return part("sweep")->property("winners").value<QList<int>>(); }
    /// The draws on which the house has sold a ticket, each as often as it was sold.
    std::multiset<std::string> drawsSold() {
        std::multiset<std::string> draws;
        for (const house::Ticket& ticket : tickets())
            draws.insert(wire::Get_HDR_Time(ticket.dr_time));
        return draws;
    }
    /// The draws that many later than the awaited one, in this order, for the board's ticket.
    void chooseDraws(std::initializer_list<int> later) {
        click("draws");
        for (const int each : later)
            click("draw:" + drawAfter(each));
        click("drawsClose");
    }
    void playTheDraw() {
        sendBets();
        waitForResult();
        waitForNextRound();
    }
};

TEST_P(TimedRouletteTable, ATicketForLaterDrawsLiesOnTheFeltInItsOwnDrawsAndInNoOther) {
    open(GetParam());
    click("spot:17");
    click("spot:RED");
    const std::vector<std::string> later{drawAfter(1), drawAfter(2), drawAfter(3)};
    click("draws");
    for (const std::string& draw : later)
        click("draw:" + draw);
    click("drawsClose");
    // 17 comes up in the draw that the ticket is not for, and then in its first.
    for (const char* slno : {"17", "17", "2", "5"})
        fixDraw(code(), {slno});
    sendBets();
    ASSERT_EQ(tickets().size(), 3U);
    const std::string ticket = "Tran Id:-" + std::to_string(tickets()[0].number);

    // In the ticket's first draw the player stakes 5 as well: a second ticket, which lies beside the first.
    struct Draw {
        const char* chips;
        const char* five;
        const char* stake;
        QList<int> winners;
        const char* win;
        const char* balance;
    };
    const Draw draws[] = {{"", "", "0.00", {}, "0.00", "9940.00"},
                          {"10", "10", "30.00", {17}, "360.00", "10290.00"},
                          {"10", "", "20.00", {}, "0.00", "10290.00"},
                          {"10", "", "20.00", {spotNamed("RED")}, "20.00", "10310.00"}};
    for (int i = 0; i < 4; ++i) {
        const Draw& draw = draws[i];
        SCOPED_TRACE(i);
        std::string tickets = i == 0 ? "<absent>" : ticket;
        if (i > 0) {
            // Betting for the next draw: the felt is the player's, and the panel shows what is held.
            EXPECT_EQ(text("spot:17") + text("totalBet"), "0.00");
            click("draws");
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(shown("held:" + later[j]), j >= i - 1) << later[j];
            click("drawsClose");
            if (i == 1)
                click("spot:5");
            sendBets();
            if (i == 1)
                tickets += " " + std::to_string(this->tickets().back().number);
        }
        waitForResult();
        EXPECT_EQ(text("totalBet") + " " + text("ticket"), std::string(draw.stake) + " " + tickets);
        // The felt, once it is back in view for the sweep.
        waitUntil([&] { return shown("spot:17"); });
        EXPECT_EQ(text("spot:17") + "|" + text("spot:RED") + "|" + text("spot:5"),
                  std::string(draw.chips) + "|" + draw.chips + "|" + draw.five);
        waitUntil([&] { return sweep("lostProgress") == 1 || Globals::round.boolInteractable; });
        EXPECT_EQ(winners(), draw.winners);
        // The lost chips have flown off; the won ones follow to the balance.
        if (!draw.winners.empty())
            waitUntil([&] { return sweep("progress") == 1; });
        EXPECT_EQ(text("totalWin"), draw.win);
        waitForNextRound();
        expectBalance(draw.balance);
    }
    EXPECT_EQ(drawsSold(), std::multiset<std::string>({later[0], later[0], later[1], later[2]}));
}

TEST_P(TimedRouletteTable, ATicketForOneLaterDrawIsSoldAndSettledByThatDraw) {
    for (const auto& [slno, win, balance] :
         {std::tuple("17", "360.00", "10350.00"), std::tuple("5", "0.00", "9990.00")}) {
        SCOPED_TRACE(slno);
        restart();
        open(GetParam());
        click("spot:17");
        const std::string later = drawAfter(1);
        click("draws");
        click("draw:" + later);
        click("drawsClose");
        EXPECT_EQ(text("draws") + " " + text("totalBet"), later + " 10.00");
        // 17 comes up in the awaited draw, which the ticket is not for.
        for (const char* result : {"17", slno})
            fixDraw(code(), {result});
        sendBets();
        ASSERT_EQ(drawsSold(), std::multiset<std::string>({later}));
        const std::string ticket = "Tran Id:-" + std::to_string(tickets()[0].number);
        EXPECT_EQ(takeMessage(), "Bet Placed Successfully\n Transaction Id = " + ticket.substr(9));

        // The awaited draw goes by with an empty felt; the ticket's own draw shows its chip and settles it.
        const std::tuple<std::string, const char*, const char*, const char*, const char*> draws[] = {
            {"<absent>", "", "0.00", "0.00", "9990.00"}, {ticket, "10", "10.00", win, balance}};
        for (int i = 0; i < 2; ++i) {
            const auto& [held, chips, stake, won, after] = draws[i];
            SCOPED_TRACE(i);
            if (i == 1)
                sendBets();
            waitForResult();
            EXPECT_EQ(text("totalBet") + " " + text("ticket"), stake + std::string(" ") + held);
            waitUntil([&] { return shown("spot:17"); });
            EXPECT_EQ(text("spot:17"), chips);
            waitUntil([&] { return text("totalWin") == won || Globals::round.boolInteractable; });
            EXPECT_EQ(text("totalWin"), won);
            waitForNextRound();
            expectBalance(after);
            ASSERT_EQ(Globals::round.listHistory.size(), 1U);
            EXPECT_EQ(std::tuple(row(0).play_draw, row(0).result, row(0).total_win),
                      std::tuple(later, i == 0 ? std::string("-1") : std::string(slno), std::stod(won)));
        }
    }
}

TEST_P(TimedRouletteTable, LastBetAndAutoPlayAfterATicketForSeveralDrawsBuyNoDrawTwice) {
    open(GetParam());
    std::vector<std::string> draws;
    for (int later = 0; later < 8; ++later)
        draws.push_back(drawAfter(later));
    const auto choose = [this](const std::vector<std::string>& chosen) {
        click("draws");
        for (const std::string& draw : chosen)
            click("draw:" + draw);
        EXPECT_EQ(text("drawsStake"), "20.00");
        click("drawsClose");
    };
    click("spot:17");
    choose({draws[1], draws[2]});
    playTheDraw();

    // The last bet is the board for the awaited draw alone; the player chooses the draws afresh, and sees
    // which ones the ticket holds.
    click("lastBet");
    EXPECT_EQ(text("spot:17") + " " + text("draws") + " " + text("totalBet"), "10 Draws 10.00");
    click("draws");
    EXPECT_EQ(std::tuple(shown("held:" + draws[1]), shown("held:" + draws[2]), shown("held:" + draws[3])),
              std::tuple(true, true, false));
    click("drawsClose");
    choose({draws[3], draws[4]});
    playTheDraw();

    // Auto play lets the draws that tickets hold go by, and then buys the next free one.
    click("lastBet");
    choose({draws[5], draws[6]});
    click("auto");
    click("autoCount");
    driver().type("6");
    click("autoStart");
    waitUntil([this] { return !shown("autoStop"); }, 7 * 90);
    waitForNextRound();
    EXPECT_EQ(drawsSold(), std::multiset<std::string>(draws.begin() + 1, draws.end()));
}

TEST_P(TimedRouletteTable, ThePanelPricesTheTicketAndBuysWhatIsChosenWhenBettingCloses) {
    for (const auto& [price, alone, both] :
         {std::tuple(1.0, "15.00", "30.00"), std::tuple(0.5, "7.50", "15.00")}) {
        SCOPED_TRACE(price);
        options.house.price = price;
        restart();
        open(GetParam());
        click("chip:5");
        click("spot:17");
        click("chip:10");
        click("spot:5");
        click("draws");
        EXPECT_EQ(text("drawsStake"), alone);
        const std::vector<std::string> chosen{drawAfter(1), drawAfter(2)};
        for (const std::string& draw : chosen)
            click("draw:" + draw);
        // The stake readout keeps its points.
        EXPECT_EQ(text("drawsStake") + " " + text("totalBet"), std::string(both) + " 30.00");
        // Still open as betting closes: the sale takes the chosen draws along.
        sendBets();
        EXPECT_FALSE(shown("drawList"));
        EXPECT_EQ(drawsSold(), std::multiset<std::string>(chosen.begin(), chosen.end()));
        EXPECT_EQ(tickets().back().points(), 15);
    }

    // Draws chosen for an empty board cannot be bought, and the player is told so.
    waitForNextRound();
    click("draws");
    click("draw:" + drawAfter(1));
    sendBets();
    EXPECT_EQ(takeMessage(), "No bet was placed for the chosen draws");
    EXPECT_EQ(text("draws"), "Draws");
    EXPECT_EQ(tickets().size(), 2U);
}

TEST_P(TimedRouletteTable, OneTicketPlaysThreeDrawsEachByItsOwnResult) {
    open(GetParam());
    click("spot:17");
    const std::vector<std::string> draws{drawAfter(0), drawAfter(1), drawAfter(2)};
    const std::vector<std::string> chosen{draws[2], draws[0], draws[1]};
    click("draws");
    for (const std::string& draw : chosen)
        click("draw:" + draw);
    click("drawsClose");
    EXPECT_EQ(text("draws") + " " + text("totalBet"), "3 draws 30.00");
    EXPECT_EQ(text("Balance"), "9970.00");

    for (const char* slno : {"17", "5", "17"})
        fixDraw(code(), {slno});
    sendBets();
    const auto sold = tickets();
    ASSERT_EQ(sold.size(), 3U);
    // The sale sends the draws in the order in which they were chosen, and their rows follow it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::pair(sold[i].number, wire::Get_HDR_Time(sold[i].dr_time)),
                  std::pair(sold[0].number, chosen[i]));
    const auto rowOf = [this](const std::string& draw) {
        const auto& rows = Globals::round.listHistory;
        return *std::ranges::find(rows, draw, &Globals::history_struct::play_draw);
    };

    const std::tuple<const char*, const char*, const char*> rounds[] = {
        {"17", "360.00", "10330.00"}, {"5", "0.00", "10330.00"}, {"17", "360.00", "10690.00"}};
    for (int i = 0; i < 3; ++i) {
        const auto [result, win, balance] = rounds[i];
        SCOPED_TRACE(draws[i]);
        waitForResult();
        EXPECT_EQ(text("result"), result);
        // A draw that the board was not sold for still shows what the ticket won in it.
        waitUntil([&] { return text("totalWin") == win || Globals::round.boolInteractable; });
        EXPECT_EQ(text("totalWin"), win);
        waitForNextRound();
        expectBalance(balance);
        ASSERT_EQ(Globals::round.listHistory.size(), 3U);
        EXPECT_EQ(row(0).play_draw + " " + row(1).play_draw + " " + row(2).play_draw,
                  chosen[0] + " " + chosen[1] + " " + chosen[2]);
        const Globals::history_struct drawn = rowOf(draws[i]);
        EXPECT_EQ(std::tuple(drawn.result, drawn.total_win, drawn.total_bet),
                  std::tuple(std::string(result), std::stod(win), 10.0));
        // The ticket's later draws stay open, and never keep the player from the next one.
        for (int later = i + 1; later < 3; ++later)
            EXPECT_EQ(rowOf(draws[later]).result, "-1");
        EXPECT_EQ(text("draws") + " " + text("totalBet"), "Draws 0.00");
        click("spot:1");
        EXPECT_EQ(text("totalBet"), "10.00");
        click("clear");
    }
}

TEST_P(TimedRouletteTable, ARefusedTicketForSeveralDrawsTakesTheBoardAndTheDrawsAlong) {
    open(GetParam());
    click("spot:17");
    click("draws");
    click("draw:" + drawAfter(1));
    click("draw:" + drawAfter(3));
    EXPECT_EQ(text("totalBet"), "20.00");
    house()->game.refuseNextSale = -7;
    sendBets();
    waitForNextRound();
    EXPECT_TRUE(Globals::round.listTimeSelected.empty());
    EXPECT_EQ(text("draws") + " " + text("totalBet"), "Draws 0.00");
    expectBalance("10000.00");
    EXPECT_TRUE(tickets().empty());
}

TEST_P(TimedRouletteTable, ATicketTooLargeToSendIsNotPlacedAndLeavesTheBoard) {
    open(GetParam());
    click("chip:1");
    dragAcross("spot:3", "spot:34");
    click("draws");
    for (int later = 0; later < 28; ++later) {
        const std::string toggle = "draw:" + drawAfter(later);
        for (int page = 0; page < 10 && !shown(toggle); ++page)
            click("drawsDown");
        click(toggle);
    }
    click("drawsClose");
    sendBets();
    EXPECT_EQ(takeMessage(), "Bet Not Placed... ");
    EXPECT_TRUE(tickets().empty());
    waitForNextRound();
    EXPECT_EQ(text("totalBet"), "0.00");
    expectBalance("10000.00");
}

// Between the rounds of auto play the chips and undo stay out of the bar, and on the single-zero table all
// that could change the bet too; they come back once the run is over.
TEST_P(TimedRouletteTable, AutoPlayKeepsTheChipsAwayBetweenItsRounds) {
    const bool singleZero = GetParam() == "RouletteTimer";
    const std::vector<std::string> away =
        singleZero ? std::vector<std::string>{"sidePage", "undo", "clear", "lastBet", "doubleUp", "remove"}
                   : std::vector<std::string>{"chip:10", "undo"};
    open(GetParam());
    click("spot:17");
    click("auto");
    click("autoCount");
    driver().type("3");
    click("autoStart");
    playTheDraw();
    wait(1.5);
    EXPECT_EQ(text("spot:17"), "10") << "auto play has laid the bet again";
    for (const std::string& name : away)
        EXPECT_FALSE(shown(name)) << name;
    if (!singleZero) {
        EXPECT_TRUE(shown("clear"));
    }

    click("autoStop");
    wait(1.5);
    EXPECT_EQ(text("totalBet"), "0.00");
    for (const std::string& name : away)
        EXPECT_EQ(shown(name), name != "doubleUp") << name;
}

// A ticket for several draws has a row for each, and the detail of either lists the bets of both, each
// judged by its own draw.
TEST_P(TimedRouletteTable, ATicketsDetailGathersTheBetsOfAllItsDraws) {
    open(GetParam());
    click("spot:17");
    chooseDraws({1, 0});
    fixDraw(code(), {"17"});
    playTheDraw();
    ASSERT_EQ(Globals::round.listHistory.size(), 2U);
    click("history");
    const auto detail = [this](const std::string& total) {
        click(total);
        std::string lines;
        for (int line = 0; shown("detail:" + std::to_string(line)); ++line)
            lines += text("detail:" + std::to_string(line)) + "|";
        click("closeDetail");
        return lines;
    };
    for (const char* row : {"row:0", "row:1"}) {
        SCOPED_TRACE(row);
        const std::string bets = detail(std::string(row) + ":bet");
        EXPECT_TRUE(bets == "17 10 : 0|17 10 : 360|" || bets == "17 10 : 360|17 10 : 0|") << bets;
        EXPECT_EQ(detail(std::string(row) + ":win"), "17 10 : 360|");
    }
    click("close");
}

// A placement of many chips at once is paid for in every chosen draw, as a single chip is: a racetrack
// group on the single-zero table, a drag on either.
TEST_P(TimedRouletteTable, APlacementOfManyChipsIsPaidForEveryChosenDraw) {
    options.house.balance = 100;
    open(GetParam());
    chooseDraws({0, 1, 2});
    if (GetParam() == "RouletteTimer") {
        // Five chips of 10 in three draws are 150.
        pressGroup("spot:Orphelins");
        EXPECT_EQ(takeMessage() + "|" + text("totalBet") + "|" + text("Balance") + "|" + text("spot:1"),
                  "Low Points|0.00|100.00|");
        click("sidePage");
        click("chip:5");
        pressGroup("spot:Orphelins");
        EXPECT_EQ(takeMessage() + "|" + text("totalBet") + "|" + text("Balance"), "|75.00|25.00");
    } else {
        // Three of the four spots fit in three draws, and the fourth is refused.
        dragAcross("spot:3", "spot:5");
        EXPECT_EQ(takeMessage() + "|" + text("totalBet") + "|" + text("Balance"), "Low Points|90.00|10.00");
    }
    const std::string staked = text("totalBet");
    fixDraw(code(), {"5"});
    sendBets();
    ASSERT_EQ(tickets().size(), 3U);
    EXPECT_EQ(3 * tickets()[0].points(), centsOf(staked) / 100);
    waitForResult();
    waitForNextRound();
    expectBalance(text("Balance"));
    EXPECT_GE(centsOf(text("Balance")), 0);
}

INSTANTIATE_TEST_SUITE_P(, TimedRouletteTable, testing::Values("RouletteTimer", "AmericanRouletteTimer"),
                         [](const auto& info) { return info.param; });

/// The two 3D tables, by what differs between them here.
struct Table3D {
    std::string spin;
    std::string timer;
    /// What a spot says when it is pressed in delete mode.
    Clips removingPress;
    /// What Last bet and Double make heard: their buttons' clicks and the clear before the last bet, and no
    /// chip.
    Clips lastBetPress;
    Clips doubleUpPress;
    /// How often the table clicks as it is cleared at the end of a round or as the player leaves, and after
    /// a refused spin.
    int clearClicks;
    int refusedSpinClicks;
    /// The result strip writes each number in its colour on a black ball, rather than white on its colour.
    bool inkedStrip;
};

void PrintTo(const Table3D& table, std::ostream* out) {
    *out << table.spin;
}

class Roulette3D : public RouletteTables, public testing::WithParamInterface<Table3D> {
protected:
    QObject* wheel() { return part("wheel"); }

    /// What the click makes heard, the message that it opens closed.
    Clips heard(const std::string& name, bool secondary = false) {
        secondary ? rclick(name) : click(name);
        const Clips clips = soundsAsked();
        if (!takeMessage().empty())
            soundsAsked();
        return clips;
    }

    void settle(const std::string& slno) {
        playRound(slno);
        waitForNextRound();
    }
};

const Table3D tables[] = {
    {"RouletteSpin", "RouletteTimer", {"button"}, {"button", "button"}, {"button"}, 1, 2, false},
    {"AmericanRouletteSpin", "AmericanRouletteTimer", {}, {}, {}, 0, 0, true}};

// A spot sounds as it is pressed, before the limit and the balance are asked; taking one chip off sounds,
// taking the whole stake off does not; in delete mode the single-zero spots click as buttons, whether or
// not they hold a stake.
TEST_P(Roulette3D, ASpotSoundsBeforeItsChecksAndInDeleteModeAsTheTableHasIt) {
    options.house.balance = 1050;
    open(GetParam().spin);
    soundsAsked();
    EXPECT_EQ(heard("spot:17"), Clips{"chip"});
    click("chip:100");
    click("spot:5", 10);
    click("chip:10");
    soundsAsked();
    click("spot:5");
    EXPECT_EQ(takeMessage() + "|" + text("spot:5"), "Your Upper Limt is 1000|1000");
    EXPECT_EQ(soundsAsked(), Clips{"chip"}) << "refused by the limit";
    click("chip:100");
    soundsAsked();
    click("spot:8");
    EXPECT_EQ(takeMessage() + "|" + text("spot:8"), "Low Points|");
    EXPECT_EQ(soundsAsked(), Clips{"chip"}) << "refused by the balance";

    click("chip:10");
    click("spot:17");
    soundsAsked();
    EXPECT_EQ(heard("spot:17", true), Clips{"chip"}) << "one chip off";
    EXPECT_EQ(text("spot:17"), "10");
    EXPECT_EQ(heard("spot:17", true), Clips{}) << "one chip less would be under the minimum of 1";
    EXPECT_EQ(text("spot:17"), "");

    click("remove");
    soundsAsked();
    EXPECT_EQ(heard("spot:1"), GetParam().removingPress) << "a spot without a stake";
    EXPECT_EQ(heard("spot:5"), GetParam().removingPress);
    EXPECT_EQ(text("spot:5") + text("totalBet"), "0.00");
}

// The single-zero table clicks at every clear, the double-zero table at none; neither the last bet, nor its
// doubling, nor a drag lays its chips with a sound.
TEST_P(Roulette3D, ClearsClickAsTheTableHasItAndNoLayingSoundsAChip) {
    open(GetParam().spin);
    click("spot:17");
    click("spot:5");
    playRound("5");
    soundsAsked();
    waitForNextRound();
    EXPECT_EQ(countOf(soundsAsked(), "button"), GetParam().clearClicks) << "the round's end";

    EXPECT_EQ(heard("lastBet"), GetParam().lastBetPress);
    EXPECT_EQ(text("spot:17") + text("spot:5"), "1010");
    EXPECT_EQ(heard("doubleUp"), GetParam().doubleUpPress);
    EXPECT_EQ(text("spot:17") + text("spot:5") + " " + text("totalBet"), "2020 40.00");

    click("clear");
    soundsAsked();
    dragAcross("spot:3", "spot:5");
    EXPECT_EQ(text("totalBet"), "90.00");
    EXPECT_EQ(soundsAsked(), Clips{}) << "a drag";

    house()->game.refuseNextSale = -7;
    sendBets();
    waitForNextRound();
    EXPECT_EQ(countOf(soundsAsked(), "button"), GetParam().refusedSpinClicks) << "a refused spin";
    EXPECT_EQ(text("totalBet"), "0.00");
    expectBalance("10340.00");
    click("exit");
    EXPECT_EQ(countOf(soundsAsked(), "button"), GetParam().clearClicks) << "leaving";
}

TEST_P(Roulette3D, TheResultStripColoursItsNumbersAsTheTableHasIt) {
    open(GetParam().spin);
    for (const char* slno : {"5", "0", "8"}) {
        click("spot:17");
        settle(slno);
    }
    const bool inked = GetParam().inkedStrip;
    // The newest first: black, zero, red.
    const std::pair<const char*, const char*> looks[] = {{"#1b1a22", "#ffffff"},
                                                         {"#12834a", inked ? "#00ff00" : "#ffffff"},
                                                         {"#c41e32", inked ? "#ff0000" : "#ffffff"}};
    for (int at = 0; at < 3; ++at) {
        const std::string ball = "strip:" + std::to_string(at);
        SCOPED_TRACE(ball);
        EXPECT_EQ(text(ball), std::string("805").substr(at, 1));
        EXPECT_EQ(colourOf(ball), inked ? "#17161c" : looks[at].first);
        EXPECT_EQ(colourOf(ball, "textColor"), looks[at].second);
    }
}

// The table that a removal empties starts afresh: undo has nothing to take back until a stake is laid.
TEST_P(Roulette3D, ARemovalThatEmptiesTheTableLeavesNothingToUndo) {
    open(GetParam().spin);
    click("spot:17");
    click("spot:5");
    click("remove");
    click("spot:17");
    EXPECT_TRUE(enabled("undo")) << "a stake is left";
    click("spot:5");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_FALSE(enabled("undo"));
    EXPECT_FALSE(enabled("remove"));
    EXPECT_FALSE(enabled("clear"));
    click("undo");
    EXPECT_EQ(text("spot:5") + text("spot:17") + text("totalBet"), "0.00");
    click("spot:8");
    EXPECT_TRUE(enabled("undo"));
    click("undo");
    EXPECT_EQ(text("spot:8") + text("totalBet"), "0.00");
}

// The last bet clears the table before it asks the balance, so that one it does not cover leaves it empty.
TEST_P(Roulette3D, ALastBetThatTheBalanceDoesNotCoverLeavesTheTableEmpty) {
    options.house.balance = 150;
    open(GetParam().spin);
    click("chip:50");
    click("spot:1");
    click("spot:17");
    settle("5");
    click("chip:10");
    click("spot:8");
    EXPECT_EQ(text("Balance"), "40.00");
    click("lastBet");
    EXPECT_EQ(takeMessage(), "Low Points!!");
    EXPECT_EQ(text("spot:1") + text("spot:17") + text("spot:8") + "|" + text("totalBet") + "|" +
                  text("Balance"),
              "|0.00|50.00");
}

// Each start position of the ball has a run of its own, and the player hears that run's sound: one for
// each show, with as many strikes as its hops.
TEST_P(Roulette3D, TheBallSoundsTheRunOfItsStartPosition) {
    open(GetParam().timer);
    std::set<int> positions;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        soundsAsked();
        waitForResult();
        waitForNextRound();
        Clips runs;
        int strikes = 0;
        for (const std::string& clip : soundsAsked()) {
            strikes += clip == "ball-strike";
            if (clip.starts_with("ball-") && clip != "ball-strike")
                runs.push_back(clip);
        }
        ASSERT_EQ(runs.size(), 1U);
        const QString file = QCoreApplication::applicationDirPath() + "/../share/vesk/sounds/" +
                             QString::fromStdString(runs[0]) + ".wav";
        EXPECT_TRUE(QFile::exists(file)) << runs[0];
        const std::string digits = runs[0].substr(5);
        ASSERT_TRUE(!digits.empty() && std::ranges::all_of(digits, [](char c) { return std::isdigit(c); }))
            << runs[0] << " names no start position";
        const int position = std::stoi(digits);
        EXPECT_GE(position, 1);
        EXPECT_LE(position, 19);
        EXPECT_EQ(strikes, 4 + position % 3) << "the strikes of run " << position;
        positions.insert(position);
    }
    EXPECT_GT(positions.size(), 1U) << "the draws have their own start positions";
}

// The amount of a total that opens a ticket's detail grows by half under the pointer.
TEST_P(Roulette3D, AHistoryTotalGrowsUnderThePointer) {
    open(GetParam().spin);
    click("spot:17");
    settle("17");
    click("history");
    wait(0.5);
    for (const char* total : {"row:0:bet", "row:0:win"}) {
        SCOPED_TRACE(total);
        QQuickItem* cell = item([total](QQuickItem* each) { return each->objectName() == total; });
        ASSERT_TRUE(cell);
        QQuickItem* amount = nullptr;
        for (QQuickItem* child : cell->childItems())
            if (!amount && child->property("text").isValid())
                amount = child;
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->scale(), 1);
        driver().hover(total);
        EXPECT_EQ(amount->scale(), 1.5);
        driver().hover("page");
        EXPECT_EQ(amount->scale(), 1);
    }
}

// Two tickets for one draw each show their own opening and closing balance.
TEST_P(Roulette3D, TicketsOfOneDrawEachShowTheirOwnBalances) {
    open(GetParam().timer);
    // The first ticket is for the awaited draw and the next, the second for that next draw alone.
    click("spot:17");
    click("draws");
    for (int later : {0, 1})
        click("draw:" +
              wire::Get_HDR_Time(Globals::clock.DrawTimeArray.at(Globals::clock.curDrawIndex + later)));
    click("drawsClose");
    fixDraw(code(), {"2"});
    fixDraw(code(), {"2"});
    sendBets();
    waitForResult();
    waitForNextRound();
    click("spot:5");
    click("spot:8");
    sendBets();
    waitForResult();
    waitForNextRound();
    ASSERT_EQ(Globals::round.listHistory.size(), 3U);
    ASSERT_EQ(Globals::round.listHistory[1].play_draw, Globals::round.listHistory[2].play_draw);

    click("history");
    wait(0.5);
    // The newest row stands first.
    EXPECT_EQ(text("row:2:opening") + " " + text("row:2:closing"), "10000 9990");
    EXPECT_EQ(text("row:1:opening") + " " + text("row:1:closing"), "9990 9980");
    EXPECT_EQ(text("row:0:opening") + " " + text("row:0:closing"), "9980 9960");
}

// At every shape of the screen the wheel stands whole between the bars, parked beside the table and as the
// camera comes to it, until it closes in on the drawn pocket.
TEST_P(Roulette3D, TheWheelStandsWholeBetweenTheBarsThroughTheShowsStart) {
    for (const QSize size : {QSize(960, 720), QSize(1280, 720), QSize(1600, 720), QSize(1440, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        options.size = size;
        open(GetParam().spin);
        click("spot:17");
        fixDraw(code(), {"17"});
        click("play");
        int looks = 0;
        for (double waited = 0; wheel()->property("closeness").toDouble() == 0 && waited < 20;
             waited += 0.2) {
            wait(0.2);
            // The single-zero wheel shows only as the camera comes to it.
            if (GetParam().spin == "RouletteSpin" && wheel()->property("focus").toDouble() == 0)
                continue;
            QQuickItem* view = ofType("QQuick3DViewport");
            QQuickItem* top = ofType("GameTopBar");
            QQuickItem* bottom = ofType("GameBottomBar");
            ASSERT_TRUE(view && top && bottom);
            const double above = top->mapToScene({0, top->height()}).y();
            const double below = bottom->mapToScene({0, 0}).y();
            double highest = size.height(), lowest = 0;
            // The rim's profile, all the way round.
            for (const auto& [radius, height] : {std::pair{97, -12}, {105, -2}, {106, 11}, {100, 17}})
                for (int degrees = 0; degrees < 360; degrees += 5) {
                    const double angle = degrees * M_PI / 180;
                    QVector3D onView;
                    QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, onView),
                                              Q_ARG(QVector3D, QVector3D(radius * std::cos(angle), height,
                                                                         radius * std::sin(angle))));
                    const double y = view->mapToScene({onView.x(), onView.y()}).y();
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
            EXPECT_GT(highest, above + 2) << "focus " << wheel()->property("focus").toDouble();
            EXPECT_LT(lowest, below - 2) << "focus " << wheel()->property("focus").toDouble();
            ++looks;
        }
        EXPECT_GT(looks, 10);
    }
}

// The edge filter draws only where the wheel and its shadow stand: however the camera stands, none of them
// lies outside what it draws, and a wheel parked beside the table leaves most of its view undrawn. Over the
// ground that the wheel draws itself, what the filter leaves of the band between the bars is drawn from the
// ground: the band is covered, also while the double-zero wheel moves and shrinks. Where the filter draws the
// picture alone, without the ground, the wheel covers all that it reads, and in a close-up that is much of
// the wheel.
TEST_P(Roulette3D, TheFilterDrawsTheWholeWheelAndItsShadowWhereverTheCameraStands) {
    const auto drawnArea = [&](QQuickItem* holder) {
        return QRectF(
            QPointF(holder->property("drawnLeft").toDouble(), holder->property("drawnTop").toDouble()),
            QPointF(holder->property("drawnRight").toDouble(), holder->property("drawnBottom").toDouble()));
    };
    // How often the filter drew a large part of the wheel from the picture alone.
    int opaqueLooks = 0;
    const auto look = [&] {
        QQuickItem* view = ofType("QQuick3DViewport");
        QQuickItem* holder = ofType("Wheel3D");
        // The single-zero wheel shows only as the camera comes to it.
        if (!view || !holder)
            return;
        const QRectF drawn = drawnArea(holder);
        const double band[] = {holder->property("bandTop").toDouble(),
                               holder->property("bandBottom").toDouble()};
        if (holder->property("coversGround").toBool()) {
            // The window between the bars, in the holder's coordinates, which it may reach beyond: the
            // ground's pass covers all of it but what the filter draws, which lies within it.
            QQuickItem* top = ofType("GameTopBar");
            QQuickItem* bottom = ofType("GameBottomBar");
            const QRectF free(holder->mapFromScene(top->mapToScene({0, top->height()})),
                              holder->mapFromScene(bottom->mapToScene({bottom->width(), 0})));
            const QRectF covered = holder->property("band").toRectF();
            const QRectF filtered = holder->property("filtered").toRectF();
            if (!covered.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(free) ||
                !free.adjusted(-1, -1, 1, 1).contains(covered) || !covered.contains(filtered)) {
                ADD_FAILURE() << "focus " << wheel()->property("focus").toDouble() << ": the band "
                              << free.left() << "," << free.top() << " to " << free.right() << ","
                              << free.bottom() << " is covered from " << covered.left() << ","
                              << covered.top() << " to " << covered.right() << "," << covered.bottom()
                              << ", the filter from " << filtered.left() << "," << filtered.top() << " to "
                              << filtered.right() << "," << filtered.bottom();
                return;
            }
        }
        // Where the filter draws the picture alone, the rim's top edge stands around, with room for what the
        // filter reads around each pixel.
        const QRectF opaque = holder->property("opaqueInside").toRectF();
        if (!opaque.isEmpty()) {
            QPolygonF rim;
            for (int degrees = 0; degrees < 360; degrees += 3) {
                const double angle = degrees * M_PI / 180;
                QVector3D onView;
                QMetaObject::invokeMethod(
                    view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, onView),
                    Q_ARG(QVector3D, QVector3D(100 * std::cos(angle), 17, 100 * std::sin(angle))));
                rim << view->mapToItem(holder, QPointF(onView.x(), onView.y()));
            }
            for (int degrees = 0; degrees < 360; degrees += 5) {
                const double angle = degrees * M_PI / 180;
                const QPointF edge = opaque.center() + QPointF(opaque.width() / 2 * std::cos(angle),
                                                               opaque.height() / 2 * std::sin(angle));
                for (int around = 0; around < 8; ++around) {
                    const QPointF read =
                        edge + 3 * QPointF(std::cos(around * M_PI / 4), std::sin(around * M_PI / 4));
                    if (!rim.containsPoint(read, Qt::OddEvenFill)) {
                        ADD_FAILURE() << "focus " << wheel()->property("focus").toDouble() << ", closeness "
                                      << wheel()->property("closeness").toDouble() << ": " << read.x() << ","
                                      << read.y() << " is read outside the rim";
                        return;
                    }
                }
            }
            if (opaque.height() > 200)
                ++opaqueLooks;
        }
        // The rim's top and foot, and the shadow, which lies a little in front of the middle.
        for (const auto& [radius, height, ahead] :
             {std::tuple{106.0, 17.0, 0.0}, {106.0, -12.0, 0.0}, {126.0, -13.0, 4.0}})
            for (int degrees = 0; degrees < 360; degrees += 3) {
                const double angle = degrees * M_PI / 180;
                QVector3D onView;
                QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, onView),
                                          Q_ARG(QVector3D, QVector3D(radius * std::cos(angle), height,
                                                                     ahead + radius * std::sin(angle))));
                const QPointF at = view->mapToItem(holder, QPointF(onView.x(), onView.y()));
                // What the bars cover need not be drawn.
                if (at.y() < band[0] || at.y() > band[1] || at.x() < 0 || at.x() > holder->width())
                    continue;
                if (!drawn.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at)) {
                    ADD_FAILURE() << "focus " << wheel()->property("focus").toDouble() << ", closeness "
                                  << wheel()->property("closeness").toDouble() << ": " << at.x() << ","
                                  << at.y() << " is not drawn";
                    return;
                }
            }
    };

    for (const QSize size : {QSize(1280, 720), QSize(960, 720), QSize(1600, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        options.size = size;
        open(GetParam().spin);
        click("spot:17");
        if (GetParam().spin == "AmericanRouletteSpin" && size.width() == 1280) {
            look();
            QQuickItem* holder = ofType("Wheel3D");
            const QRectF parked = drawnArea(holder);
            EXPECT_LT(parked.width() * parked.height(), 0.5 * holder->width() * holder->height());
        }
        fixDraw(code(), {"17"});
        click("play");
        int looks = 0;
        whileWaiting = [&] {
            if (!testing::Test::HasFailure() && wheel()->property("focus").toDouble() > 0) {
                look();
                ++looks;
            }
        };
        opaqueLooks = 0;
        waitForResult();
        waitForNextRound();
        whileWaiting = nullptr;
        EXPECT_GT(looks, 20);
        EXPECT_GT(opaqueLooks, looks / 4);
    }
}

// Before the game starts, the choice of a level stands on the screen's ground, which the wheel covers only
// once it is drawn.
TEST_P(Roulette3D, TheLevelChoiceStandsOnTheGround) {
    logIn();
    driver().browseTo(QString::fromStdString(GetParam().spin));
    click(GetParam().spin);
    ASSERT_TRUE(shown("level:1"));
    wait(0.2);
    const QImage shot = driver().terminal().window().grabWindow();
    const QRectF level = driver().find("level:1")->area;
    // Beside the panels, under the top bar.
    const QPoint beside(shot.width() / 2, static_cast<int>(ofType("GameTopBar")->height()) + 20);
    ASSERT_LT(beside.y(), level.top());
    EXPECT_NE(shot.pixelColor(beside).rgb(), QColor(Qt::black).rgb());
}

INSTANTIATE_TEST_SUITE_P(, Roulette3D, testing::ValuesIn(tables),
                         [](const auto& info) { return info.param.spin; });

} // namespace
} // namespace vesk::test
