/*
 * Holds the colours and the label of each runner, indexed by horse, as plain strings so that the
 * table can be constexpr; QColor parses them where they are used.
 */
#pragma once

#include "games/derby/horse_bet.h"

namespace vesk::derby {

/// A runner's colours.
struct Silks {
    const char* label;
    const char* body;
    const char* trim;
    /// Of the number.
    const char* ink;
    const char* coat;
    /// Mane, tail and lower legs.
    const char* points;
};

// The order matters, since the signs picture puts entry n into cell n. An entry left out would
// compile and leave null pointers at the end.
inline constexpr std::array<Silks, horseCount> silks{{
    {"1", "#d81f30", "#ffffff", "#ffffff", "#8a4a24", "#1e1512"},
    {"2", "#f4f1e8", "#d81f30", "#17161c", "#33292a", "#141113"},
    {"3", "#1c55d0", "#ffd21f", "#ffffff", "#b0622a", "#6e3416"},
    {"4", "#ffd21f", "#17161c", "#17161c", "#5c3420", "#181210"},
    {"5", "#108540", "#ffffff", "#ffffff", "#cfcdca", "#66646a"},
    {"6", "#22212a", "#ffd21f", "#ffd21f", "#9c5426", "#20150f"},
    {"7", "#f5801a", "#1c55d0", "#17161c", "#44302a", "#161112"},
    {"8", "#f78fc0", "#6a2fb0", "#17161c", "#c48f4c", "#efe0bd"},
    {"9", "#2cc6d4", "#ffffff", "#17161c", "#74391f", "#1a1210"},
    {"Z", "#7430bd", "#ffd21f", "#ffffff", "#a45a2c", "#4d2512"},
}};

} // namespace vesk::derby
