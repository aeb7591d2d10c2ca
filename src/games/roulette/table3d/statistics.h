#pragma once

#include <array>
#include <span>
#include <string>

namespace vesk::roulette {

/// What the day's results say.
struct Statistics {
    /// "66.67%", or "0%" before the first result.
    std::string red, black, odd, even;
    /// The most and the least drawn; of two that are level the higher number comes first. Places that
    /// the results cannot fill yet hold numbers that are the same every time.
    std::array<int, 5> hotNumbers, coldNumbers;
};

Statistics statisticsOf(std::span<const int> results, int pockets);

} // namespace vesk::roulette
