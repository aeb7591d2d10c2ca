#pragma once

#include "engine/random.h"

#include <array>
#include <optional>
#include <string>

/// A horse is its wire digit everywhere: 0 to 8 are the horses "1" to "9", and 9 is "Z".
namespace vesk::derby {

inline constexpr int horseCount = 10;
inline constexpr int noHorse = -1;

/// The horses in first, second and third place.
using Places = std::array<int, 3>;
inline constexpr Places noPlaces{noHorse, noHorse, noHorse};

/// "12Z", with a dash for a place without a horse.
std::string labelOf(const Places& places);
Places placesOf(std::string_view label);
/// The last three digits of a result text's number.
std::optional<Places> ShowResults(std::string_view result);
bool allDifferent(const Places& places);

struct HorseBet {
    Places places = noPlaces;
    /// The three horses may come in any order.
    bool box = false;

    /// From the number in a sale reply, whose kinds are one above those sent.
    static std::optional<HorseBet> booked(int number);

    /// "Front Pair". Like code(), it needs a bet with at least one horse.
    std::string playOptionName() const;
    std::string code(engine::Random& fillers) const;
    bool wins(const Places& result) const;
};

struct Stake {
    HorseBet bet;
    int quantity = 0;
};

} // namespace vesk::derby
