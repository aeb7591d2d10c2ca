#include "rounds/round_test.h"

namespace vesk::test {
namespace {

class ScreenShapes : public RoundTest {
protected:
    /// Every named item lies inside the window; of the items that are not a window over the game,
    /// no two overlap unless one holds the other (a chip on its spot, a label on its button).
    void expectWhole(const QRectF& window, bool overlapsToo) {
        const std::vector<drive::Driver::Item> items = driver().list();
        // An empty text has no width, and takes no room.
        for (const drive::Driver::Item& item : items)
            EXPECT_TRUE(item.area.isEmpty() || window.contains(item.area))
                << item.name.toStdString() << " is cut off";
        if (!overlapsToo)
            return;
        for (auto a = items.begin(); a != items.end(); ++a)
            for (auto b = a + 1; b != items.end(); ++b) {
                const QRectF common = a->area.intersected(b->area).adjusted(0.5, 0.5, -0.5, -0.5);
                if (common.isEmpty() || a->area.contains(b->area) || b->area.contains(a->area))
                    continue;
                ADD_FAILURE() << a->name.toStdString() << " and " << b->name.toStdString() << " overlap";
            }
    }
};

/// From 4:3 to 20:9, each wheel, numbers, scratch and race screen is whole: its board, readouts and
/// buttons inside the window and clear of one another, and its history window inside the window too.
TEST_F(ScreenShapes, TheWheelNumberScratchAndRaceScreensAreWholeOnScreensOfEveryShape) {
    const char* buttons[] = {"TargetTimer",        "TargetSpin",       "TrippleJPTimer",
                             "TrippleJPSpin",      "DoubleJPTimer",    "DoubleJPSpin",
                             "SingleTargetTimer",  "SingleTargetSpin", "JPSingleTargetTimer",
                             "JPSingleTargetSpin", "FunSingleTimer",   "FunSingleSpin",
                             "LuckyCardTimer",     "LuckyCardSpin",    "3DiceTimer",
                             "3DiceSpin",          "MatkaTimer",       "MatkaSpin",
                             "KenoTimer",          "KenoSpin",         "Scratch",
                             "DerbyTimer",         "DerbySpin"};
    for (const QSize size : {QSize(960, 720), QSize(1280, 720), QSize(1600, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        options.size = size;
        const QRectF window({0, 0}, size);
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            enter(button);
            ASSERT_TRUE(shown("Balance"));
            expectWhole(window, true);
            click("history");
            wait(1);
            expectWhole(window, false);
            if (shown("close"))
                click("close");
            takeMessage();
            click("exit");
        }
        driver().openScreen("OfflineJackpot");
        SCOPED_TRACE("OfflineJackpot");
        ASSERT_TRUE(shown("play"));
        expectWhole(window, true);
    }
}

} // namespace
} // namespace vesk::test
