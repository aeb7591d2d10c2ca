#pragma once

#include "wire/queries.h"

namespace vesk::scratch {

/// A game's `max_rate` is its price in hundredths.
inline constexpr int mrpDivisor = 100;

/// The places of the scratch games in a menu's game list, the cheapest first.
std::vector<int> cardsByPrice(std::span<const wire::lottery> games);
/// The first character of a game's name is not meant for the player.
std::string cardName(const wire::lottery& game);

struct PrizeLevel {
    double win_amt = 0;
    std::vector<std::string> numbers;

    bool operator==(const PrizeLevel&) const = default;
};

/// Each prize with the numbers drawn for it. Later prizes and later numbers come first.
std::vector<PrizeLevel> prizeLevels(const wire::PayoutScheme& scheme, std::span<const wire::Draw> draws);

bool wins(std::string_view scratchNumber, std::string_view drawn);

} // namespace vesk::scratch
