#pragma once

#include "wire/queries.h"

#include <array>

namespace vesk::dice {

/// The first, second and third die. One that could not be read is 0, and such a throw wins nothing.
using Throw = std::array<int, 3>;

enum class Kind { ParTrio, AnyTrio, SMEO, ParDouble, AnyDouble, AnyOne, Total };

struct Spot {
    Kind kind;
    std::string name;
    /// How the server reports the bet: its family's character and three dice that stand for it.
    std::string series;
    /// How a ticket's detail calls it.
    std::string title;
};

/// All 52, in the order of the sale.
const std::vector<Spot>& spots();
const Spot* spotOfSeries(std::string_view series);

std::string codeOf(const Spot& spot);
int limitColumn(Kind kind);
std::string kindName(Kind kind);

/// Reads three characters as dice.
Throw SeparateNumbers(std::string_view digits);
bool isWhole(const Throw& dice);
int sumOf(const Throw& dice);

bool wins(const Spot& spot, const Throw& dice);
std::vector<int> CheckWin(const Throw& dice);

/// What a winning point returns. A single number pays by the count of dice that show it.
float payOf(const Spot& spot, const wire::PayoutScheme& scheme, int matches = 1);
/// The same for this throw; 0 when the spot has lost.
float returnOf(const Spot& spot, const Throw& dice, const wire::PayoutScheme& scheme);

} // namespace vesk::dice
