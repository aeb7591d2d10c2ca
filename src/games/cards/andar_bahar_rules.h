#pragma once

#include "games/cards/playing_cards.h"
#include "wire/queries.h"

/// The house card is dealt first, then Bahar and Andar get a card in turn until one has its rank.
namespace vesk::andar_bahar {

/// Each kind is its own column of the limit table.
enum Kind { Side, Range, Suit, Colour, Rank };

/// Ranks run from the ace to the king, and suits as the cards do.
enum Spot {
    Andar,
    Bahar,
    FirstRank,
    FirstSuit = FirstRank + cards::ranks,
    Black = FirstSuit + 4,
    Red,
    Low,
    High,
    SpotCount
};

Kind kindOf(int spot);
/// As messages call it.
std::string nameOf(int spot);
/// The four characters that a sale sends.
std::string codeOf(int spot);

/// The bets that the house card alone decides.
std::vector<int> sideBetsWon(int houseCard);
/// Those, and the winning side.
std::vector<int> winningSpots(const cards::Result& result);
bool wonOnFirstCard(const cards::Result& result);

float payOf(Kind kind, const wire::PayoutScheme& scheme);
/// What a side pays when its first card wins.
float firstCardPay(const wire::PayoutScheme& scheme);

/// The amounts that the voiced layout counts a win through, one a frame, ending on the win itself: by
/// ones to 51, then by fifties, and by ones again for the last 50. A win that would take more than
/// `frames` so is counted in larger strides in the middle, and in `frames` frames.
std::vector<double> winCountOf(double win, int frames);

/// `booked` is the bet as the sale reply names it.
cards::Verdict judge(const std::string& booked, const cards::Result& result,
                     const wire::PayoutScheme& scheme);

} // namespace vesk::andar_bahar
