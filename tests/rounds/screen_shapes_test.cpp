#include "rounds/round_test.h"

#include <QRegularExpression>

#include <algorithm>

namespace vesk::test {
namespace {

/// Every screen on displays of 4:3, 16:9 and 20:9, as the terminal fills each.
class ScreenShapes : public RoundTest {
protected:
    static constexpr QSize sizes[] = {{960, 720}, {1600, 720}, {1280, 720}};

    /// What must lie clear of what: nothing (a window stands over the game), the bars' buttons and readouts
    /// (a board whose spots carry their chips and labels), or any two items unless one holds the other.
    enum class Clear { Nothing, Bars, Everything };

    void openAt(QSize size) {
        restart();
        options.size = size;
        logIn();
    }

    /// Every named item lies inside the window, and clear of the others as `clear` asks.
    void expectWhole(QSize size, Clear clear) {
        const QRectF window({0, 0}, size);
        // A 3D view is a box larger than the wheel drawn in it, which stands inside the window.
        const auto scenery = [&](const drive::Driver::Item& item) {
            return item.name == "result" &&
                   item.area.width() * item.area.height() > 0.2 * size.width() * size.height();
        };
        static const QRegularExpression bars("^(exit|player|ticket|history|info|settings|Balance|totalBet|"
                                             "totalWin|countdown|countdownRing|play|"
                                             "remove|undo|clear|lastBet|doubleUp|auto|draws|chip:.*)$");
        std::vector<drive::Driver::Item> items = driver().list();
        // An empty text has no width, and takes no room. The frame time is laid over every screen's top, and
        // takes no press.
        std::erase_if(items, [&](const drive::Driver::Item& item) {
            return item.area.isEmpty() || scenery(item) || item.name == "frameRate";
        });
        for (const drive::Driver::Item& item : items)
            EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.area))
                << item.name.toStdString() << " is cut off";
        for (auto a = items.begin(); a != items.end(); ++a)
            for (auto b = a + 1; b != items.end(); ++b) {
                const bool watched = clear == Clear::Everything ||
                                     (clear == Clear::Bars &&
                                      (bars.match(a->name).hasMatch() || bars.match(b->name).hasMatch()));
                const QRectF common = a->area.intersected(b->area).adjusted(0.5, 0.5, -0.5, -0.5);
                const bool holds =
                    clear == Clear::Everything && (a->area.contains(b->area) || b->area.contains(a->area));
                if (watched && !common.isEmpty() && !holds)
                    ADD_FAILURE() << a->name.toStdString() << " and " << b->name.toStdString() << " overlap";
            }
    }
};

TEST_F(ScreenShapes, EveryRouletteAndCardTableIsWholeWhileBettingAndWithItsRules) {
    const std::vector<std::pair<std::string, std::string>> games{{"RouletteTable", "spot:17"},
                                                                 {"RouletteTimer", "spot:17"},
                                                                 {"RouletteSpin", "spot:RED"},
                                                                 {"AmericanRouletteTimer", "spot:17"},
                                                                 {"AmericanRouletteSpin", "spot:0-2-00"},
                                                                 {"dravoniRouletteTimer", "spot:17"},
                                                                 {"dravoniRouletteSpin", "spot:2ND 12"},
                                                                 {"8WheelRolletTimer", "spot:17"},
                                                                 {"8WheelRolletSpin", "spot:17-20"},
                                                                 {"3WheelRolletTimer", "spot:17"},
                                                                 {"3WheelRolletSpin", "spot:RED"},
                                                                 {"AndarBaharTimer", "spot:Andar"},
                                                                 {"AndarBaharSpin", "spot:Queen"},
                                                                 {"BaccaratTimer", "spot:Player"},
                                                                 {"BaccaratSpin", "spot:Tie"}};
    for (const QSize size : sizes) {
        openAt(size);
        for (const auto& [button, spot] : games) {
            SCOPED_TRACE(button + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            enter(button);
            wait(0.3);
            if (shown("sidePage"))
                click("sidePage");
            click("chip:10");
            click(spot);
            EXPECT_NE(text("totalBet"), "0.00") << "the stake is on the table";
            expectWhole(size, Clear::Bars);
            click("info");
            ASSERT_TRUE(shown("close"));
            expectWhole(size, Clear::Bars);
            click("close");
            click("exit");
        }
    }
}

TEST_F(ScreenShapes, TheSingleZeroSidePageLeavesTheLimitsInSight) {
    for (const QSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        openAt(size);
        enter("RouletteSpin");
        wait(0.3);
        click("sidePage");
        click("chip:10");
        click("sidePage");
        ASSERT_TRUE(shown("menuChip:100"));
        std::vector<QRectF> limits;
        std::vector<QRectF> chips;
        for (const drive::Driver::Item& item : driver().list()) {
            if (item.name.startsWith("menuChip:"))
                chips.push_back(item.area);
            if (QStringList{"inmin", "inmax", "outmin", "outmax"}.contains(item.name))
                limits.push_back(item.area);
        }
        ASSERT_EQ(limits.size(), 4U);
        ASSERT_EQ(chips.size(), 8U) << "every chip of the level has its slot";
        const QRectF window({0, 0}, size);
        const double zoom = std::min(size.width() / 1280.0, size.height() / 720.0);
        const double below = std::ranges::max(limits, {}, &QRectF::bottom).bottom();
        for (const QRectF& chip : chips) {
            EXPECT_TRUE(window.contains(chip));
            EXPECT_GE(chip.height(), 48 * zoom) << "a slot is still a finger wide";
            // The page is as wide as the limits' captions, which it would hide.
            EXPECT_GE(chip.top(), below) << "the page stands below the limits";
        }
        click("menuChip:25");
        EXPECT_FALSE(shown("menuChip:25")) << "a chip chosen closes the page";
        expectWhole(size, Clear::Bars);
    }
}

/// Each wheel, numbers, scratch and race screen is whole: its board, readouts and buttons inside the window
/// and clear of one another, and its history window inside the window too.
TEST_F(ScreenShapes, TheWheelNumberScratchAndRaceScreensAreWholeOnScreensOfEveryShape) {
    const char* buttons[] = {"TargetTimer",        "TargetSpin",       "TrippleJPTimer",
                             "TrippleJPSpin",      "DoubleJPTimer",    "DoubleJPSpin",
                             "SingleTargetTimer",  "SingleTargetSpin", "JPSingleTargetTimer",
                             "JPSingleTargetSpin", "FunSingleTimer",   "FunSingleSpin",
                             "LuckyCardTimer",     "LuckyCardSpin",    "3DiceTimer",
                             "3DiceSpin",          "MatkaTimer",       "MatkaSpin",
                             "KenoTimer",          "KenoSpin",         "Scratch",
                             "DerbyTimer",         "DerbySpin"};
    for (const QSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        options.size = size;
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            enter(button);
            ASSERT_TRUE(shown("Balance"));
            expectWhole(size, Clear::Everything);
            click("history");
            wait(1);
            expectWhole(size, Clear::Nothing);
            if (shown("close"))
                click("close");
            takeMessage();
            click("exit");
        }
        driver().openScreen("OfflineJackpot");
        SCOPED_TRACE("OfflineJackpot");
        ASSERT_TRUE(shown("play"));
        expectWhole(size, Clear::Everything);
    }
}

/// A message, whichever screen and game shows it, leaves the balance, the stake and the win in sight.
TEST_F(ScreenShapes, NoMessageCoversTheMoney) {
    struct Game {
        std::string button;
        /// What puts a stake on the board, for the sale that the countdown or the press sends.
        std::vector<std::string> stake;
        /// A press that the game answers in words before anything is staked.
        std::string refused;
    };
    const Game games[] = {{"RouletteTimer", {"sidePage", "chip:10", "spot:17"}, "history"},
                          {"KenoTimer", {"spot:3", "addToCart"}, "addToCart"},
                          {"BaccaratTimer", {"chip:10", "spot:Player"}, "history"},
                          {"DerbyTimer", {"spot:first-4", "addToCart"}, "history"},
                          {"Scratch", {"play"}, "history"}};
    const auto expectClear = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const auto message = driver().find("message");
        ASSERT_TRUE(message.has_value()) << "a message is open";
        for (const char* readout : {"Balance", "totalBet", "totalWin"})
            if (const auto item = driver().find(readout)) {
                EXPECT_FALSE(message->area.intersects(item->area)) << readout << " lies under the message";
            }
        takeMessage();
    };
    for (const QSize size : sizes) {
        for (const Game& game : games) {
            SCOPED_TRACE(game.button + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            openAt(size);
            if (&game == &games[0]) {
                driver().type("M1234567890123");
                expectClear("a scan in the lobby");
            }
            enter(game.button);
            wait(0.3);
            click(game.refused);
            expectClear("the words of a refused " + game.refused);
            for (const std::string& press : game.stake)
                click(press);
            waitUntil([&] { return shown("message"); });
            expectClear("the sale");
        }
    }
}

} // namespace
} // namespace vesk::test
