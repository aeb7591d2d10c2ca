/*
 * Defines the table's bets and decides which win and what they pay. A spot number is the common
 * key: rowOf() gives its names and code, spotOf() reads it back from a ticket, and winningSpots()
 * lists those a result wins, so judge() settles a ticket by the same list the table shows.
 * winCountOf() stands apart and spreads a win over frames.
 */
#include "games/cards/andar_bahar_rules.h"

#include "wire/text.h"

#include <algorithm>
#include <cmath>

namespace vesk::andar_bahar {
namespace {

struct Row {
    Kind kind;
    std::string name;
    /// As a ticket's detail calls it.
    std::string label;
    int code;
};

constexpr int firstRankCode = 104;

/// All but the ranks, in the order of the spots.
const Row others[] = {
    {Side, "Andar", "Andar", 0},        {Side, "Bahar", "Bahar", 52},   {Suit, "club", "Clubs", 156},
    {Suit, "diamond", "Diamonds", 169}, {Suit, "Heart", "Hearts", 182}, {Suit, "spade", "Spades", 195},
    {Colour, "Black", "Black", 208},    {Colour, "Red", "Red", 221},    {Range, "A to 6", "A to 6", 260},
    {Range, "8 to k", "8 to K", 267},
};

// Rank spots lie between the sides and the suits and are computed, so spots from FirstSuit on skip
// them to index the table. Ranks count from 0 at the ace: the seven, 6, gets code 104 + 6 = 110.
Row rowOf(int spot) {
    if (spot < FirstRank)
        return others[spot];
    if (spot >= FirstSuit)
        return others[spot - cards::ranks];
    const int rank = spot - FirstRank;
    return {Rank, rank == 0 ? "Ace" : cards::rankName(rank), cards::rankName(rank), firstRankCode + rank};
}

std::optional<int> spotOf(const std::string& booked) {
    // The switch reads booked[1] and booked[2], so shorter text names no spot.
    if (booked.size() < 3)
        return std::nullopt;
    const int rank = cards::rankIn(booked);
    const std::size_t suit = cards::suitLetters.find(booked[1]);
    switch (booked[0]) {
    case 'A': return Andar;
    case 'B': return Bahar;
    case '0': return rank == cards::none ? std::optional<int>() : FirstRank + rank;
    case '1': return suit == booked.npos ? std::optional<int>() : FirstSuit + static_cast<int>(suit);
    case '2': return booked[1] == 'C' ? Black : Red;
    case '3': return booked[2] == '1' ? Low : High;
    default: return std::nullopt;
    }
}

} // namespace

Kind kindOf(int spot) {
    return rowOf(spot).kind;
}

std::string nameOf(int spot) {
    return rowOf(spot).name;
}

std::string codeOf(int spot) {
    return wire::zeroPadded(rowOf(spot).code, 3) + ' ';
}

std::vector<int> sideBetsWon(int houseCard) {
    if (houseCard == cards::none)
        return {};
    constexpr int seven = 6;
    const int rank = cards::rankOf(houseCard), suit = cards::suitOf(houseCard);
    std::vector<int> spots{FirstRank + rank, FirstSuit + suit, suit == 1 || suit == 2 ? Red : Black};
    // A seven lies in neither range, so the seven of hearts wins three spots, while the ace of
    // clubs wins four, with Low as the last.
    if (rank != seven)
        spots.push_back(rank < seven ? Low : High);
    return spots;
}

std::vector<int> winningSpots(const cards::Result& result) {
    std::vector<int> spots = sideBetsWon(result.at(0));
    if (result.winner == 'A' || result.winner == 'B')
        spots.push_back(result.winner == 'A' ? Andar : Bahar);
    return spots;
}

bool wonOnFirstCard(const cards::Result& result) {
    // Cards after the house card go to Bahar first, so index 1 is Bahar's first card and index 2
    // is Andar's.
    return (result.winner == 'B' && cards::sameRank(result.at(0), result.at(1))) ||
           (result.winner == 'A' && cards::sameRank(result.at(0), result.at(2)));
}

float payOf(Kind kind, const wire::PayoutScheme& scheme) {
    switch (kind) {
    case Range: return scheme.pay(0);
    case Colour: return scheme.pay(1);
    case Suit: return scheme.pay(2);
    case Rank: return scheme.pay(3);
    // An ordinary side win adds both shares; judge() gives one on the first card pay(5) alone.
    // Shares of 0.5 and 0.25 make that 0.75 against 0.25.
    default: return scheme.pay(4) + firstCardPay(scheme);
    }
}

float firstCardPay(const wire::PayoutScheme& scheme) {
    return scheme.pay(5);
}

cards::Verdict judge(const std::string& booked, const cards::Result& result,
                     const wire::PayoutScheme& scheme) {
    const auto spot = spotOf(booked);
    if (!spot)
        return {booked};
    const Row row = rowOf(*spot);
    if (!std::ranges::count(winningSpots(result), *spot))
        return {row.label};
    return {row.label, true,
            row.kind == Side && wonOnFirstCard(result) ? firstCardPay(scheme) : payOf(row.kind, scheme)};
}

std::vector<double> winCountOf(double win, int frames) {
    constexpr double slowly = 50;
    std::vector<double> counts;
    if (!std::isfinite(win) || win <= 0 || frames < 3)
        return {win};
    // Steps by 1 near both ends and by 50 between: 200 goes 1 to 51, 101, 151, then 152 to 200, in
    // 102 figures. One figure more than the frames shows that the count does not fit.
    for (double count = 0; count < win && std::ssize(counts) <= frames;) {
        count += slowly < count && count < win - slowly ? slowly : 1;
        counts.push_back(std::min(count, win));
    }
    if (std::ssize(counts) <= frames)
        return counts;

    // Too long to count so: the slow start and end stay, and the middle takes the frames that are left.
    counts.clear();
    // A win of 1000 in 9 frames has ends 3 and middle 2: 1 to 4, then 500 and 997, then 998, 999
    // and 1000, nine figures in all.
    const int ends = std::min(static_cast<int>(slowly), frames / 3);
    const double from = ends + 1;
    const double to = win - ends;
    const int middle = frames - 2 * ends - 1;
    for (int frame = 1; frame <= ends + 1; ++frame)
        counts.push_back(frame);
    for (int frame = 1; frame <= middle; ++frame)
        counts.push_back(std::floor(from + (to - from) * frame / middle));
    for (int frame = 1; frame < ends; ++frame)
        counts.push_back(std::max(counts.back(), to + frame));
    counts.push_back(win);
    return counts;
}

} // namespace vesk::andar_bahar
