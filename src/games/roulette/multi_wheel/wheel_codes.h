#pragma once

#include "games/roulette/roulette_manager.h"
#include "table/history.h"

/// On several wheels a number is coded as its wheel's index times 100 plus itself.
namespace vesk::roulette {

/// "207 " for the 7 of wheel C.
std::string wheelCode(int wheel, int number);
char RolletNumberCase(int wheel);

/// A draw's number for each wheel, in order; -1 for a wheel whose record is missing or names no pocket.
Numbers wheelResults(const wire::Draw& draw, int wheels);
/// The same, but each record placed on the wheel that it names, counted from 1, as the result strip
/// shows them. A record that names no wheel of these is left out.
Numbers wheelResultsByName(const wire::Draw& draw, int wheels);
/// A bet in a ticket's detail, such as "C-14-17". Without results nothing has won.
HistorySource::Line wheelBetLine(const Globals::SoldBet& bet, const Numbers& results);

} // namespace vesk::roulette
