#include "rounds/any_game.h"
#include "rounds/round_test.h"

namespace vesk::test {
namespace {

struct LimitRow {
    std::string button;
    /// What the result column of a row made by a change of the limit shows.
    std::string result;
    /// The colour of a balance change above 0; empty where the game does not colour it.
    QString changeTint;
};

void PrintTo(const LimitRow& game, std::ostream* out) {
    *out << game.button;
}

class HistoryRows : public RoundTest {
protected:
    QVariantMap newestCells() {
        const auto* history =
            driver().terminal().screens().controller()->property("history").value<QObject*>();
        return history->property("rows").toList().at(0).toMap();
    }
};

class LimitRows : public HistoryRows, public testing::WithParamInterface<LimitRow> {};

/// A raised limit, with no ticket in the draw, books a row of its own, whose result "0" each game shows
/// by its own rule, and whose change each shows as the row holds it.
TEST_P(LimitRows, ShowTheirResultAndChangeAsTheGameHasIt) {
    enter(GetParam().button);
    house()->game.pushLimit(player, 10'500);
    wait(1);
    click("history");
    if (shown("row:0:result")) {
        EXPECT_EQ(text("row:0:result"), GetParam().result);
    }
    if (shown("row:0:change")) {
        EXPECT_EQ(text("row:0:change"), "+500");
    }
    const QVariantMap cells = newestCells();
    EXPECT_EQ(std::tuple(cells["result"].toString().toStdString(), cells["changeTint"].toString()),
              std::tuple(GetParam().result, GetParam().changeTint));
    click("close");
}

std::vector<LimitRow> limitRows() {
    // Single target, the card tables, the dice, Matka, Keno, the race and the scratch card show a result
    // for sales alone; the number wheels, the roulettes and fun target for every row.
    const std::map<std::string, LimitRow> differ{
        {"TargetSpin", {.result = "000"}},
        {"DoubleJPSpin", {.result = "0", .changeTint = "#ff0000"}},
        {"SingleTargetSpin", {}},
        {"JPSingleTargetSpin", {}},
        {"AndarBaharSpin", {}},
        {"BaccaratSpin", {}},
        {"3DiceSpin", {}},
        {"MatkaSpin", {}},
        {"KenoSpin", {}},
        {"Scratch", {}},
        {"DerbySpin", {}},
        // The multi-wheels show the drawn numbers, of which such a row has none; Joker a dash for what is
        // no card.
        {"8WheelRolletSpin", {}},
        {"3WheelRolletSpin", {}},
        {"LuckyCardSpin", {.result = "-"}},
    };
    std::vector<LimitRow> rows;
    for (const std::string& button : oneButtonPerGame()) {
        const auto own = differ.find(button);
        rows.push_back(own == differ.end() ? LimitRow{.result = "0"} : own->second);
        rows.back().button = button;
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, LimitRows, testing::ValuesIn(limitRows()),
                         [](const auto& info) { return info.param.button; });

struct Layout {
    int layout;
    bool oldestFirst;
    bool mainPaysShown;
};

class BrandRows : public HistoryRows, public testing::WithParamInterface<Layout> {};

/// Andar Bahar's short window of brand layout 2 lists a page's oldest ticket first; every other layout the
/// newest.
TEST_P(BrandRows, AndarBaharListsItsTicketsInTheBrandsOrder) {
    options.deployment = Globals::Deployment::built(GetParam().layout);
    enter("AndarBaharSpin");
    for (int round = 0; round < 2; ++round) {
        click("chip:10");
        click("spot:Andar");
        sendBets();
        waitForResult();
        waitForNextRound();
    }
    const std::vector<house::Ticket> sold = tickets();
    ASSERT_EQ(sold.size(), 2U);
    click("history");
    EXPECT_EQ(std::pair(text("row:0:ticket"), text("row:1:ticket")),
              std::pair(std::to_string(sold[GetParam().oldestFirst ? 0 : 1].number),
                        std::to_string(sold[GetParam().oldestFirst ? 1 : 0].number)));
    click("close");
}

/// Baccarat's board shows the pays of the player, the banker and the banker on six under brand layout 0
/// alone, and those of the tie and the pairs under every layout.
TEST_P(BrandRows, BaccaratShowsItsMainPaysUnderTheFirstBrandAlone) {
    options.deployment = Globals::Deployment::built(GetParam().layout);
    enter("BaccaratSpin");
    EXPECT_EQ(std::tuple(shown("odds:0"), shown("odds:1"), shown("odds:2"), shown("odds:3")),
              std::tuple(GetParam().mainPaysShown, GetParam().mainPaysShown, true, true));
    if (GetParam().mainPaysShown) {
        EXPECT_EQ(text("odds:1").substr(0, 4), "1 : ");
    }
}

INSTANTIATE_TEST_SUITE_P(, BrandRows,
                         testing::Values(Layout{0, false, true}, Layout{1, false, false},
                                         Layout{2, true, false}, Layout{3, false, false},
                                         Layout{4, false, false}),
                         [](const auto& info) { return "layout" + std::to_string(info.param.layout); });

} // namespace
} // namespace vesk::test
