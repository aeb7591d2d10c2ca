#pragma once

#include "games/roulette/roulette_manager.h"

namespace vesk::roulette {

/// Where a spot lies, in number cells from the felt's top left corner. A spot on a line has no width
/// or no height, and one on a crossing has neither.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

inline constexpr double feltWidth = 14;
inline constexpr double feltHeight = 4.4;

struct FeltSpot {
    Numbers numbers;
    int betIndex = 0;
    Area area;

    int tupple() const { return static_cast<int>(numbers.size()); }
    bool covers(int number) const;
};

/// The 157 spots of the single-zero felt or the 164 of the double-zero one. The straight bets come first,
/// so a number is its own spot.
const std::vector<FeltSpot>& feltOf(int pockets);

/// A racetrack bet, which puts a chip on each of several spots of the single-zero felt.
struct Group {
    std::string label;
    /// A spot that takes two chips is named twice.
    std::vector<int> components;
};

inline constexpr int groupCount = 41;

/// Each number with its four neighbours, in the order of the wheel, and then the wheel's four sections.
/// Their spots follow those of the felt.
const std::vector<Group>& racetrack();
bool isGroup(int spot, int pockets = 37);
const std::vector<int>& componentsOf(int groupSpot);
/// What a press on a spot of the single-zero table reaches: a group's components, or the spot itself.
std::vector<int> cellsOf(int spot);

} // namespace vesk::roulette
