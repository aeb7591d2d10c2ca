#pragma once

#include "house/rules.h"

namespace vesk::house {

/// Where a set of numbers stands among all roulette bets; nothing when it is no bet on such a wheel.
std::optional<int> rouletteBetIndex(std::vector<int> numbers, int pockets);

void addRoulettes(Games& games);

} // namespace vesk::house
