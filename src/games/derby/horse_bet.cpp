/*
 * Translates bets and results between horse digits, labels and the four-digit numbers used on the
 * wire, and decides which bets win. The table of kinds ties these together: its index is the first
 * digit sent, and its flags tell which places count. code() fills the places that do not count
 * with random digits, and booked() discards them again.
 */
#include "games/derby/horse_bet.h"

#include "wire/text.h"

#include <algorithm>

namespace vesk::derby {
namespace {

// The index is the horse's digit, so labelOf() and placesOf() read the same text in opposite
// directions.
constexpr std::string_view labels = "123456789Z";

// Sequence and Box name the same places, so the flags alone cannot tell them apart; the bet's box
// flag does.
struct Kind {
    const char* name;
    std::array<bool, 3> namesPlace;
};

/// In the order of the codes' first digit.
constexpr std::array<Kind, 8> kinds{{{"Sequence", {true, true, true}},
                                     {"Box", {true, true, true}},
                                     {"Front Pair", {true, true, false}},
                                     {"Back Pair", {false, true, true}},
                                     {"Split Pair", {true, false, true}},
                                     {"First Position", {true, false, false}},
                                     {"Second Position", {false, true, false}},
                                     {"Third Position", {false, false, true}}}};
constexpr std::size_t boxKind = 1;

// A bet without horses matches no row and yields kinds.size(), on which playOptionName() throws.
std::size_t kindOf(const HorseBet& bet) {
    const std::array named{bet.places[0] != noHorse, bet.places[1] != noHorse, bet.places[2] != noHorse};
    return bet.box ? boxKind : std::ranges::find(kinds, named, &Kind::namesPlace) - kinds.begin();
}

Places digitsOf(int number) {
    return {number / 100 % 10, number / 10 % 10, number % 10};
}

} // namespace

std::string labelOf(const Places& places) {
    std::string label;
    for (const int horse : places)
        label += horse == noHorse ? '-' : labels.at(horse);
    return label;
}

// A character that is no label leaves its place open, and text beyond the third is ignored: "1-3"
// gives 0, noHorse, 2.
Places placesOf(std::string_view label) {
    Places places = noPlaces;
    for (std::size_t place = 0; place < std::min(label.size(), places.size()); ++place)
        if (const auto horse = labels.find(label[place]); horse != labels.npos)
            places[place] = static_cast<int>(horse);
    return places;
}

std::optional<Places> ShowResults(std::string_view result) {
    const int number = wire::parseInt(result).value_or(-1);
    return number < 0 ? std::nullopt : std::optional(digitsOf(number));
}

// Open places compare equal to each other, so one may be open but not two.
bool allDifferent(const Places& places) {
    return places[0] != places[1] && places[0] != places[2] && places[1] != places[2];
}

std::optional<HorseBet> HorseBet::booked(int number) {
    // 3129 gives kind 2, the front pair. Numbers outside 1000 to 8999 are refused.
    const int kind = number / 1000 - 1;
    if (kind < 0 || kind >= std::ssize(kinds))
        return std::nullopt;
    HorseBet bet{digitsOf(number), kind == boxKind};
    for (std::size_t place = 0; place < 3; ++place)
        if (!kinds[kind].namesPlace[place])
            bet.places[place] = noHorse;
    return bet;
}

std::string HorseBet::playOptionName() const {
    return kinds.at(kindOf(*this)).name;
}

std::string HorseBet::code(engine::Random& fillers) const {
    std::string code = std::to_string(kindOf(*this));
    // Two open places side by side share one filler of two digits.
    while (code.size() < 4) {
        // The length so far tells the next place. First Position on horse 3 gives "5", "3" and one
        // filler such as 47, together "5347"; a filler below 10 would leave the code short.
        const std::size_t place = code.size() - 1;
        const bool nextIsOpen = place < 2 && places[place + 1] == noHorse;
        code += std::to_string(places[place] != noHorse ? places[place]
                               : nextIsOpen             ? fillers.range(10, 99)
                                                        : fillers.range(0, 9));
    }
    return code;
}

bool HorseBet::wins(const Places& result) const {
    const auto fits = [](int chosen, int drawn) { return chosen == noHorse || chosen == drawn; };
    // A box needs the same three horses in whatever order, while other bets compare place by place
    // and let an open place match anything.
    return box ? std::ranges::is_permutation(places, result) : std::ranges::equal(places, result, fits);
}

} // namespace vesk::derby
