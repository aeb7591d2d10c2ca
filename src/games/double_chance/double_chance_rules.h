#pragma once

#include "table/number_rules.h"
#include "wire/ticket.h"

namespace vesk::double_chance {

enum Board { Pair, FirstDigit, SecondDigit };

/// Two digits and a multiplier are drawn; a bet names both digits, the first or the second.
NumberRules rules();

/// The bets under a heading for each kind.
wire::TicketLines ticketLines(std::span<const Globals::SoldBet> bets);

} // namespace vesk::double_chance
