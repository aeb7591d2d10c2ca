/*
 * Translates a bet between its spot number, its sale code and the text of the sale reply, and
 * decides what it won. `table` is indexed by `Kind`, and the first five kinds double as spot
 * numbers, so the rows and the enum must keep the same order. `judge` goes from text to spot,
 * looks for it among `winningSpots` and only then picks a pay. The winner is taken from the draw's
 * letter, while totals and pairs are counted from the cards.
 */
#include "games/cards/baccarat_rules.h"

#include "wire/text.h"

#include <algorithm>

namespace vesk::baccarat {
namespace {

struct Row {
    const char* name;
    const char* tag;
    /// As a ticket's detail calls it.
    const char* label;
    /// Begins the bet in the sale reply.
    char letter;
    int code;
};

constexpr Row table[KindCount] = {
    {"Player", "Player", "Player", 'P', 0},
    {"Banker", "Banker", "Banker", 'B', 52},
    {"Tie", "Tie", "Tie", 'T', 104},
    {"AnyDoublePlayer", "ADoublePlayer", "Any Double Player", 'D', 156},
    {"AnyDoubleBanker", "ADoubleBanker", "Any Double Banker", 'E', 208},
    {"PlayerDouble", "PDoublePlayer", "Particular Double Player ", 'F', 260},
    {"BankerDouble", "PDoubleBanker", "Particular Double Banker ", 'G', 312},
};

bool namesRank(int spot) {
    return spot >= playerAces;
}

/// 0 for a spot that names none.
int rankAt(int spot) {
    return namesRank(spot) ? (spot - playerAces) % cards::ranks : 0;
}

// The first letter gives the kind, which for the five single spots is the spot already. A pair of
// a given rank also needs the third character: F with a T there is 5 + 9, spot 14. An unknown
// letter, an empty text or a missing rank gives nothing.
std::optional<int> spotOf(const std::string& booked) {
    const int kind = std::ranges::find(table, booked[0], &Row::letter) - table;
    if (kind < PlayerPairOfRank)
        return kind;
    const int rank = cards::rankIn(booked);
    if (kind == KindCount || rank == cards::none)
        return std::nullopt;
    return (kind == PlayerPairOfRank ? playerAces : bankerAces) + rank;
}

} // namespace

// Tested from the highest range down, because the banker's ranks would pass `namesRank` too.
Kind kindOf(int spot) {
    return spot >= bankerAces ? BankerPairOfRank
           : namesRank(spot)  ? PlayerPairOfRank
                              : static_cast<Kind>(spot);
}

std::string nameOf(int spot) {
    return table[kindOf(spot)].name + (namesRank(spot) ? std::to_string(rankAt(spot) + 1) : "");
}

std::string tagOf(int spot) {
    return table[kindOf(spot)].tag;
}

// The banker's pair of kings, spot 30, is 312 + 12 and is sent as "324 ", with the closing blank
// as the fourth character.
std::string codeOf(int spot) {
    return wire::zeroPadded(table[kindOf(spot)].code + rankAt(spot), 3) + ' ';
}

int totalOf(Kind hand, const cards::Result& result) {
    int total = 0;
    // Starts at the hand's own place and takes every second card. Tens and court cards add
    // nothing, and only the last digit counts: a 7 and an 8 make 15, so 5.
    for (std::size_t place = hand; place < cardPlaces; place += 2)
        if (const int card = result.at(place); card != cards::none && cards::rankOf(card) < 9)
            total += cards::rankOf(card) + 1;
    return total % 10;
}

bool isNatural(const cards::Result& result) {
    return result.at(4) == cards::none && result.at(5) == cards::none &&
           std::max(totalOf(Player, result), totalOf(Banker, result)) >= 8;
}

bool bankerWonOnSix(const cards::Result& result) {
    return result.winner == 'B' && totalOf(Banker, result) == 6;
}

std::vector<int> winningSpots(const cards::Result& result) {
    std::vector<int> spots;
    if (result.winner == 'T')
        spots = {Player, Banker, Tie};
    else if (result.winner == 'P' || result.winner == 'B')
        spots = {result.winner == 'P' ? Player : Banker};
    // Only a hand's first two cards can pair. Two fives for the player win spot 3, any pair, and
    // spot 9, the pair of fives.
    if (cards::sameRank(result.at(0), result.at(2)))
        spots.insert(spots.end(), {AnyPlayerPair, playerAces + cards::rankOf(result.at(0))});
    if (cards::sameRank(result.at(1), result.at(3)))
        spots.insert(spots.end(), {AnyBankerPair, bankerAces + cards::rankOf(result.at(1))});
    return spots;
}

// A win on either hand pays rows 8 and 9 together, but `judge` gives a banker win on six row 9
// alone. With 0.5 and 1.5 there, that is 2 against 1.5.
float payOf(Kind kind, const wire::PayoutScheme& scheme) {
    // The rows run against the kinds, from the tie in row 7 down.
    return kind < Tie ? scheme.pay(8) + bankerSixPay(scheme) : scheme.pay(7 - (kind - Tie));
}

float bankerSixPay(const wire::PayoutScheme& scheme) {
    return scheme.pay(9);
}

cards::Verdict judge(const std::string& booked, const cards::Result& result,
                     const wire::PayoutScheme& scheme) {
    const auto spot = spotOf(booked);
    // A text that names no spot becomes its own label and counts as lost.
    if (!spot)
        return {booked};
    const Kind kind = kindOf(*spot);
    const std::string label = table[kind].label + (namesRank(*spot) ? cards::rankName(rankAt(*spot)) : "");
    if (!std::ranges::count(winningSpots(result), *spot))
        return {label};
    // A pay of 1 hands back just the stake. This must come before the usual pay, as `winningSpots`
    // lists both hands on a tie.
    if (kind < Tie && result.winner == 'T')
        return {label, true, 1};
    return {label, true,
            kind == Banker && bankerWonOnSix(result) ? bankerSixPay(scheme) : payOf(kind, scheme)};
}

} // namespace vesk::baccarat
