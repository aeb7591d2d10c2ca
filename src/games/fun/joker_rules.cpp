/*
 * Converts between board cells, card names, wheel slots and the codes that go into a sale. The
 * searches compare the text that cardOf makes instead of keeping tables of their own, so cell
 * numbers and names cannot drift apart.
 */
#include "games/fun/joker_rules.h"

#include "wire/queries.h"
#include "wire/text.h"

#include <algorithm>

namespace vesk::joker {

std::string cardOf(int spot) {
    return {ranks.at(spot / suits.size()), suits.at(spot % suits.size())};
}

std::optional<int> spotOf(std::string_view text) {
    for (int spot = 0; spot < cardCount; ++spot)
        if (text.starts_with(cardOf(spot)))
            return spot;
    return std::nullopt;
}

std::vector<std::string> GetWheelIndexList() {
    std::vector<std::string> cards;
    cards.reserve(cardCount);
    // Three ranks and four suits share no factor, so both indexes can step together and twelve
    // slots still give twelve different cards: slot 5 takes rank 2 and suit 1, "KS".
    for (int slot = 0; slot < cardCount; ++slot)
        cards.push_back({ranks[slot % ranks.size()], suits[slot % suits.size()]});
    return cards;
}

int slotOf(int spot) {
    const auto cards = GetWheelIndexList();
    return static_cast<int>(std::ranges::find(cards, cardOf(spot)) - cards.begin());
}

std::vector<int> SortData(char cardChar) {
    std::vector<int> spots;
    for (int spot = 0; spot < cardCount; ++spot)
        if (cardOf(spot).find(cardChar) != std::string::npos)
            spots.push_back(spot);
    return spots;
}

std::optional<std::string> betCode(int spot, const std::vector<std::string>& series) {
    const auto cards = wire::BuildPossibleCombination(series);
    const auto card = std::ranges::find(cards, cardOf(spot));
    if (card == cards.end())
        return std::nullopt;
    return wire::zeroPadded(static_cast<int>(card - cards.begin()), 2) + "  ";
}

} // namespace vesk::joker
