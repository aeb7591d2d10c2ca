#include "house/books.h"
#include "wire/text.h"

#include <gtest/gtest.h>

namespace vesk::house {
namespace {

struct Settled {
    const char* code;
    Bet bet;
    Outcome outcome;
    /// In money.
    double win;
};

/// The house pays a winning point its pay at the price of a point, as a server does, and a prize that is
/// an amount of money as it stands.
TEST(Settlement, AWinIsPointsTimesPayTimesThePrice) {
    Games games = allGames();
    for (const auto& rules : games)
        rules->setPrice(2);
    Books books(std::move(games), std::chrono::local_days(std::chrono::year(2026) / 3 / 14), 1, 10'000);

    const Settled cases[] = {
        // 10 points on the drawn 7, paid 9 times at 2 each.
        {"SNGLO", {.code = "7   ", .qty = 10}, outcomeOf({"7   "}), 180},
        {"SNGLO", {.code = "7   ", .qty = 10}, outcomeOf({"3   "}), 0},
        // Its jackpot twin multiplies by the jackpot as well: 10 x 7 x 3 x 2.
        {"SNJPO", {.code = "7   ", .qty = 10}, outcomeOf({"7   ", "7   ", "7   "}), 420},
        // A card of price 10, now 2, whose last digit is drawn wins twice its price, once.
        {"CLOVF", {.qty = 1}, {{.prize_no = " 4", .t_no = "       4"}}, 4},
    };
    for (const Settled& settled : cases) {
        const Rules& rules = *books.table(settled.code)->rules;
        Chance chance;
        Ticket ticket{.number = 1, .player = "p", .code = settled.code};
        ticket.lines.push_back({settled.bet, rules.book(settled.bet, chance).value()});
        ticket.lines.back().booking.fno = "000004";
        books.settle(ticket, settled.outcome);
        EXPECT_EQ(ticket.win, toCents(settled.win)) << settled.code << " " << settled.outcome[0].slno;
    }
}

} // namespace
} // namespace vesk::house
