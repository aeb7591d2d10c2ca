#pragma once

#include <string>
#include <vector>

namespace vesk::roulette {

using Numbers = std::vector<int>;

/// Gives every set of numbers that can be staked its bet index, which the result server shares.
namespace RouletteManager {

inline constexpr int firstDozen = 152;
inline constexpr int firstColumn = 155;
inline constexpr int snake = 158;
inline constexpr int firstOuter = 159;

/// By bet index, each in ascending order.
const std::vector<Numbers>& bets();
/// -1 for a set that is no bet.
int roulette_index(Numbers numbers);

} // namespace RouletteManager

/// "17-20", "0-00", "2ND 12", "RED".
std::string betName(const Numbers& numbers);

} // namespace vesk::roulette
