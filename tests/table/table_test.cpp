#include "table/chip_rack.h"
#include "table/countdown.h"
#include "table/history.h"
#include "table/stake_book.h"
#include "table/wheel_spin.h"

#include "frames.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace std::chrono_literals;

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
    Globals::clock.timeLastDraw = Globals::GetServerTime() + 1h + 20s;
    Countdown countdown({.format = Countdown::Settings::Format::Clock});
    std::vector<int> stages;
    for (const auto signal : {&Countdown::warned, &Countdown::closed})
        QObject::connect(&countdown, signal, [&] { stages.push_back(countdown.counter()); });
    countdown.start();
    frames.run(17);
    EXPECT_EQ(countdown.text(), "01:00:03");
    EXPECT_EQ(countdown.color(), Qt::green);
    frames.run(3700, 5);
    EXPECT_EQ(stages, (std::vector{15, 5}));
    EXPECT_EQ(countdown.color(), Qt::red);
}

TEST(WheelSpin, EveryResultEndsUnderThePointers) {
    test::Frames frames;
    const std::vector<RingMotion> all{
        {.seconds = 1, .turns = 7}, {.seconds = 1.3, .turns = -10}, {.seconds = 1.7, .turns = 12}};
    for (int rings = 1, results = 10; rings <= 3; ++rings, results *= 10) {
        WheelSpin wheel({all.begin(), all.begin() + rings});
        for (int result = 0; result < results; ++result) {
            const std::vector digits{result % 10, result / 10 % 10, result / 100};
            engine::Sequence show;
            show.start(wheel.spin(digits, 12));
            frames.run(2, result % 2 ? 30 : 5);
            ASSERT_FALSE(wheel.moving());
            ASSERT_EQ(wheel.multiplier(), 12);
            // Sector d is painted 36 d degrees clockwise from the top.
            for (int ring = 0; ring < rings; ++ring)
                ASSERT_NEAR(std::remainder(wheel.angles()[ring] + 36 * digits[ring], 360), 0, 1e-9) << result;
        }
    }
}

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
    addRows(2);
    walk({{&History::nextpg, "2/3 5,4,3"},
          {&History::nextpg, "3/3 6"},
          {&History::homepg, "1/3 2,1,0"},
          {&History::prevpg, "1/3 2,1,0No Record"},
          {&History::homepg, "1/3 2,1,0No Record"},
          {&History::endpg, "3/3 6"}});

    shortHistory.OpenHistory();
    shortHistory.endpg();
    EXPECT_EQ(state(shortHistory), "3/3 6");
}

TEST_F(Pager, ADrawOpensOnItsFirstRowAndClosesOnItsLast) {
    addRows(4);
    addRows(2, "  :  :  ");
    history.OpenHistory();
    EXPECT_EQ(cells(history, "opening"), "5,5,");
    history.prevpg();
    EXPECT_EQ(cells(history, "opening"), ",,5");
    EXPECT_EQ(cells(history, "closing"), ",,");
}

} // namespace
} // namespace vesk
