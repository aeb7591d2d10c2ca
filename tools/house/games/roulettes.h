#pragma once

#include "house/rules.h"

namespace vesk::house {

/// The pays by the count of numbers covered, from 18 down to 1. Only 38 pockets have a row for five.
std::vector<Prize> rouletteScheme(int pockets);
/// Where a set of numbers stands among all roulette bets; nothing when it is no bet on such a wheel.
std::optional<int> rouletteBetIndex(std::vector<int> numbers, int pockets);
/// What a stake of 1 on the numbers returns.
double rouletteReturn(const std::vector<int>& numbers, int drawn);

void addRoulettes(Games& games);

} // namespace vesk::house
