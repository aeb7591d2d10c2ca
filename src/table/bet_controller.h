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

    /// A cell's own limits, which hold while the level's table gives it none.
    int LowerLimit = 1;
    int UpperLimit = 1'000'000;

    /// The limits of that column at the player's level; none for a blank column, another level, or a
    /// terminal that is not a player's.
    static std::optional<BET_CONTROLLER> publishedOf(int column);

    /// `covered`: the balance covers the chip.
    GetBetBoxData InsertBet(int current, int chip, bool covered) const;
    /// Where less than the lower limit would be left, nothing is.
    GetBetBoxData MinusBet(int current, int chip) const;
};

} // namespace vesk
