/*
 * Reads card texts into numbers and draws into results. Each text is taken by position: letter,
 * suit, rank.
 */
#include "games/cards/playing_cards.h"

namespace vesk::cards {

int rankIn(std::string_view text) {
    // Longer texts pass too, as only the third character is read.
    const std::size_t rank = text.size() > 2 ? rankLetters.find(text[2]) : text.npos;
    return rank == text.npos ? none : static_cast<int>(rank);
}

int cardOf(std::string_view text) {
    const int rank = rankIn(text);
    if (rank == none)
        return none;
    // An unknown suit counts as clubs.
    const std::size_t suit = suitLetters.find(text[1]);
    // "PSK" gives 3 * 13 + 12, card 51.
    return (suit == text.npos ? 0 : static_cast<int>(suit)) * ranks + rank;
}

std::string rankName(int rank) {
    static const char* const courts[] = {"Jack", "Queen", "King"};
    // Expects 0 to 12: rank 9 is "10" and rank 10 the first court.
    return rank < 10 ? std::to_string(rank + 1) : courts[rank - 10];
}

Result resultOf(const wire::Draw& draw) {
    Result result;
    if (!draw.details.empty() && !draw.details.front().slno.empty())
        result.winner = draw.details.front().slno.front();
    for (const wire::ser_drresult_dtls& detail : draw.details)
        result.cards.push_back(cardOf(detail.slno));
    return result;
}

} // namespace vesk::cards
