#pragma once

#include "games/roulette/roulette_manager.h"
#include "table/history.h"
#include "wire/sale.h"
#include "wire/ticket.h"

namespace vesk::roulette {

/// The column of the limit table for a bet on that many numbers. Five share the limits of four.
int limitColumnOf(int tupple);
/// What a bet on that many numbers returns for 1; only the double-zero scheme has a row for five.
float payOf(int tupple, int pockets = 37);
/// "10:350" for a pay of 36.
QString payRatio(int tupple, const QString& colon, int pockets = 37);
/// A booked line of the sale reply; nothing when one of its numbers is none.
std::optional<Globals::SoldBet> soldBetOf(const wire::sale_result_detail& line);
/// A bet in a ticket's detail. Without a result nothing has won.
HistorySource::Line detailLine(const Numbers& numbers, int stake, std::optional<int> result,
                               int pockets = 37);
/// The printed ticket has a line for each bet, whose `series` holds its numbers one after the other.
wire::TicketLines printedLines(std::span<const Globals::SoldBet> bets);

} // namespace vesk::roulette
