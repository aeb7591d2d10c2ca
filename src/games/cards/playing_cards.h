#pragma once

#include "wire/pushes.h"

/// A card is 13 times its suit (clubs, diamonds, hearts, spades) plus its rank (0 the ace, 12 the king).
namespace vesk::cards {

inline constexpr int none = -1;
inline constexpr int ranks = 13;
inline constexpr std::string_view suitLetters = "CDHS";
inline constexpr std::string_view rankLetters = "123456789TJQK";

constexpr int rankOf(int card) {
    return card % ranks;
}

constexpr int suitOf(int card) {
    return card / ranks;
}

constexpr bool sameRank(int one, int other) {
    return one != none && other != none && rankOf(one) == rankOf(other);
}

/// A card text is a letter, the suit and the rank. `none` for a text without a rank.
int cardOf(std::string_view text);
/// The rank that a card text or a booked bet names, or `none`.
int rankIn(std::string_view text);
/// As the history names it: "1" to "10", "Jack", "Queen", "King".
std::string rankName(int rank);

/// A draw of a card game.
struct Result {
    /// The first card text's letter; a blank when there is none.
    char winner = ' ';
    /// In the order of the deal.
    std::vector<int> cards;

    /// `none` beyond the last.
    int at(std::size_t position) const { return position < cards.size() ? cards[position] : none; }
};
Result resultOf(const wire::Draw& draw);

/// What one bet of a ticket came to.
struct Verdict {
    std::string label;
    bool won = false;
    /// What its stake is multiplied by; 0 unless it won.
    float pay = 0;
};

} // namespace vesk::cards
