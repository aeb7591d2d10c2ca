/*
 * Drives the parts of the betting table through their public methods: stakes and chips, the
 * countdown, the wheel, the history pages and the choice of coming draws. The stake book and the
 * chip rack need nothing but their arguments. The countdown, the history and the draw choice also
 * read the shared globals, which a test fills first, and time moves on as test::Frames runs.
 */
#include "state/pays.h"
#include "table/chip_rack.h"
#include "table/countdown.h"
#include "table/draw_choice.h"
#include "table/history.h"
#include "table/stake_book.h"
#include "table/wheel_spin.h"

#include "frames.h"

#include <gtest/gtest.h>

#include <limits>

namespace vesk {
namespace {

using namespace std::chrono_literals;

// One apply() is one undo step, however many spots it touches. Taking 99 from the 5 on spot 1
// removes just 5, and undo gives back those 5; spot 3 goes 10, 0, 4 and returns to 10.
// placedInOrder() follows the order of placing, placed() the spot number.
TEST(StakeBook, UndoTakesBackWhatReallyChanged) {
    StakeBook book(5);
    book.apply({{3, 10}, {1, 5}});
    book.apply({{3, -10}, {3, 4}, {1, -99}, {0, 7}});
    EXPECT_EQ(book.placedInOrder(), (Stakes{{3, 4}, {0, 7}}));
    EXPECT_EQ(std::pair(book.total(), book.occupied()), std::pair(11L, 2));
    book.undo();
    EXPECT_EQ(book.placed(), (Stakes{{1, 5}, {3, 10}}));
    EXPECT_EQ(std::pair(book.total(), book.occupied()), std::pair(15L, 2));
}

TEST(StakeBook, ASpotHoldsNoMoreThanItsCountAndUndoStillTakesBackWhatChanged) {
    constexpr int most = std::numeric_limits<int>::max();
    StakeBook book(2);
    // Spot 0 would come to 2'425'393'296, past the int limit, so it gains only 530'554'783, and
    // undo takes back that much. The total of two full spots no longer fits an int, hence the long
    // arithmetic.
    book.apply({{0, 1'616'928'864}, {1, 5}});
    book.apply({{0, 808'464'432}, {1, most}});
    EXPECT_EQ(book.placed(), (Stakes{{0, most}, {1, most}}));
    EXPECT_EQ(book.total(), 2L * most);
    book.undo();
    EXPECT_EQ(book.placed(), (Stakes{{0, 1'616'928'864}, {1, 5}}));
}

// Faces are tried in the listed order: 700 fails 5000, 2000, 1000 and 500 and gets 100. A rack
// without faces tries its values from the largest down, so 3500 on the electronic one fails 3000
// and 1000 and gets 500. The table's faces leave out 25 and 20, which is why 25 gets 5 and 40 gets
// 10.
TEST(ChipRack, TopsAStakeWithTheFirstFaceThatDividesIt) {
    const ChipRack table({.values = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10'000},
                          .faces = {5000, 2000, 1000, 500, 100, 50, 10, 5, 2, 1}});
    const ChipRack electronic({.values = {1, 2, 5, 10, 50, 100, 500, 1000, 3000}});
    const ChipRack wheels({.values = {1, 10, 25, 50, 100, 500, 1000, 5000, 25'000, 100'000}});
    const struct {
        const ChipRack& rack;
        int stake;
        int face;
    } cases[] = {{table, 10'000, 5000},    {table, 4000, 2000}, {table, 3000, 1000}, {table, 1500, 500},
                 {table, 700, 100},        {table, 150, 50},    {table, 30, 10},     {table, 25, 5},
                 {table, 12, 2},           {table, 7, 1},       {table, 40, 10},     {electronic, 3500, 500},
                 {electronic, 6000, 3000}, {electronic, 7, 1},  {wheels, 2500, 500}, {wheels, 75, 25},
                 {wheels, 30, 10},         {wheels, 7, 1}};
    for (const auto& [rack, stake, face] : cases)
        EXPECT_EQ(rack.faceOf(stake), face) << stake;
}

TEST(Countdown, GoesByAllTheTimeLeftAndClosesOnce) {
    test::Frames frames;
    // These are 3620 seconds; after 17 of them 3603 are left, whose seconds field is 3. A
    // countdown that looked at that field alone would already have warned and closed.
    Globals::clock.timeLastDraw = Globals::GetServerTime() + 1h + 20s;
    Countdown countdown({.format = Countdown::Settings::Format::Clock});
    std::vector<int> stages;
    for (const auto signal : {&Countdown::warned, &Countdown::closed})
        QObject::connect(&countdown, signal, [&] { stages.push_back(countdown.counter()); });
    countdown.start();
    frames.run(17);
    EXPECT_EQ(countdown.text(), "01:00:03");
    EXPECT_EQ(countdown.color(), Qt::green);
    // Runs well past the draw, to show that the signals given at 15 and at 5 seconds are not
    // repeated.
    frames.run(3700, 5);
    EXPECT_EQ(stages, (std::vector{15, 5}));
    EXPECT_EQ(countdown.color(), Qt::red);
}

TEST(Countdown, AFadingColourGoesEvenlyFromRedToTheCalmOneInAMinute) {
    test::Frames frames;
    Globals::clock.timeLastDraw = Globals::GetServerTime() + 90s;
    Countdown countdown({.fades = true});
    countdown.start();
    frames.run(0.1);
    // From 60 seconds down the green share is the counter over 60: 45 gives 0.75 green and 0.25
    // red.
    for (const auto& [seconds, colour] : {std::pair{85, QColor(Qt::green)},
                                          {60, QColor(Qt::green)},
                                          {45, QColor::fromRgbF(0.25, 0.75, 0)},
                                          {30, QColor::fromRgbF(0.5, 0.5, 0)},
                                          {0, QColor(Qt::red)}}) {
        frames.run(countdown.counter() - seconds);
        ASSERT_EQ(countdown.counter(), seconds);
        EXPECT_EQ(countdown.color().rgb(), colour.rgb()) << seconds;
    }
}

TEST(WheelSpin, EveryResultEndsUnderThePointers) {
    test::Frames frames;
    const std::vector<RingMotion> all{
        {.seconds = 1, .turns = 7}, {.seconds = 1.3, .turns = -10}, {.seconds = 1.7, .turns = 12}};
    for (int rings = 1, results = 10; rings <= 3; ++rings, results *= 10) {
        // The wheel lives on through the results, so each spin after the first starts from the
        // angles the last one left.
        WheelSpin wheel({all.begin(), all.begin() + rings});
        for (int result = 0; result < results; ++result) {
            // Units go to the first ring, tens to the second, hundreds to the third; with fewer
            // rings the further digits stay unchecked.
            const std::vector digits{result % 10, result / 10 % 10, result / 100};
            engine::Sequence show;
            show.start(wheel.spin(digits, 12));
            frames.run(2, result % 2 ? 30 : 5);
            // The two seconds outlast the slowest ring's 1.7, and only at rest are the angles
            // final. For digit 3 a ring has to stop 108 degrees short of a full turn; the
            // remainder also takes an angle a hair below 360 as near 0.
            ASSERT_FALSE(wheel.moving());
            ASSERT_EQ(wheel.multiplier(), 12);
            // Sector d is painted 36 d degrees clockwise from the top.
            for (int ring = 0; ring < rings; ++ring)
                ASSERT_NEAR(std::remainder(wheel.angles()[ring] + 36 * digits[ring], 360), 0, 1e-9) << result;
        }
    }
}

// The fixture is itself the HistorySource of both windows, with a ticket detail that is always
// empty.
class Pager : public testing::Test, protected test::Frames, HistorySource {
protected:
    std::vector<Line> ticketDetail(const Globals::history_struct&) const override { return {}; }

    static void addRows(int count, const std::string& draw = "10:00:00") {
        Globals::round.listHistory.insert(Globals::round.listHistory.end(), count,
                                          {.play_draw = draw, .open_bal = 5});
    }
    static QString cells(const History& window, const char* key) {
        QStringList texts;
        for (const QVariant& row : window.property("rows").toList())
            texts << row.toMap()[key].toString();
        return texts.join(',');
    }
    /// The page label, the rows shown and the message.
    std::string state(const History& window) {
        const std::string text =
            (window.property("page").toString() + ' ' + cells(window, "index")).toStdString() + message();
        // Closing the message here lets the next call report only what came after this one.
        messages.CloseButtonClick();
        return text;
    }

    History history{{.recordesOn1Page = 3}, *this};
    History shortHistory{{.recordesOn1Page = 3, .shortForm = true}, *this};
};

TEST_F(Pager, OpensOnTheLastPageAndCountsRowsThatComeMeanwhile) {
    EXPECT_FALSE(history.OpenHistory());
    EXPECT_EQ(state(history), " No History ");
    addRows(5);
    ASSERT_TRUE(history.OpenHistory());
    EXPECT_EQ(state(history), "2/2 4,3");

    using Step = std::pair<void (History::*)(), const char*>;
    const auto walk = [&](std::initializer_list<Step> steps) {
        for (const auto& [step, expected] : steps) {
            (history.*step)();
            EXPECT_EQ(state(history), expected);
        }
    };
    walk({{&History::endpg, "2/2 4,3No Record"}, {&History::nextpg, "2/2 4,3No Record"}});
    // Row 5 falls on the page in view and row 6 on a new one. The first nextpg() therefore fills
    // page 2 up to 5,4,3 and the second moves on; moving at once would skip row 5.
    addRows(2);
    walk({{&History::nextpg, "2/3 5,4,3"},
          {&History::nextpg, "3/3 6"},
          {&History::homepg, "1/3 2,1,0"},
          {&History::prevpg, "1/3 2,1,0No Record"},
          {&History::homepg, "1/3 2,1,0No Record"},
          {&History::endpg, "3/3 6"}});

    shortHistory.OpenHistory();
    // The long form answered this step after opening with No Record; the short one gives no
    // message.
    shortHistory.endpg();
    EXPECT_EQ(state(shortHistory), "3/3 6");
}

TEST_F(Pager, ADrawOpensOnItsFirstRowAndClosesOnItsLast) {
    addRows(4);
    addRows(2, "  :  :  ");
    history.OpenHistory();
    // Rows 4 and 5 have a blank draw, and each shows its own opening balance. Rows 0 to 3 share
    // one draw, which opens on row 0 and closes on row 3, so row 3 has no opening here and page 1
    // no closing.
    EXPECT_EQ(cells(history, "opening"), "5,5,");
    history.prevpg();
    EXPECT_EQ(cells(history, "opening"), ",,5");
    EXPECT_EQ(cells(history, "closing"), ",,");
}

TEST(DrawChoice, ChoosesComingDrawsInTheOrderChosenAndLetsThemGoWhenOverOrOnANewDay) {
    test::Frames frames;
    const wire::DateTime day = std::chrono::local_days(std::chrono::year(2026) / 5 / 4);
    Globals::catalogue.GameList = {{.lt_type = 'R', .dr_type = 'F'}};
    Globals::catalogue.CurrentGameNumber = 0;
    Globals::clock.DrawTimeArray = {"100000", "100500", "111000", "120000"};
    Globals::setServerTime(day + 10h + 2min);
    Globals::GetLastDraw();

    int changes = 0;
    bool covers = true;
    DrawChoice choice({.takesChanges = [] { return true; },
                       .covers = [&](int more) { return more == 1 && covers; },
                       .changed = [&] { ++changes; },
                       .board = [] { return 15.0; }});
    const auto chosen = [] { return Globals::round.listTimeSelected; };
    using Times = std::vector<std::string>;

    EXPECT_EQ(choice.draws().size(), 3) << "the draw that is over is not offered";
    // The 10:00 draw is over at 10:02 and is refused without a call of changed(), so three toggles
    // make two changes.
    for (const char* time : {"12:00:00", "10:00:00", "10:05:00"})
        choice.toggle(time);
    EXPECT_EQ(chosen(), Times({"12:00:00", "10:05:00"}));
    EXPECT_EQ(std::pair(choice.covered(), changes), std::pair(2, 2));
    covers = false;
    choice.toggle("11:10:00");
    choice.toggle("12:00:00");
    EXPECT_EQ(chosen(), Times({"10:05:00"})) << "taking a draw off costs nothing";
    covers = true;
    choice.toggle("11:10:00");

    // 200 seconds after 10:02 it is 10:05:20, and the refresh drops the 10:05 draw.
    frames.run(200);
    choice.refresh();
    EXPECT_EQ(chosen(), Times({"11:10:00"}));

    // The ticket's figure is money: the board once a draw, at the price of a point.
    Globals::money.stakeCounts = Globals::Counts::Points;
    Globals::pays.scheme.mrp = 0.5;
    EXPECT_EQ(choice.ticket(), "7.50");
    choice.toggle("12:00:00");
    EXPECT_EQ(choice.ticket(), "15.00");
    Globals::pays.scheme.mrp = 1;
    EXPECT_EQ(choice.ticket(), "30.00");
    Globals::money.stakeCounts = Globals::Counts::Money;

    // A draw is held while a ticket's row waits for its result.
    Globals::round.listHistory = {{.play_draw = "11:10:00"}, {.play_draw = "12:00:00", .result = "17"}};
    std::map<std::string, bool> held;
    for (const QVariant& draw : choice.draws())
        held[draw.toMap()["time"].toString().toStdString()] = draw.toMap()["held"].toBool();
    EXPECT_EQ(held, (std::map<std::string, bool>{{"11:10:00", true}, {"12:00:00", false}}));
    EXPECT_EQ(DrawChoice::ticketsIn("12:00:00").size(), 1u) << "a drawn row still takes part in its draw";

    // Both chosen times are still to come at 9:00 the next day, yet the choice does not outlive
    // the day it was made on.
    Globals::setServerTime(day + 24h + 9h);
    Globals::GetLastDraw();
    choice.refresh();
    EXPECT_TRUE(chosen().empty()) << "a new day";
    Globals::round = {};
}

} // namespace
} // namespace vesk
