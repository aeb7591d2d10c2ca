/*
 * Tests the NumberRules of the triple, double chance and single target games: the code sent for a
 * spot, the result read from a broadcast and the lines printed on a ticket. The games share one
 * interface, so the first two tests run the same checks over different rules.
 */
#include "games/double_chance/double_chance_rules.h"
#include "games/single_target/single_target_rules.h"
#include "games/triple/triple_rules.h"
#include "house/rules.h"

#include <gtest/gtest.h>

#include <regex>

namespace vesk {
namespace {

TEST(NumberRules, BetCodes) {
    const NumberRules three = triple::rules(false), two = double_chance::rules(),
                      one = single_target::rules(false, true);
    // In the triple game spots 0 to 9 are single digits, the next hundred pairs and the rest
    // triples: spot 15 is 15 - 10 = 05 and spot 152 is 152 - 110 = 042.
    const std::tuple<const NumberRules*, int, const char*> cases[] = {
        {&three, 7, "2([1-8][0-9]|9[0-8])7"},
        {&three, 15, "1[0-8]05"},
        {&three, 152, "0042"},
        {&three, 1109, "0999"},
        {&two, 7, "007 "},
        {&two, 103, "13[0-8] "},
        {&two, 113, "2[0-8]3 "},
        {&one, 4, "4   "},
    };
    for (const auto& [rules, spot, pattern] : cases) {
        const std::regex expected(pattern);
        // Filler digits are random, so one matching code would prove little.
        for (int again = 0; again < 200; ++again)
            ASSERT_TRUE(std::regex_match(rules->betCode(spot), expected)) << pattern;
    }
}

TEST(NumberRules, Broadcasts) {
    // The pair of -1 stands for a broadcast that gives no entry.
    const auto read = [](const NumberRules& rules, const std::vector<std::string>& slnos) {
        const auto entry = rules.entryOf({"120000", house::outcomeOf(slnos)});
        return entry ? std::pair(rules.resultOf(*entry)->number, rules.resultOf(*entry)->multiplier)
                     : std::pair(-1, -1);
    };
    EXPECT_EQ(read(triple::rules(false), {"0111", "0472"}), std::pair(472, 1));
    // With true the number comes first and the three filled texts after it make the multiplier 3;
    // the blank one is not counted.
    EXPECT_EQ(read(triple::rules(true), {"0472", "0111", "0111", "    ", "0111"}), std::pair(472, 3));
    EXPECT_EQ(read(single_target::rules(false, true), {"7123"}), std::pair(7, 1));
    EXPECT_EQ(read(single_target::rules(false, false), {"   7"}), std::pair(7, 1));
    // A hexadecimal prefix or a sign does not pass as a number.
    for (const auto& unreadable : std::vector<std::vector<std::string>>{{}, {"    "}, {"0x7 "}, {"-12 "}})
        EXPECT_EQ(read(double_chance::rules(), unreadable), std::pair(-1, -1));
}

TEST(NumberRules, DoubleChanceTicketHasASectionForEachKind) {
    std::vector<Globals::SoldBet> bets;
    for (const auto& [slno, qty] :
         {std::pair("105 ", 10), {"117 ", 20}, {"142 ", 5}, {"188 ", 1}, {"238 ", 50}, {"316 ", 2}})
        bets.push_back(double_chance::rules().readLine({.slno = slno, .qty = qty}).value());
    // A line holds three bets and a new kind starts its own. In 238 the open digit is the 3, in
    // 316 the close digit is the 6; the remaining digit is not printed.
    EXPECT_EQ(double_chance::ticketLines(bets),
              (wire::TicketLines{"Pair :-   ", "05 *  10 | 17 *  20 | 42 *   5", "88 *   1 | ", "Open :-   ",
                                 " 3 *  50 | ", "Close :-   ", " 6 *   2 | "}));
    // In the reply's order: a kind that comes again later on the ticket is not headed again.
    const auto bet = [](const char* slno, int qty) {
        return double_chance::rules().readLine({.slno = slno, .qty = qty}).value();
    };
    // A heading also carries over between draws, so the second draw prints 05 without one.
    const std::vector<std::vector<Globals::SoldBet>> draws{
        {bet("105 ", 10), bet("238 ", 50), bet("117 ", 20)}, {bet("105 ", 10), bet("316 ", 2)}};
    EXPECT_EQ(
        double_chance::ticketLines(draws),
        (std::vector<wire::TicketLines>{{"Pair :-   ", "05 *  10 | ", "Open :-   ", " 3 *  50 | 17 *  20 | "},
                                        {"05 *  10", "Close :-   ", " 6 *   2 | "}}));
    EXPECT_TRUE(double_chance::rules().readLine({.slno = "9xx ", .qty = 1}))
        << "an unknown kind does not stop the reply";
    // A known kind without readable digits gives no bet at all, unlike the unknown kind above.
    EXPECT_FALSE(double_chance::rules().readLine({.slno = "1xx ", .qty = 1}));
}

} // namespace
} // namespace vesk
