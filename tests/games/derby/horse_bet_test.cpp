/*
 * Tests derby bets in two ways: HorseBet directly, for names, codes and judging, and the betting
 * grids through the handlers that take a player's input. Entries go in by field name, and the bets
 * come back from stakes() as codes with quantities. Codes contain random digits wherever a bet
 * leaves a place open, so such codes are matched by pattern.
 */
#include "games/derby/play_mode.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace vesk::derby {
namespace {

using Grids = DerbyPlayModeScript;

// Finds the field's index among those the grids offer at this moment, so the right page must be
// showing. A failed ASSERT leaves only this helper; the calling test carries on.
void enter(Grids& grids, const QString& name, const QString& text) {
    const QVariantList fields = grids.property("fields").toList();
    const auto field =
        std::ranges::find(fields, name, [](const QVariant& one) { return one.toMap()["name"].toString(); });
    ASSERT_NE(field, fields.end()) << name.toStdString();
    grids.enter(static_cast<int>(field - fields.begin()), text);
}

/// "2abr*5 " for each bet with a quantity.
std::string sold(const Grids& grids) {
    std::string records;
    for (const auto& [bet, quantity] : grids.stakes())
        if (quantity > 0)
            records += bet.code(engine::random()) + '*' + std::to_string(quantity) + ' ';
    return records;
}

TEST(DerbyBets, EveryKindHasItsNameAndCode) {
    // The first digit is the kind; the others are horses counted from 0. So 1Z2 becomes 0, then 0,
    // 9, 1. Open places get random digits that never form 99 where both are open.
    const std::vector<std::array<std::string, 3>> cases{{"1Z2", "Sequence", "0091"},
                                                        {"3Z-", "Front Pair", "229[0-8]"},
                                                        {"-21", "Back Pair", "3[0-8]10"},
                                                        {"9-4", "Split Pair", "48[0-8]3"},
                                                        {"5--", "First Position", "54(?!99)[1-9]\\d"},
                                                        {"-Z-", "Second Position", "6[0-8]9[0-8]"},
                                                        {"--1", "Third Position", "7(?!99)[1-9]\\d0"}};
    for (const auto& [label, name, code] : cases) {
        const HorseBet bet{placesOf(label)};
        const std::regex pattern(code);
        EXPECT_EQ(bet.playOptionName(), name);
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(std::regex_match(bet.code(engine::random()), pattern)) << label;
    }
}

TEST(DerbyBets, ABookedBetIsShownAndJudged) {
    const Places result = *ShowResults("0123");
    // Booked numbers start one higher than sent codes: a sequence goes out as 0 and is booked as
    // 1. The result 0123 means horses 2, 3, 4, so 1123 wins, while 1132 has the right horses in
    // the wrong order. Kind 2 ignores order, so 2321 wins.
    const std::vector<std::tuple<int, std::string, bool>> cases{
        {1123, "234", true}, {1132, "243", false}, {2321, "432", true},  {2124, "235", false},
        {3128, "23-", true}, {4823, "-34", true},  {4132, "-43", false}, {5103, "2-4", true},
        {6100, "2--", true}, {7090, "-Z-", false}, {8003, "--4", true}};
    for (const auto& [number, label, wins] : cases) {
        EXPECT_EQ(labelOf(HorseBet::booked(number)->places), label);
        EXPECT_EQ(HorseBet::booked(number)->wins(result), wins) << number;
    }
    EXPECT_FALSE(HorseBet::booked(9123));
    EXPECT_FALSE(ShowResults("-1"));
}

TEST(DerbyGrids, TheNextGroupIsSoldTogetherInOrder) {
    Grids grids;
    grids.showScheme(Grids::Position);
    enter(grids, "spot:-Z-", "6");
    enter(grids, "spot:1--", "0");
    grids.turnPage(1);
    grids.turnPage(-1);
    grids.SequenceSubTogglesOnValueChanged(9);
    enter(grids, "spot:Z98", "4");
    grids.turnPage(-1);
    enter(grids, "spot:2-1", "3");
    grids.turnPage(-1);
    enter(grids, "spot:-21", "2");
    grids.turnPage(-1);
    enter(grids, "spot:21-", "1x");
    // The pages were filled from last to first, yet the bets come out in page order. The quantity
    // 0 is dropped and "1x" counts as 1.
    EXPECT_TRUE(std::regex_match(sold(grids), std::regex(R"(210.\*1 3.10\*2 41.0\*3 0987\*4 6.9.\*6 )")))
        << sold(grids);

    grids.BoxButtonOnclick();
    EXPECT_EQ(sold(grids), "");
}

TEST(DerbyGrids, BoxesAndCombinations) {
    std::set<Places> boxes;
    for (const HorseBet& box : sheets()[boxSheet].cells)
        if (allDifferent(box.places) && std::ranges::is_sorted(box.places))
            boxes.insert(box.places);
    // Three different horses out of ten, regardless of order: 10 * 9 * 8 / 6 = 120.
    EXPECT_EQ(boxes.size(), 120U);

    Grids grids;
    grids.BoxButtonOnclick();
    enter(grids, "row:0", "3");
    enter(grids, "column:1", "");
    EXPECT_EQ(sold(grids), "1017*3 1019*3 1029*3 1039*3 1012*3 1013*3 1014*3 1015*3 1016*3 ");

    grids.turnPage(1);
    // A repeated horse makes no bet, whatever its tickets. In 503 the 0 is the tenth horse, giving
    // the digits 4, 9, 2.
    enter(grids, "horses:0", "2z2");
    enter(grids, "tickets:0", "9");
    enter(grids, "horses:2", "503");
    enter(grids, "tickets:2", "7");
    EXPECT_EQ(sold(grids), "1492*7 ");
    enter(grids, "horses:2", "5Z");
    EXPECT_EQ(sold(grids), "");
}

} // namespace
} // namespace vesk::derby
