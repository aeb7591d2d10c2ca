#pragma once

#include <optional>
#include <string>
#include <vector>

/// Twelve cards, each named by its rank and suit: "KH". The cells run row by row, a rank to a row.
namespace vesk::joker {

inline constexpr std::string_view ranks = "JQK";
inline constexpr std::string_view suits = "HSDC";
inline constexpr int cardCount = ranks.size() * suits.size();

std::string cardOf(int spot);
/// The cell of the card with which the text begins.
std::optional<int> spotOf(std::string_view text);

/// The cards in the order of the wheel. Neighbours share neither rank nor suit.
std::vector<std::string> GetWheelIndexList();
int slotOf(int spot);

/// The cells that have this rank or suit.
std::vector<int> SortData(char cardChar);

/// The card's place among the combinations of the server's series; nothing when they lack it.
std::optional<std::string> betCode(int spot, const std::vector<std::string>& series);

} // namespace vesk::joker
