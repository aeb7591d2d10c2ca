/*
 * Drives the terminal through its named screen items and checks what the boards draw: lights,
 * hidden and dimmed controls, chips, zoom, colours and limits. A test enters a game by its button,
 * presses or points at items, and reads back names, texts, properties or areas. Checks that visit
 * several games loop over them and call restart() between them, so that an open racetrack or a
 * laid stake does not reach the next game. Where a round's draw matters it is fixed before the
 * bets are sent. The fixture's helpers return sorted names, so expected lists have to be sorted
 * the same way.
 */
#include "rounds/round_test.h"
#include "state/globals.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vesk::test {
namespace {

/// What each board shows of itself as the player points, plays and zooms.
class BoardLooks : public RoundTest {
protected:
    /// The side page of the single-zero table brings its chips.
    void openWithChip(const std::string& button, int chip = 10) {
        enter(button);
        wait(0.2);
        // Tables without a side page skip this press and find the chip straight on the board.
        if (shown("sidePage"))
            click("sidePage");
        click("chip:" + std::to_string(chip));
    }

    /// The names on screen that begin so, in the order in which they are drawn.
    std::vector<std::string> named(const std::string& prefix) {
        std::vector<std::string> names;
        for (const drive::Driver::Item& item : driver().list())
            if (item.name.startsWith(QString::fromStdString(prefix)))
                names.push_back(item.name.toStdString());
        // Sorted as plain strings, not by number: "lit:17" comes before "lit:2". A list compared
        // with this result has to follow the same order.
        std::ranges::sort(names);
        return names;
    }

    /// A property of a named item, as QML holds it.
    QVariant look(const std::string& name, const char* property) {
        const QString wanted = QString::fromStdString(name);
        // An explicit stack walks the tree of items depth first. The last child is popped first,
        // so of several visible items with one name, the one in the later branch is found.
        std::vector<QQuickItem*> items{driver().terminal().window().contentItem()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            // In Qt an item inside a hidden parent also reports that it is not visible, so a
            // hidden namesake is passed over and the search goes on.
            if (item->objectName() == wanted && item->isVisible())
                return item->property(property);
            for (QQuickItem* child : item->childItems())
                items.push_back(child);
        }
        // Marks the test as failed but lets it run on; the caller then converts an empty value,
        // which gives a default colour or text.
        ADD_FAILURE() << "no item named " << name;
        return {};
    }

    QRectF area(const std::string& name) {
        const auto item = driver().find(QString::fromStdString(name));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a missing item is
        // reported here and an empty rectangle goes back.
        EXPECT_TRUE(item) << name;
        return item ? item->area : QRectF();
    }

    /// The numbers lit on the felt and on the racetrack.
    std::vector<std::string> lit() {
        // Each half is sorted by itself, and since "lit:" sorts before "trackLit:" the joined list
        // is sorted as a whole too.
        std::vector<std::string> both = named("lit:");
        std::ranges::copy(named("trackLit:"), std::back_inserter(both));
        return both;
    }
};

TEST_F(BoardLooks, WhatAPointedSpotOrGroupLights) {
    struct Case {
        std::string button;
        std::string spot;
        // Has to be in the order that lit() returns: sorted names, the felt's before the
        // racetrack's.
        std::vector<std::string> lit;
    };
    const std::vector<std::string> nearSeventeen{"lit:17",      "lit:2",       "lit:25",     "lit:34",
                                                 "lit:6",       "trackLit:17", "trackLit:2", "trackLit:25",
                                                 "trackLit:34", "trackLit:6"};
    // A section of the wheel lights its numbers on the felt alone, each once.
    std::vector<std::string> orphelins;
    for (const int number : {1, 6, 9, 14, 17, 20, 31, 34})
        orphelins.push_back("lit:" + std::to_string(number));
    // The loop adds them by number; as strings they become 1, 14, 17, 20, 31, 34, 6, 9.
    std::ranges::sort(orphelins);
    // A box lights itself with its numbers.
    std::vector<std::string> twelve{"lit:1ST 12"};
    for (int number = 1; number <= 12; ++number)
        twelve.push_back("lit:" + std::to_string(number));
    // The box's own name moves in among the numbers: "lit:12", then "lit:1ST 12", then "lit:2",
    // because a digit sorts before a letter.
    std::ranges::sort(twelve);
    // An empty list is a check as well: RouletteSpin lights nothing for any spot pointed at here,
    // and dravoniRouletteSpin lights near-17 but not Voisins.
    const Case cases[] = {
        {"AmericanRouletteSpin", "spot:17-20", {"lit:17", "lit:20"}},
        {"AmericanRouletteSpin", "spot:1ST 12", twelve},
        {"RouletteSpin", "spot:17-20", {}},
        {"RouletteSpin", "spot:1ST 12", {}},
        {"RouletteSpin", "spot:near-17", {}},
        {"RouletteSpin", "spot:Voisins", {}},
        {"dravoniRouletteSpin", "spot:17-20", {"lit:17", "lit:20"}},
        {"dravoniRouletteSpin", "spot:near-17", nearSeventeen},
        {"dravoniRouletteSpin", "spot:Voisins", {}},
        {"8WheelRolletSpin", "spot:near-17", nearSeventeen},
        {"8WheelRolletSpin", "spot:Orphelins", orphelins},
        {"3WheelRolletTimer", "spot:near-17", nearSeventeen},
        {"3WheelRolletTimer", "spot:Orphelins", orphelins},
    };
    for (const auto& [button, spot, expected] : cases) {
        restart();
        openWithChip(button);
        // The single-zero and multi-wheel tables' groups take the pointer in the opened racetrack.
        if ((button == "RouletteSpin" || button.find("WheelRollet") != std::string::npos) &&
            (spot == "spot:near-17" || spot == "spot:Voisins" || spot == "spot:Orphelins")) {
            // RouletteSpin is compared as a whole name because dravoniRouletteSpin ends in it, and
            // that table's groups are pointed at without this press.
            click("board:racetrack");
            wait(0.5);
        }
        driver().hover(QString::fromStdString(spot));
        wait(0.1);
        EXPECT_EQ(lit(), expected) << button << " " << spot;
    }
}

TEST_F(BoardLooks, PlayTakesTheChipsAndTheBetsControlsOutOfSightUntilTheTableIsCleared) {
    struct Case {
        std::string button;
        // Gone from the screen while the bet is out, and back once the next round begins.
        std::vector<std::string> hidden;
        // Still drawn during the round but taking no press, so both shown() and enabled() have to
        // be asked.
        std::vector<std::string> dimmed;
    };
    // The tables differ in what happens to play: RouletteTable dims it, AmericanRouletteSpin hides
    // it, and the timer's case does not list it.
    const Case cases[] = {
        {"RouletteTable", {"chip:10", "sidePage", "undo", "remove", "clear", "lastBet", "auto"}, {"play"}},
        {"AmericanRouletteSpin", {"chip:10", "undo", "auto", "play"}, {"remove", "clear", "lastBet"}},
        {"AmericanRouletteTimer", {"chip:10", "undo", "auto"}, {"remove", "clear", "lastBet"}},
    };
    for (const auto& [button, hidden, dimmed] : cases) {
        SCOPED_TRACE(button);
        restart();
        openWithChip(button);
        click("spot:17");
        // The code is read from the current game, so this has to follow the entry; it has to come
        // before the bets are sent for the round to use it.
        fixDraw(Globals::currentGame().code(), {"5"});
        sendBets();
        for (const std::string& name : hidden)
            EXPECT_FALSE(shown(name)) << name;
        for (const std::string& name : dimmed)
            EXPECT_TRUE(shown(name) && !enabled(name)) << name;
        // The racetrack does not open once the bet is on its way.
        if (shown("board:racetrack")) {
            click("board:racetrack");
            wait(0.5);
            EXPECT_FALSE(shown("closeRacetrack"));
        }

        waitForNextRound();
        for (const std::string& name : hidden)
            EXPECT_TRUE(shown(name)) << name << " after the round";
    }
}

TEST_F(BoardLooks, TheSingleZeroChipIsOneUntilTheSidePageFirstOpens) {
    enter("RouletteSpin", 2);
    wait(0.2);
    EXPECT_EQ(named("chip:"), std::vector<std::string>{"chip:1"});
    // Lifted to the level's minimum.
    click("spot:17");
    EXPECT_EQ(takeMessage(), "Lower Limit is 10");
    // One press with the chip of 1 lays 10, not 1, and the message tells the player why.
    EXPECT_EQ(text("spot:17"), "10");

    click("sidePage");
    // The order is that of strings, so 1000 stands before 200.
    EXPECT_EQ(named("menuChip:"), (std::vector<std::string>{"menuChip:100", "menuChip:1000", "menuChip:200",
                                                            "menuChip:2000", "menuChip:500"}));
    // No chip has been pressed since the page opened, yet this press lays 100: the first opening
    // alone changes the chip in hand from 1 to 100.
    click("spot:18");
    EXPECT_EQ(text("spot:18"), "100");
    // The page closed with the press, and the menu is built once.
    EXPECT_FALSE(shown("menuChip:100"));
    click("chip:500");
    click("sidePage");
    // The page was opened again after 500 was chosen. The stake of 500 shows that a later opening
    // leaves the chosen chip in hand.
    click("spot:19");
    EXPECT_EQ(text("spot:19"), "500");
}

TEST_F(BoardLooks, TheRacetrackOpensOverTheSidePageAndClosesByItsOwnButton) {
    openWithChip("RouletteTable");
    click("sidePage");
    click("board:racetrack");
    wait(0.5);
    // The page's chips are still on screen, so opening the racetrack has not closed the page.
    EXPECT_TRUE(shown("menuChip:10"));
    EXPECT_TRUE(shown("closeRacetrack"));
    // The racetrack in its corner takes no press while its panel is open.
    click("board:racetrack");
    wait(0.5);
    EXPECT_TRUE(shown("closeRacetrack"));

    // A group's chips stay on the racetrack until the table is cleared, but only the felt's are sold.
    click("spot:Voisins");
    click("closeRacetrack");
    wait(0.5);
    fixDraw(Globals::currentGame().code(), {"5"});
    sendBets();
    // With the chip of 10 the group lays 90. The racetrack shows that 90 for the group while the
    // same points lie on the felt; the single ticket below holds 90, not 180.
    EXPECT_EQ(text("spot:Voisins") + " " + text("chipOn:Voisins"), "90 90");
    // Stops the test here if there is no ticket, since the next line reads the first one.
    ASSERT_EQ(tickets().size(), 1U);
    EXPECT_EQ(tickets()[0].points(), 90);
    waitForNextRound();
    EXPECT_FALSE(shown("chipOn:Voisins"));
    waitUntil([this] { return enabled("lastBet"); });
    click("lastBet");
    // The expected text ends in a space because the group's own text is empty: last bet brings
    // back the 90 on the felt but not the chips on the racetrack.
    EXPECT_EQ(text("totalBet") + " " + text("spot:Voisins"), "90.00 ");
}

TEST_F(BoardLooks, TheZoomedDoubleZeroTableGrowsInHeightOnlyAndHasNoClear) {
    openWithChip("AmericanRouletteSpin");
    const QRectF before = area("spot:1ST 12");
    click("ZoomInButton");
    wait(0.5);
    const QRectF zoomed = area("spot:1ST 12");
    EXPECT_NEAR(zoomed.width(), before.width(), 0.01);
    // Only the height is scaled, by 1.4; the small tolerance takes up rounding in the layout.
    EXPECT_NEAR(zoomed.height(), 1.4 * before.height(), 0.01);
    EXPECT_FALSE(shown("clear"));
    EXPECT_TRUE(shown("undo"));
    click("ZoomOutButton");
    wait(0.5);
    EXPECT_TRUE(shown("clear"));
    EXPECT_NEAR(area("spot:1ST 12").height(), before.height(), 0.01);
}

// The enlarged felt takes the wheel's place, and the bar's last bet, double-up, delete and history move into
// the column beside it, so that larger chips have their room in the bar. Nothing overlaps or is cut at any
// width.
TEST_F(BoardLooks, TheZoomedDoubleZeroTableMovesItsButtonsBesideTheFeltAndEnlargesItsChips) {
    // The height stays at 720 while the width changes, so narrow and wide layouts are both tried.
    for (const QSize size : {QSize(1280, 720), QSize(960, 720), QSize(1600, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        // Set before the game is entered, so that the table is laid out at this size from the
        // start.
        options.size = size;
        openWithChip("AmericanRouletteSpin");
        click("spot:17");
        const double chipBefore = area("chip:10").width();
        // Taken before the zoom, as the place in the bar that the button has to leave and later
        // come back to.
        const QRectF barRemove = area("remove");
        click("ZoomInButton");
        wait(0.5);

        EXPECT_GT(area("chip:10").width(), 1.25 * chipBefore) << "the chips grow into the bar";
        const QRectF remove = area("remove");
        EXPECT_LT(remove.bottom(), barRemove.top()) << "it stands beside the felt, not in the bar";
        EXPECT_LT(remove.right(), area("spot:0-1-2-3").left());
        EXPECT_LT(area("history").top(), remove.bottom() + 1);
        EXPECT_GT(area("history").top(), area("Balance").bottom()) << "out of the top bar";

        // One pass splits the items in two: spots may touch each other, while controls are checked
        // against both groups.
        std::vector<drive::Driver::Item> controls, spots;
        for (const drive::Driver::Item& item : driver().list())
            (item.name.startsWith("spot:") ? spots : controls).push_back(item);
        const QRectF window(0, 0, size.width(), size.height());
        const QStringList mustShow{"lastBet", "remove",          "history",       "undo",   "auto",
                                   "play",    "ZoomTableButton", "ZoomOutButton", "chip:1", "chip:100"};
        // Exactly one of each: a button drawn both in the bar and beside the felt would count as
        // two.
        for (const QString& name : mustShow)
            EXPECT_TRUE(std::ranges::count(controls, name, &drive::Driver::Item::name) == 1)
                << name.toStdString();
        for (const drive::Driver::Item& control : controls) {
            if (!mustShow.contains(control.name) && !control.name.startsWith("chip:"))
                continue;
            EXPECT_TRUE(window.contains(control.area)) << control.name.toStdString() << " is cut";
            // The items are told apart by address, so a control is not compared with itself, while
            // a second item of the same name would still be compared.
            for (const drive::Driver::Item& other : controls)
                if (&other != &control && (mustShow.contains(other.name) || other.name.startsWith("chip:"))) {
                    const QRectF both = control.area & other.area;
                    // The intersection of rectangles that do not meet is empty and has area 0.
                    // Less than one square pixel is allowed, so edges that share a sliver of 0.01
                    // by 60 pixels, 0.6 in all, still pass.
                    EXPECT_LT(both.width() * both.height(), 1)
                        << control.name.toStdString() << " over " << other.name.toStdString();
                }
            for (const drive::Driver::Item& spot : spots) {
                const QRectF both = control.area & spot.area;
                EXPECT_LT(both.width() * both.height(), 1)
                    << control.name.toStdString() << " over " << spot.name.toStdString();
            }
        }

        // They act from where they stand.
        click("remove");
        // In remove mode a press on the spot takes its stake off, so the total falls to zero.
        click("spot:17");
        EXPECT_EQ(text("totalBet"), "0.00");
        click("remove");
        click("history");
        // No round has been played since the restart, so the history button answers with this
        // message; that alone proves the press reached it.
        EXPECT_EQ(takeMessage(), "No History ");

        click("ZoomOutButton");
        wait(0.5);
        EXPECT_EQ(area("remove"), barRemove) << "back in the bar";
        EXPECT_NEAR(area("chip:10").width(), chipBefore, 0.01);
        EXPECT_LT(area("history").bottom(), area("Balance").bottom() + 10) << "back in the top bar";
    }
}

TEST_F(BoardLooks, AStakeOnTheTableNamesItsAmount) {
    // The pairs hold C strings, and == on two of them would compare addresses; that is why the
    // name is turned into a std::string before it is compared below.
    for (const auto& [button, label] :
         {std::pair{"dravoniRouletteSpin", "1000"}, {"AmericanRouletteSpin", "1K"}, {"RouletteSpin", "1K"}}) {
        restart();
        openWithChip(button, 100);
        // Ten presses of 100 make 1000, the amount at which the label on the chip differs between
        // the games.
        click("spot:17", 10);
        EXPECT_EQ(text("spot:17") + " " + text("chipOn:17"), std::string("1000 ") + label) << button;
        // The rack keeps the short names.
        if (button == std::string("dravoniRouletteSpin")) {
            EXPECT_EQ(text("chip:1000"), "1K");
        }
    }
}

TEST_F(BoardLooks, OnlyTheJackpotTwinHasACountdownRingASpindleAndColouredRows) {
    for (const auto& [button, jackpot] :
         {std::pair{"SingleTargetTimer", false}, {"JPSingleTargetTimer", true}}) {
        SCOPED_TRACE(button);
        restart();
        enter(button);
        wait(0.2);
        EXPECT_EQ(shown("countdownRing"), jackpot);
        // Older rows of different digits look alike only in the plain game.
        std::set<QString> colours;
        std::set<QString> digits;
        // Starts at 1, past the newest result in row 0, and ends after seven rows or at the first
        // that is not shown.
        for (int row = 1; row < 8 && shown("strip:" + std::to_string(row)); ++row) {
            colours.insert(look("strip:" + std::to_string(row), "upper").value<QColor>().name());
            digits.insert(look("strip:" + std::to_string(row), "text").toString());
        }
        // With fewer than three different digits, equal colours would prove nothing, so the test
        // stops here.
        ASSERT_GT(digits.size(), 2U);
        EXPECT_EQ(colours.size() == 1, !jackpot);

        // The jackpot game's draw has two parts, the digit and a second entry that is a blank
        // here; the plain game's draw has the digit alone.
        fixDraw(Globals::currentGame().code(),
                jackpot ? std::vector<std::string>{"5", " "} : std::vector<std::string>{"5"});
        waitForResult();
        EXPECT_EQ(timesPlayed("wheel-spin") > 0, jackpot);
        EXPECT_GT(timesPlayed("tick"), 0);
    }
}

// Matka's markers are yellow, the wheels' chips keep their colours, and both turn red while presses delete
// stakes; a panna's cell takes the colour as Matka's chips do.
TEST_F(BoardLooks, MarkersTakeTheColoursOfTheirGameAndTurnRedWhilePressesDelete) {
    struct Case {
        std::string button;
        // Pressed before the spot when it is not empty, as spot:128 lies on another tab than the
        // one first shown.
        std::string tab;
        std::string spot;
        /// The item that is drawn in the marker's colour.
        std::string marker;
        // The tint outside remove mode; transparent means that no colour is laid over the chip.
        QColor normal;
    };
    const QColor yellow = QColor::fromRgbF(1, 235 / 255.0F, 4 / 255.0F);
    const Case cases[] = {{"MatkaSpin", "", "spot:7", "chipOn:7", yellow},
                          {"MatkaSpin", "board:single", "spot:128", "spot:128", yellow},
                          {"8WheelRolletSpin", "", "spot:17", "chipOn:17", Qt::transparent},
                          {"3WheelRolletSpin", "", "spot:17", "chipOn:17", Qt::transparent}};
    for (const Case& game : cases) {
        openWithChip(game.button);
        if (!game.tab.empty())
            click(game.tab);
        // The stake comes first, so that there is a marker whose tint can be read.
        click(game.spot);
        // Reads the property afresh at each call; a colour kept from before a press would not show
        // the change.
        const auto tint = [&] { return look(game.marker, "tint").value<QColor>(); };
        EXPECT_EQ(tint(), game.normal) << game.button << " " << game.spot;
        click("remove");
        EXPECT_EQ(tint(), QColor(Qt::red)) << game.button << " " << game.spot << " deleting";
        click("remove");
        EXPECT_EQ(tint(), game.normal) << game.button << " " << game.spot << " again";
        restart();
    }
}

// The tab that is on has a black label and the others gray ones.
TEST_F(BoardLooks, MatkasTabsThatAreOffHaveGrayLabels) {
    enter("MatkaSpin");
    // QColor compares 16 bits a channel. Half gives about 32768, while 128 of 255 gives 32896, so
    // a gray written as 128 would not be equal to this one.
    const QColor gray = QColor::fromRgbF(0.5, 0.5, 0.5);
    // Two tabs are pressed in turn, so the first also has to turn gray again once the second is
    // on.
    for (const std::string on : {"board:akda", "board:double"}) {
        click(on);
        for (const std::string tab : {"board:akda", "board:single", "board:double", "board:triple"})
            EXPECT_EQ(look(tab, "ink").value<QColor>(), tab == on ? QColor("#24160a") : gray)
                << on << " " << tab;
    }
}

TEST_F(BoardLooks, ALevelCardShowsTheLimitsOfItsGamesKinds) {
    for (const auto& [button, kinds] : {std::pair{"3DiceSpin", 1}, {"TargetSpin", 3}}) {
        restart();
        // Logs in and browses by hand instead of calling enter(), so that the test stops at the
        // level cards.
        logIn();
        driver().browseTo(button);
        click(button);
        ASSERT_TRUE(shown("level:2")) << button;
        // One item of limits for each kind of bet: 3DiceSpin has one, TargetSpin three.
        EXPECT_EQ(std::ssize(named("levelLimits:2:")), kinds) << button;
        EXPECT_EQ(text("levelLimits:2:0"), "10 – 5000") << button;
    }
}

} // namespace
} // namespace vesk::test
