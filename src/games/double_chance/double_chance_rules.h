#pragma once

#include "table/number_rules.h"
#include "wire/ticket.h"

namespace vesk::double_chance {

enum Board { Pair, FirstDigit, SecondDigit };

/// Two digits and a multiplier are drawn; a bet names both digits, the first or the second.
NumberRules rules();

/// The bet lines of each draw of one ticket. The bets go in the reply's order, three to a line; a kind's
/// heading stands once on the whole ticket, before its first bet.
std::vector<wire::TicketLines> ticketLines(std::span<const std::vector<Globals::SoldBet>> draws);
/// The same for a ticket of one draw.
wire::TicketLines ticketLines(std::span<const Globals::SoldBet> bets);

} // namespace vesk::double_chance
