/*
 * Drives the terminal as a player would and checks which sound clips it asks for, how its
 * countdown is coloured, and how its sound panel and volume slider behave. No audio is listened
 * to: a test notes the length of the drive's sound record, acts, and then counts or compares the
 * clips added since, or empties the list with soundsAsked() and reads it again afterwards. The
 * colours are checked by counting pixels in a grab of the window. Where games differ, the expected
 * behaviour stands in a table of cases run by one parameterised test. Deployment and house start
 * are options, so they are set before a game is entered.
 */
#include "app/terminal.h"
#include "engine/frame_loop.h"
#include "engine/sound.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <QImage>
#include <QQuickWindow>

namespace vesk::test {
namespace {

using namespace std::chrono_literals;

// The length of one frame in seconds, the unit that wait() takes. Stepping by it lets a test tell
// what happened within a single frame from what happened over several.
constexpr double frame = 1.0 / engine::FrameLoop::framesPerSecond;

// The helpers shared by the fixtures below. heardSoFar() gives a position in the sound record and
// heardSince() the clips after that position, so the mark has to be taken just before the action
// under test; one taken earlier would also count the sounds of entering the game or of preparing
// the step.
class Sounds : public RoundTest {
protected:
    QRectF area(const std::string& name) { return driver().find(QString::fromStdString(name)).value().area; }
    /// Presses on the item, slides off it to the top of the window and lets go there.
    void slideOff(const std::string& name) {
        // Pointer coordinates are whole pixels. The x stays the same and the y goes to 4, so the
        // pointer leaves the item straight upwards and the release falls near the window's top
        // edge rather than on the item.
        const QPoint from = area(name).center().toPoint();
        driver().drag(from, {from.x(), 4});
    }
    // The full item names, prefix included, in the order in which the drive lists them. Callers
    // cut the prefix off to get the chip's value. The side page's chips begin with "menuChip:" and
    // are not among these.
    std::vector<std::string> chips() {
        std::vector<std::string> names;
        for (const auto& item : driver().list())
            if (item.name.startsWith("chip:"))
                names.push_back(item.name.toStdString());
        return names;
    }
    /// The clips asked for since the record held `since` of them.
    QStringList heardSince(qsizetype since) { return driver().outside.sounds.mid(since); }
    qsizetype heardSoFar() { return driver().outside.sounds.size(); }
    /// The panel's height after each of so many frames; -1 once it is hidden.
    std::vector<int> heightsOver(int frames) {
        std::vector<int> heights;
        for (int i = 0; i < frames; ++i) {
            // The wait comes before the reading, so the first entry is the height one frame after
            // the call. A caller that needs the height at the start has to read it first, as the
            // panel test does.
            wait(frame);
            heights.push_back(shown("soundPanel") ? qRound(area("soundPanel").height()) : -1);
        }
        return heights;
    }
    /// Whole seconds to the draw, hours included.
    static int left() { return static_cast<int>(Globals::timeRemaining().count()); }
    /// Starts the house that many seconds before one of its 90-second draws.
    void startBeforeADraw(int seconds) {
        // Noon plus 90 seconds is the draw aimed at. With `seconds` at 10 the house starts at
        // 12:01:20, ten seconds before the draw at 12:01:30. This changes an option and nothing
        // else, so it has to come before the game is entered.
        options.house.start = std::chrono::local_days(std::chrono::year(2026) / 3 / 14) + 12h + 90s -
                              std::chrono::seconds(seconds);
    }
};

// A press on these boards acts as the pointer goes down, so that a touch that slides off a number has
// placed its stake all the same; the chips of single target and double chance select the same way.
struct PressCase {
    std::string button;
    // Both spots are bare names to which the test adds "spot:". The second must differ from the
    // first, as its text shows the value of the one stake laid after the chip was touched.
    std::string spot;
    std::string otherSpot;
    bool spotOnPress;
    bool chipOnPress;
    // The full name of an item that stakes a whole line, such as "row:2". Left empty, the line
    // step is skipped.
    std::string line = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. It makes a failure name the game instead of dumping the bytes of the case.
void PrintTo(const PressCase& game, std::ostream* out) {
    *out << game.button;
}

class Presses : public Sounds, public testing::WithParamInterface<PressCase> {};

TEST_P(Presses, ATouchThatSlidesOffHasActedWhereTheBoardTakesThePointerGoingDown) {
    const PressCase& game = GetParam();
    enter(game.button);
    slideOff("spot:" + game.spot);
    // A spot without a stake has an empty text. The pointer was let go far from the spot, so a
    // stake here can only come from the press itself.
    EXPECT_EQ(text("spot:" + game.spot) != "", game.spotOnPress) << text("spot:" + game.spot);

    // Not the chip in hand, and one that the balance and the limits allow.
    const std::string chip = chips().at(1);
    const std::string inHand = text("totalBet");
    slideOff(chip);
    click("spot:" + game.otherSpot);
    // substr(5) drops "chip:", so "chip:50" leaves "50". If the press alone selected the chip, the
    // next stake has that value; if selecting needs the release as well, the earlier chip is still
    // in hand and the stake differs. This is why the chip touched must not be the one already in
    // hand.
    EXPECT_EQ(text("spot:" + game.otherSpot) == chip.substr(5), game.chipOnPress)
        << "the stake that the next press placed: " << text("spot:" + game.otherSpot) << ", before "
        << inHand;

    if (!game.line.empty()) {
        const std::string before = text("totalBet");
        slideOff(game.line);
        EXPECT_NE(text("totalBet"), before) << "the line staked its ten numbers";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Presses,
                         testing::Values(PressCase{"TargetSpin", "7", "3", true, false},
                                         PressCase{"TrippleJPSpin", "7", "3", true, false},
                                         PressCase{"SingleTargetSpin", "7", "3", true, true},
                                         PressCase{"DoubleJPSpin", "07", "31", true, true, "row:2"},
                                         PressCase{"AndarBaharSpin", "Andar", "Red", false, false}),
                         [](const auto& info) { return info.param.button; });

// The chip's own sound: as the pointer comes over it, as a press selects it, or not at all.
struct ChipCase {
    std::string button;
    // The number handed to Globals::Deployment::built(). One game can give its chips different
    // sounds in different layouts, as the two AndarBaharSpin rows show.
    int layout;
    int onHover;
    int onPress;
};

void PrintTo(const ChipCase& game, std::ostream* out) {
    *out << game.button;
}

class ChipSounds : public Sounds, public testing::WithParamInterface<ChipCase> {};

TEST_P(ChipSounds, AChipSoundsWhereItsGameGivesItASound) {
    const ChipCase& game = GetParam();
    // The layout is fixed before enter(), since the screen has to be built with it.
    options.deployment = Globals::Deployment::built(game.layout);
    enter(game.button);
    const std::string chip = chips().back();
    const qsizetype before = heardSoFar();
    driver().hover(QString::fromStdString(chip));
    EXPECT_EQ(heardSince(before).count("chip-select"), game.onHover) << "over the chip";
    // A second mark separates the two steps: a sound made by the hover lies before it and is not
    // counted again for the press. The last check goes back to the first mark and so covers both
    // steps.
    const qsizetype hovered = heardSoFar();
    click(chip);
    EXPECT_EQ(heardSince(hovered).count("chip-select"), game.onPress) << "pressed";
    EXPECT_EQ(heardSince(before).count("button"), 0) << "a chip is no button";
}

INSTANTIATE_TEST_SUITE_P(
    Games, ChipSounds,
    testing::Values(ChipCase{"TargetSpin", 0, 1, 0}, ChipCase{"SingleTargetSpin", 0, 1, 0},
                    ChipCase{"DoubleJPSpin", 0, 0, 1}, ChipCase{"AndarBaharSpin", 0, 1, 0},
                    ChipCase{"AndarBaharSpin", 2, 0, 1}, ChipCase{"AmericanRouletteSpin", 0, 0, 0},
                    ChipCase{"RouletteSpin", 0, 1, 0}, ChipCase{"BaccaratSpin", 0, 1, 0},
                    ChipCase{"3DiceSpin", 0, 1, 0}),
    [](const auto& info) { return info.param.button + "Layout" + std::to_string(info.param.layout); });

// The single-zero table's chips stand on its side page: they sound as the pointer comes over them, and
// taking one in hand is silent.
TEST_F(Sounds, TheSidePagesChipsSoundOnHoverAndAreTakenInHandSilently) {
    enter("RouletteSpin");
    const qsizetype closed = heardSoFar();
    click("sidePage");
    // The page may open with a chip right under the resting pointer, which counts as hovering over
    // it. One sound is therefore allowed here but not required.
    EXPECT_LE(heardSince(closed).count("chip-select"), 1)
        << "only a chip that opens under the pointer sounds";
    std::vector<std::string> menu;
    for (const auto& item : driver().list())
        if (item.name.startsWith("menuChip:"))
            menu.push_back(item.name.toStdString());
    // Not the chip in hand, nor the one that lies where the page's button was pressed.
    ASSERT_GT(menu.size(), 2U);
    const std::string chip = menu.at(1);
    const qsizetype before = heardSoFar();
    driver().hover(QString::fromStdString(chip));
    // The whole list is compared, not a count, so another clip beside the chip's own would fail
    // the test too.
    EXPECT_EQ(heardSince(before), QStringList{"chip-select"}) << "over the chip";
    const qsizetype hovered = heardSoFar();
    click(chip);
    EXPECT_EQ(heardSince(hovered), QStringList()) << "pressed";
    EXPECT_FALSE(shown(chip)) << "the page closes as the chip is taken";
    click("spot:17");
    // substr(9) drops "menuChip:", so "menuChip:50" leaves "50". The stake's value proves that the
    // silent press did take the chip in hand.
    EXPECT_EQ(text("spot:17"), chip.substr(9)) << "the chip in hand";
}

// A button clicks only where its game gives it the click.
struct ClickCase {
    std::string button;
    std::string spot;
    int settingsClicks;
    // The clicks expected of one press, used for both the remove and the clear button.
    int removeClicks;
};

void PrintTo(const ClickCase& game, std::ostream* out) {
    *out << game.button;
}

class ButtonClicks : public Sounds, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyTheButtonsThatTheGameGivesAClickSoundIt) {
    const ClickCase& game = GetParam();
    enter(game.button);
    qsizetype before = heardSoFar();
    click("settings");
    EXPECT_EQ(heardSince(before).count("button"), game.settingsClicks) << "settings";
    // Gives the panel time to finish opening before the second press closes it again, and then to
    // roll up before the board is used. The clicks of the closing press are not counted, as the
    // mark is taken anew further down.
    wait(1);
    click("settings");
    wait(1);

    click("spot:" + game.spot);
    // Without a stake on the board, the total of 0.00 after the clear would prove nothing.
    ASSERT_NE(text("totalBet"), "0.00");
    before = heardSoFar();
    click("remove");
    EXPECT_EQ(heardSince(before).count("button"), game.removeClicks) << "remove";
    before = heardSoFar();
    click("clear");
    EXPECT_EQ(heardSince(before).count("button"), game.removeClicks) << "clear";
    EXPECT_EQ(text("totalBet"), "0.00");
}

INSTANTIATE_TEST_SUITE_P(Games, ButtonClicks,
                         testing::Values(ClickCase{"RouletteSpin", "17", 1, 1},
                                         ClickCase{"AmericanRouletteSpin", "17", 0, 0},
                                         ClickCase{"TargetSpin", "7", 0, 0},
                                         ClickCase{"BaccaratSpin", "Banker", 0, 0}),
                         [](const auto& info) { return info.param.button; });

// The single-zero table's information window clicks as it turns to each of its pages and as it closes; the
// double-zero table's is silent.
TEST_F(Sounds, TheSingleZeroInformationWindowClicksOnEachPageAndOnClosing) {
    for (const auto& [button, clicks] :
         {std::pair{"RouletteSpin", true}, std::pair{"AmericanRouletteSpin", false}}) {
        SCOPED_TRACE(button);
        enter(button);
        click("info");
        ASSERT_TRUE(shown("tab:rules"));
        // Called for its effect: it discards what was asked for so far, so that each later call
        // returns just the clips of the step before it.
        soundsAsked();
        click("tab:payout");
        EXPECT_EQ(soundsAsked(), clicks ? std::vector<std::string>{"button"} : std::vector<std::string>{})
            << "to the payout";
        click("tab:rules");
        EXPECT_EQ(soundsAsked(), clicks ? std::vector<std::string>{"button"} : std::vector<std::string>{})
            << "to the rules";
        click("close");
        EXPECT_FALSE(shown("tab:rules"));
        EXPECT_EQ(soundsAsked(), clicks ? std::vector<std::string>{"button"} : std::vector<std::string>{})
            << "closing";
        // Both games run in one test, so the terminal is restarted to let the next pass enter its
        // game from the beginning.
        restart();
    }
}

TEST_F(Sounds, TheLevelsOfThreeDiceAndMatkaClickAndTheRoulettesAutoButtons) {
    for (const auto& [button, clicks] :
         {std::pair{"3DiceSpin", 1}, std::pair{"MatkaSpin", 1}, std::pair{"TargetSpin", 0}}) {
        // The way into the game is walked step by step instead of through enter(), because the
        // level button on that way is what is being tested. The mark is taken after the game's own
        // button is pressed, which keeps that press out of the count.
        logIn();
        driver().browseTo(button);
        click(button);
        const qsizetype before = heardSoFar();
        click("level:1");
        EXPECT_EQ(heardSince(before).count("button"), clicks) << button;
        restart();
    }
    for (const auto& [button, clicks] :
         {std::pair{"RouletteSpin", 1}, std::pair{"AmericanRouletteSpin", 1}, std::pair{"TargetSpin", 0}}) {
        enter(button);
        const qsizetype before = heardSoFar();
        click("auto");
        click("autoClose");
        // Opening and closing the auto panel are one press each, so a game that clicks is expected
        // to give two.
        EXPECT_EQ(heardSince(before).count("button"), 2 * clicks) << button;
        restart();
    }
}

// The electronic roulette clicks where a control finds something to act on, and is silent where it says
// there is nothing.
TEST_F(Sounds, TheElectronicRouletteClicksOnPlayClearLastBetDoubleAndHistoryOnlyWhereTheyAct) {
    enter("dravoniRouletteSpin");
    // Counts the clicks of this one press; whatever sounded earlier lies before its mark.
    const auto clicksOf = [this](const std::string& control) {
        const qsizetype before = heardSoFar();
        click(control);
        return heardSince(before).count("button");
    };
    EXPECT_EQ(clicksOf("play"), 0) << "no stakes";
    // The messages are compared letter for letter, so their spelling, spaces and dots are part of
    // the check. Taking each one also shows that the silent press was answered, not ignored.
    EXPECT_EQ(takeMessage(), "Place Bet First   ...!!!");
    EXPECT_EQ(clicksOf("history"), 0) << "no rows";
    EXPECT_EQ(takeMessage(), "No histroy   ...!!!");
    EXPECT_EQ(clicksOf("lastBet"), 0) << "no last bet";
    EXPECT_EQ(takeMessage(), "No Last Bet Availeble ...!!!");
    EXPECT_FALSE(enabled("clear")) << "no stakes to clear";

    click("spot:17");
    EXPECT_EQ(clicksOf("clear"), 1);
    EXPECT_EQ(text("totalBet"), "0.00");
    // The clear has just emptied the table, and play without stakes gives only a message. This
    // stake makes the round possible, and that round in turn provides the history row and the last
    // bet for the steps below.
    click("spot:17");
    EXPECT_EQ(clicksOf("play"), 1);
    waitForNextRound();
    EXPECT_EQ(clicksOf("history"), 1);
    EXPECT_TRUE(shown("close")) << "the history is open";
    click("close");
    // This mark is kept over both the last bet and the doubling, so the final check covers the
    // stakes laid by either of them.
    const qsizetype laid = heardSoFar();
    EXPECT_EQ(clicksOf("lastBet"), 1);
    EXPECT_NE(text("totalBet"), "0.00") << "the last bet is on the table";
    const std::string once = text("totalBet");
    EXPECT_EQ(clicksOf("doubleUp"), 1);
    EXPECT_NE(text("totalBet"), once) << "doubled";
    EXPECT_EQ(heardSince(laid).count("chip"), 0) << "a cell that takes its last or doubled stake clicks";
}

TEST_F(Sounds, BaccaratClicksBeforeItsDeleteModeAndAndarBaharDoesNot) {
    for (const auto& [button, spot, clicks] :
         {std::tuple{"BaccaratSpin", "Banker", 1}, std::tuple{"AndarBaharSpin", "Andar", 0}}) {
        enter(button);
        click(std::string("spot:") + spot);
        click("remove");
        // Taken after the remove button is pressed, so that only the press that lifts the stake is
        // counted. The total of 0.00 confirms that the press deleted and did not stake again.
        const qsizetype before = heardSoFar();
        click(std::string("spot:") + spot);
        EXPECT_EQ(text("totalBet"), "0.00") << button;
        EXPECT_EQ(heardSince(before).count("chip"), clicks) << button;
        restart();
    }
}

TEST_F(Sounds, TheTriplesLuckyPickSoundsTheChipAndThenItsOwn) {
    enter("TargetSpin");
    click("board:triple");
    wait(0.5);
    qsizetype before = heardSoFar();
    click("luckyPick:5");
    // Comparing the lists fixes the order as well as the number: the chip first, then the pick.
    // The mark is taken after the board has changed, so sounds of the change are left out.
    EXPECT_EQ(heardSince(before), (QStringList{"chip", "lucky-pick"}));

    click("board:double");
    wait(0.5);
    before = heardSoFar();
    click("luckyPick:5");
    EXPECT_EQ(heardSince(before), (QStringList{"lucky-pick"})) << "the doubles' pick sounds only its own";
}

// What each wheel is heard doing from the sale to the next round: a spindle given one turn, a spinning
// sound that runs until the wheel stands, and the ticks of the studs passing the pointer.
struct WheelSoundCase {
    std::string button;
    // A full item name, "spot:" included, unlike the bare spots of the cases above.
    std::string spot;
    int spindles;
    int spins;
    bool ticks;
};

void PrintTo(const WheelSoundCase& game, std::ostream* out) {
    *out << game.button;
}

class WheelSounds : public Sounds, public testing::WithParamInterface<WheelSoundCase> {};

TEST_P(WheelSounds, EachWheelIsHeardAsItsGameHasIt) {
    const WheelSoundCase& game = GetParam();
    enter(game.button);
    // Some games do not show this spot on the board they open with; there the single board has to
    // be chosen first.
    if (!shown(game.spot))
        click("board:single");
    click(game.spot);
    soundsAsked();
    sendBets();
    waitForResult();
    waitForNextRound();
    const std::vector<std::string> heard = soundsAsked();
    const auto count = [&](const char* clip) { return std::ranges::count(heard, clip); };
    EXPECT_EQ(count("spindle"), game.spindles);
    EXPECT_EQ(count("wheel-spin"), game.spins);
    // The number of ticks is not fixed, only whether there are any; the count is printed to help
    // when this fails.
    EXPECT_EQ(count("tick") > 0, game.ticks) << count("tick") << " ticks";
    // A wheel with neither clip, such as SingleTargetSpin's, has no opening sound to check. For
    // the others the first clip after the sale must be the wheel's own, so a tick heard before it
    // would fail.
    if (game.spindles + game.spins > 0) {
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), game.spindles > 0 ? "spindle" : "wheel-spin") << "as the wheel sets off";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WheelSounds,
                         testing::Values(WheelSoundCase{"TargetSpin", "spot:7", 1, 0, false},
                                         WheelSoundCase{"TrippleJPSpin", "spot:7", 1, 0, false},
                                         WheelSoundCase{"DoubleJPSpin", "spot:07", 0, 1, false},
                                         WheelSoundCase{"SingleTargetSpin", "spot:7", 0, 0, true},
                                         WheelSoundCase{"JPSingleTargetSpin", "spot:7", 0, 1, true}),
                         [](const auto& info) { return info.param.button; });

// The close of betting calls "no more bets" twice at once where the game has it so, and the warning and
// last-seconds ticks, once started, sound their whole count.
struct CountdownCase {
    std::string button;
    /// Seconds before the draw at which the game is entered.
    int lead;
    // The "no-more-bets" requests expected in total, which must also fall in a single frame. The
    // two fields below count the ticks over the whole countdown.
    int calls;
    int warnings;
    int lastSeconds;
    int layout = 0;
    std::string warning = "warning";
};

void PrintTo(const CountdownCase& game, std::ostream* out) {
    *out << game.button;
}

class CountdownSounds : public Sounds, public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownSounds, TheCloseCallsAndTheTicksRunTheirCount) {
    const CountdownCase& game = GetParam();
    options.deployment = Globals::Deployment::built(game.layout);
    startBeforeADraw(game.lead);
    const qsizetype before = heardSoFar();
    enter(game.button);
    // Entering may use up at most two seconds: with a lead of 10, at least 8 must be left. A
    // slower entry could miss the start of the ticks, and their counts would then say nothing
    // about the game.
    ASSERT_GE(left(), game.lead - 2);

    int calls = 0;
    // Looks before it waits, and stops in the first frame that holds a call. `calls` is thus the
    // number made in that frame, and 2 means both came at once. The limit of 600 frames, 20
    // seconds at 30 frames a second, keeps a game that never calls from hanging the test.
    for (int frames = 0; calls == 0 && frames < 30 * 20; ++frames) {
        calls = static_cast<int>(heardSince(before).count("no-more-bets"));
        if (calls == 0)
            wait(frame);
    }
    EXPECT_EQ(calls, game.calls) << "in the frame of the close";
    // Long enough to pass the draw and let ticks already started run out, so the totals below also
    // catch a late repeat of the call.
    wait(15);
    EXPECT_EQ(heardSince(before).count("no-more-bets"), game.calls);
    EXPECT_EQ(heardSince(before).count(QString::fromStdString(game.warning)), game.warnings);
    EXPECT_EQ(heardSince(before).count("last-seconds"), game.lastSeconds);
}

INSTANTIATE_TEST_SUITE_P(Games, CountdownSounds,
                         testing::Values(CountdownCase{"TargetTimer", 10, 2, 10, 5},
                                         CountdownCase{"TrippleJPTimer", 10, 2, 10, 5},
                                         CountdownCase{"SingleTargetTimer", 10, 2, 10, 5},
                                         CountdownCase{"JPSingleTargetTimer", 3, 2, 0, 5},
                                         CountdownCase{"TargetTimer", 3, 2, 0, 5},
                                         // Its own rule: one call, and the ticks end with the draw.
                                         CountdownCase{"DoubleJPTimer", 3, 1, 0, 3},
                                         // The warning stops at the close, and the ticks at the draw.
                                         CountdownCase{"AndarBaharTimer", 10, 2, 5, 5},
                                         CountdownCase{"AndarBaharTimer", 8, 2, 1, 5, 2, "last-chance"},
                                         // Both ticks run their whole count, past the close and the draw.
                                         CountdownCase{"BaccaratTimer", 10, 1, 10, 5},
                                         CountdownCase{"BaccaratTimer", 3, 1, 0, 5}),
                         [](const auto& info) {
                             const int layout = info.param.layout;
                             // The lead tells apart the rows of one game, as in TargetTimerFrom10
                             // and TargetTimerFrom3; the layout is added only when it is not 0, as
                             // in AndarBaharTimerFrom8Layout2.
                             return info.param.button + "From" + std::to_string(info.param.lead) +
                                    (layout ? "Layout" + std::to_string(layout) : "");
                         });

// The digits of the countdown stand in the colour that the game gives them, not a lighter one.
class CountdownColours : public Sounds, public testing::WithParamInterface<std::string> {
protected:
    /// Of the countdown's digits, as the window shows them.
    int pixelsOf(QColor colour) {
        const QImage shot = driver().terminal().window().grabWindow();
        const QRect digits = area("countdown").toRect();
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive bounds. The colour must match exactly, so the blended pixels at a digit's edge
        // are not counted.
        for (int y = digits.top(); y <= digits.bottom(); ++y)
            for (int x = digits.left(); x <= digits.right(); ++x)
                count += shot.pixelColor(x, y).rgb() == colour.rgb();
        return count;
    }
};

TEST_P(CountdownColours, GreenYellowAndRedAsTheGameGivesThem) {
    startBeforeADraw(20);
    enter(GetParam());
    const QColor green = QColor::fromRgbF(0, 1, 0), yellow(255, 235, 4), red = QColor::fromRgbF(1, 0, 0);
    for (const auto& [until, colour] : {std::pair{16, green}, std::pair{10, yellow}, std::pair{3, red}}) {
        // The start 20 seconds before the draw leaves time to enter before the first check at 16.
        // The short wait after this lets a frame with the new colour be drawn before the window is
        // grabbed.
        waitUntil([&] { return left() <= until; });
        wait(0.1);
        EXPECT_GT(pixelsOf(colour), 20) << until << " s left: " << colour.name().toStdString();
        // For a colour already at full brightness, lighter(160) lowers the saturation: green (0,
        // 255, 0) becomes about (153, 255, 153). Not one pixel of that paler shade may appear.
        EXPECT_EQ(pixelsOf(QColor(colour).lighter(160)), 0) << until << " s left";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CountdownColours,
                         testing::Values("TargetTimer", "SingleTargetTimer", "DoubleJPTimer", "KenoTimer"));

// Where a game shows the phase on its clock alone, the numerals stay white and the clock takes the
// colours, also the one it keeps while the ball runs; the single-zero table colours its numerals.
struct ClockCase {
    std::string button;
    /// What takes the colours.
    std::string shows;
    // The colours in the order of the phases, except that whileShown, the one kept during the
    // show, comes second. The last two have defaults, which a game with its own shades overrides.
    QColor calm;
    QColor whileShown;
    QColor warning{255, 235, 4};
    QColor closing = Qt::red;
};

void PrintTo(const ClockCase& game, std::ostream* out) {
    *out << game.button;
}

class CountdownClocks : public Sounds, public testing::WithParamInterface<ClockCase> {
protected:
    /// Of the item, as the window shows it, near enough to the colour to be taken for it.
    int pixelsNear(const std::string& name, QColor colour) {
        const QImage shot = driver().terminal().window().grabWindow();
        const QRect item = area(name).toRect();
        int count = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // Adds up the differences of the three channels and accepts less than 40. That
                // takes in slight blending but keeps similar shades apart: (255, 235, 4) and (250,
                // 233, 63) differ by 5 + 2 + 59 = 66 and do not match.
                count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                             std::abs(pixel.blue() - colour.blue()) <
                         40;
            }
        return count;
    }
};

TEST_P(CountdownClocks, TakeThePhaseColoursWhereTheGameGivesThem) {
    const ClockCase& game = GetParam();
    // The case names the item that takes the colours. If that is the clock, the numerals must show
    // none of the phase colour and stay white; if it is the numerals, no clock may be shown at
    // all.
    const bool clockOnly = game.shows != "countdown";
    startBeforeADraw(20);
    enter(game.button);
    EXPECT_EQ(shown("countdownClock"), clockOnly);
    for (const auto& [until, colour] :
         {std::pair{16, game.calm}, std::pair{8, game.warning}, std::pair{3, game.closing}}) {
        waitUntil([&] { return left() <= until; });
        wait(0.1);
        EXPECT_GT(pixelsNear(game.shows, colour), 20) << until << " s left";
        if (clockOnly) {
            EXPECT_EQ(pixelsNear("countdown", colour), 0) << until << " s left";
            EXPECT_GT(pixelsNear("countdown", Qt::white), 20) << until << " s left";
        }
    }
    // Looked up after the countdown checks and while the game is still open, as the controller
    // belongs to the screen on display. Its showing() marks the start of the show, when the colour
    // kept during the run is due.
    const auto* screen = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    waitUntil([screen] { return screen->showing(); });
    wait(1);
    EXPECT_GT(pixelsNear(game.shows, game.whileShown), 20) << "while the ball runs";
    if (clockOnly) {
        EXPECT_EQ(pixelsNear("countdown", game.whileShown), 0) << "while the ball runs";
    }
}

INSTANTIATE_TEST_SUITE_P(Roulettes, CountdownClocks,
                         testing::Values(ClockCase{"AmericanRouletteTimer", "countdownClock", Qt::green,
                                                   Qt::red},
                                         ClockCase{"dravoniRouletteTimer",
                                                   "countdownClock",
                                                   {154, 255, 73},
                                                   {154, 255, 73},
                                                   {250, 233, 63},
                                                   {236, 23, 30}},
                                         ClockCase{"RouletteTimer", "countdown", Qt::white, Qt::red}),
                         [](const auto& info) { return info.param.button; });

TEST_F(Sounds, TheSoundPanelGrowsByTwentyAFrameToThreeHundredAndRollsUpToHidden) {
    enter("TargetSpin");
    click("settings");
    const int first = qRound(area("soundPanel").height());
    std::vector<int> opening{first};
    for (const int height : heightsOver(16))
        opening.push_back(height);
    // Builds the heights expected: steps of 20 up to 300, then 300 for the remaining frames. From
    // a first height of 20 that is 15 values and two more of 300, to match the 17 readings. The
    // check that the first height is a multiple of 20 matters because the steps would otherwise
    // not land on 300.
    std::vector<int> expected;
    for (int height = first; height <= 300; height += 20)
        expected.push_back(height);
    expected.resize(opening.size(), 300);
    EXPECT_EQ(first % 20, 0);
    EXPECT_EQ(opening, expected);

    click("settings");
    std::vector<int> closing{qRound(area("soundPanel").height())};
    for (const int height : heightsOver(16))
        closing.push_back(height);
    expected.clear();
    // The loop stops above 0 because a panel that has reached 0 is hidden and is read as -1. The
    // padding with -1 also requires it to stay hidden.
    for (int height = closing.front(); height > 0; height -= 20)
        expected.push_back(height);
    expected.resize(closing.size(), -1);
    EXPECT_EQ(closing, expected) << "from 20 it rolls up to 0 and is hidden";
}

TEST_F(Sounds, TheVolumeSliderIsHeardAtOnce) {
    const auto slideVolume = [this](bool up) {
        click("settings");
        // The panel must have rolled out before the slider is measured, or the drag would aim at a
        // place that the slider has since left.
        wait(1);
        const QRectF slider = area("volume");
        const QPoint from = slider.center().toPoint();
        // The drag runs from the middle to one end at the same height. The right end is drawn in
        // by one pixel because that edge is no longer part of the slider.
        driver().drag(from, {up ? qRound(slider.right()) - 1 : qRound(slider.left()), from.y()});
    };
    enter("TargetSpin");
    slideVolume(false);
    EXPECT_EQ(engine::Sound::loudness("music"), 0);
    // Closes the panel that slideVolume() left open, then leaves the game, so that the next screen
    // shows whether the level is carried over.
    click("settings");
    wait(1);
    click("exit");

    enter("SingleTargetSpin");
    EXPECT_EQ(engine::Sound::loudness("music"), 0) << "the screen starts at the slider's 0";
    slideVolume(true);
    EXPECT_EQ(engine::Sound::loudness("music"), 1);
    EXPECT_EQ(engine::Sound::loudness("chip"), 1) << "all sound of the screen follows";
    // The panel is still open from the second slide, so the switch can be pressed directly. The
    // music is at 1 before this, which makes the drop to 0 the switch's doing.
    click("AudioToggle");
    EXPECT_EQ(engine::Sound::loudness("music"), 0);
    EXPECT_EQ(engine::Sound::loudness("chip"), 1) << "the switch is the music's alone";
}

TEST_F(Sounds, MatkaTicksAsItsReelsSetOffAndItsBannerSoundsTwiceAtOnce) {
    enter("MatkaSpin");
    click("spot:0");
    // The draw is fixed before the bets are sent, so the round always ends the same way and the
    // banner's sound can be counted.
    fixDraw("MTKAO", {"0000"});
    const qsizetype before = heardSoFar();
    sendBets();
    waitUntil([&] { return heardSince(before).contains("tick"); });
    // The mark was taken before the bets were sent, so this also requires the sale itself to be
    // silent.
    EXPECT_EQ(heardSince(before).first(), "tick") << "the first sound of the show";
    int fanfares = 0;
    for (int frames = 0; fanfares == 0 && frames < 30 * 20; ++frames) {
        // Moves on one frame at a time and stops at the first that holds a fanfare, so a count of
        // 2 means that both were asked for in that frame. The count after the round then shows
        // that no third one followed.
        wait(frame);
        fanfares = static_cast<int>(heardSince(before).count("fanfare"));
    }
    EXPECT_EQ(fanfares, 2) << "in one frame";
    waitForNextRound();
    EXPECT_EQ(heardSince(before).count("fanfare"), 2);
    EXPECT_EQ(heardSince(before).count("reel-stop"), 0);
}

} // namespace
} // namespace vesk::test
