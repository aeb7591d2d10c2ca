#pragma once

#include <string>
#include <vector>

namespace vesk::roulette {

/// The number that stands for the "00" pocket, on the wire too.
inline constexpr int doubleZero = 37;

/// The numbers of a wheel of 37 or 38 pockets, clockwise from 0.
const std::vector<int>& wheelOrder(int pockets);
int placeOnWheel(int number, int pockets);

bool isZero(int number);
bool isRed(int number);
std::string numberName(int number);

} // namespace vesk::roulette
