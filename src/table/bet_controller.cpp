/*
 * Checks one cell's stake against a lower and an upper limit and returns either the new stake or
 * an error text with the stake to keep. The limits are the struct's own or, through `publishedOf`,
 * those of the player's level.
 */
#include "table/bet_controller.h"

#include "state/login.h"
#include "wire/text.h"

namespace vesk {

std::optional<BET_CONTROLLER> BET_CONTROLLER::publishedOf(int column) {
    using Globals::pays;
    const int level = pays.currentGameLevel;
    // The level counts from 1, the table from 0. The range tests come first because the later ones
    // index with both numbers.
    if (Globals::login.UserType != 0 || level < 1 || level > std::ssize(pays.limit) || column < 0 ||
        column >= std::ssize(pays.limit[level - 1].ld0) ||
        wire::trimmed(pays.limit[level - 1].ld0[column].c_str()).empty())
        return std::nullopt;
    const auto [min, max] = Globals::limitOf(column);
    return BET_CONTROLLER{min, max};
}

BET_CONTROLLER::GetBetBoxData BET_CONTROLLER::InsertBet(int current, int chip, bool covered) const {
    if (!covered)
        return {true, "LOW BALENCE", current};
    // The limits bind the resulting stake, not the chip: with a lower limit of 10, a chip of 5 is
    // refused on an empty cell but accepted on 10.
    if (current + chip < LowerLimit)
        return {true, "LOWER LIMIT IS " + std::to_string(LowerLimit), current};
    if (current + chip > UpperLimit)
        return {true, "UPPER LIMIT REACH" + std::to_string(UpperLimit), current};
    return {.Amount = current + chip};
}

BET_CONTROLLER::GetBetBoxData BET_CONTROLLER::MinusBet(int current, int chip) const {
    if (current - chip < LowerLimit)
        return {true, "LOWER LIMIT REACH ", 0};
    return {.Amount = current - chip};
}

} // namespace vesk
