#pragma once

#include "games/cards/playing_cards.h"
#include "wire/queries.h"

/// Player and banker get a card in turn, two or three each. The nearer to nine wins.
namespace vesk::baccarat {

/// Each kind is its own column of the limit table. The first five are single spots with the same numbers.
enum Kind {
    Player,
    Banker,
    Tie,
    AnyPlayerPair,
    AnyBankerPair,
    PlayerPairOfRank,
    BankerPairOfRank,
    KindCount
};

/// Each is followed by the other ranks, up to the king.
inline constexpr int playerAces = 5, bankerAces = playerAces + cards::ranks;
inline constexpr int spotCount = bankerAces + cards::ranks;
inline constexpr std::size_t cardPlaces = 6;

Kind kindOf(int spot);
/// As messages call the spot, and its kind.
std::string nameOf(int spot);
std::string tagOf(int spot);
/// The four characters that a sale sends.
std::string codeOf(int spot);

/// `hand` is Player or Banker.
int totalOf(Kind hand, const cards::Result& result);
/// Eight or nine without a third card on either side.
bool isNatural(const cards::Result& result);
bool bankerWonOnSix(const cards::Result& result);
/// A tie returns the stakes on both hands, so they count as won.
std::vector<int> winningSpots(const cards::Result& result);

float payOf(Kind kind, const wire::PayoutScheme& scheme);
float bankerSixPay(const wire::PayoutScheme& scheme);

/// `booked` is the bet as the sale reply names it.
cards::Verdict judge(const std::string& booked, const cards::Result& result,
                     const wire::PayoutScheme& scheme);

} // namespace vesk::baccarat
