#pragma once

#include "state/pays.h"

namespace vesk {

/// The checks on one bet cell's stake.
struct BET_CONTROLLER {
    struct GetBetBoxData {
        bool IsEroor = false;
        std::string Error;
        /// The cell's stake after the check.
        int Amount = 0;
    };

    /// These hold for a cell to which the level's table gives no limits.
    int LowerLimit = 1;
    int UpperLimit = 1'000'000;

    /// A cell with the limits of that column at the player's level.
    static BET_CONTROLLER ofColumn(int column);

    GetBetBoxData InsertBet(int current, int chip, double balance) const;
    /// Where less than the lower limit would be left, nothing is.
    GetBetBoxData MinusBet(int current, int chip) const;
};

} // namespace vesk
