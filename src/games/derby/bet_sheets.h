#pragma once

#include "games/derby/horse_bet.h"

#include <vector>

namespace vesk::derby {

/// A grid of ready-made bets, row by row.
struct Sheet {
    int columns = 0;
    std::vector<HorseBet> cells;
};

/// Places in sheets(). The pair sheets come first, and there is a sequence sheet for each first horse.
inline constexpr int firstSequenceSheet = 3;
inline constexpr int positionSheet = firstSequenceSheet + horseCount;
inline constexpr int boxSheet = positionSheet + 1;

/// In the order in which their bets are sold.
const std::vector<Sheet>& sheets();

} // namespace vesk::derby
