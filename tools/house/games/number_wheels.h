#pragma once

#include "house/rules.h"

namespace vesk::house {

/// Triple chance, single target, their jackpot twins, and double chance.
void addNumberWheels(Games& games);

/// A jackpot draw repeats its result once for each step of the multiplier.
Outcome jackpotOutcome(const std::string& slno, int multiplier);
int drawMultiplier(Chance& chance);
/// The day's results hold one row for a jackpot draw, with the multiplier less one as its prize number.
Outcome listedJackpot(const Outcome& outcome);

} // namespace vesk::house
