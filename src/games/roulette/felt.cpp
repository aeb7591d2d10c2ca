/*
 * Turns the list of bets into the spots of a roulette felt, each with the rectangle, line or
 * crossing where its chip lies, and builds the racetrack bets on top of the single-zero felt. Both
 * felts and the groups are built once, on first use, and then handed out by reference. A spot is a
 * plain index, first into the felt and then on into the groups, so reordering either changes what
 * an index means.
 */
#include "games/roulette/felt.h"

#include "games/roulette/wheel.h"

#include <algorithm>
#include <map>

namespace vesk::roulette {
namespace {

using namespace RouletteManager;

constexpr double outerRow = (feltHeight - 3) / 2;

// Takes 1 to 36 only. For 14 the street is 4 and the remainder 1, which gives x 5 and y 1; the
// highest number of a street lies on top.
Area cellOf(int number) {
    const int street = (number - 1) / 3;
    return {1.0 + street, 2.0 - (number - 1) % 3, 1, 1};
}

// Bets at zero follow no grid rule, so their areas are looked up by name. A name that is not in
// the felt's table makes at() throw.
Area areaAtZero(const Numbers& numbers, int pockets) {
    static const std::map<std::string, Area> oneZero{
        {"0", {0, 0, 1, 3}}, {"0-1", {1, 2, 0, 1}}, {"0-2", {1, 1, 0, 1}}, {"0-3", {1, 0, 0, 1}},
        {"0-1-2", {1, 2}},   {"0-2-3", {1, 1}},     {"0-1-2-3", {1, 3}}};
    // With 00 above it, 0 no longer touches 3, so the bets on both have boxes of their own below.
    constexpr double box = 0.42;
    static const std::map<std::string, Area> twoZeros{{"0", {0, 1.5, 1, 1.5}},
                                                      {"00", {0, 0, 1, 1.5}},
                                                      {"0-00", {0.22, 1.5}},
                                                      {"0-2-00", {0.64, 1.5}},
                                                      {"3-00", {1, 0.4}},
                                                      {"2-3-00", {1, 0.94}},
                                                      {"2-00", {1, 1.31}},
                                                      {"0-2", {1, 1.69}},
                                                      {"0-1-2", {1, 2.06}},
                                                      {"0-1", {1, 2.53}},
                                                      {"0-1-2-3-00", {1, 3}},
                                                      {"0-3", {0, feltHeight - 3 * box, 1, box}},
                                                      {"0-2-3", {0, feltHeight - 2 * box, 1, box}},
                                                      {"0-1-2-3", {0, feltHeight - box, 1, box}}};
    return (pockets == 38 ? twoZeros : oneZero).at(betName(numbers));
}

Area outerArea(int index) {
    if (index < firstColumn)
        return {1.0 + 4 * (index - firstDozen), 3, 4, outerRow};
    if (index < snake)
        return {13, 2.0 - (index - firstColumn), 1, 1};
    // Maps a bet's order in the list to its box from the left: high comes second in the list but
    // takes box 5, so its x is 11.
    constexpr int lowHighRedBlackOddEven[] = {0, 5, 2, 3, 4, 1};
    return {1.0 + 2 * lowHighRedBlackOddEven[index - firstOuter], 3 + outerRow, 2, outerRow};
}

/// An inner bet lies where its cells meet; streets and six lines on the edge towards the dozens.
Area innerArea(const Numbers& numbers) {
    // The numbers ascend, so the first and last cells span the bet. 14-17 gives x 6, y 1, no width
    // and height 1, the line between the two cells; 13-14-16-17 gives the point 6, 2.
    const Area low = cellOf(numbers.front()), high = cellOf(numbers.back());
    const bool wholeStreets = numbers.size() % 3 == 0;
    const bool oneStreet = low.x == high.x, oneRow = low.y == high.y;
    return {high.x, wholeStreets ? 3 : low.y, oneStreet ? 1.0 : 0.0, oneRow ? 1.0 : 0.0};
}

std::vector<FeltSpot> spotsOf(int pockets) {
    std::vector<FeltSpot> spots;
    for (int index = 0; index < std::ssize(bets()); ++index) {
        const Numbers& numbers = bets()[index];
        // outerArea has no place for the snake, and a bet on a pocket that this felt lacks is
        // dropped. After a skip, a spot's position and its betIndex differ.
        if (index == snake || numbers.back() >= pockets)
            continue;
        spots.push_back({numbers, index,
                         index >= firstDozen                    ? outerArea(index)
                         : std::ranges::any_of(numbers, isZero) ? areaAtZero(numbers, pockets)
                                                                : innerArea(numbers)});
    }
    return spots;
}

// Finds each spot by comparing whole number lists, so a set must name exactly the numbers of a
// felt spot, in the same order.
Group section(std::string label, const std::vector<Numbers>& components) {
    Group group{std::move(label)};
    for (const Numbers& numbers : components)
        group.components.push_back(static_cast<int>(
            std::ranges::find(feltOf(37), numbers, &FeltSpot::numbers) - feltOf(37).begin()));
    return group;
}

std::vector<Group> allGroups() {
    std::vector<Group> groups;
    const std::vector<int>& order = wheelOrder(37);
    for (int place = 0; place < 37; ++place) {
        Group& group = groups.emplace_back(Group{"near-" + numberName(order[place])});
        // Adding 37 keeps the remainder from going negative: place 0 reaches places 35, 36, 0, 1
        // and 2.
        for (int step = -2; step <= 2; ++step)
            group.components.push_back(order[(place + step + 37) % 37]);
    }
    groups.push_back(section("Tiers", {{5, 8}, {10, 11}, {13, 16}, {23, 24}, {27, 30}, {33, 36}}));
    groups.push_back(section("Orphelins", {{1}, {6, 9}, {17, 20}, {14, 17}, {31, 34}}));
    groups.push_back(section("Voisins", {{4, 7},
                                         {12, 15},
                                         {18, 21},
                                         {19, 22},
                                         {32, 35},
                                         {0, 2, 3},
                                         {0, 2, 3},
                                         {25, 26, 28, 29},
                                         {25, 26, 28, 29}}));
    groups.push_back(section("Zero", {{26}, {0, 3}, {12, 15}, {32, 35}}));
    return groups;
}

} // namespace

bool FeltSpot::covers(int number) const {
    // The search needs the numbers in ascending order. A -1, for a wheel without a result, is
    // covered by no spot.
    return std::ranges::binary_search(numbers, number);
}

const std::vector<FeltSpot>& feltOf(int pockets) {
    static const std::vector<FeltSpot> oneZero = spotsOf(37), twoZeros = spotsOf(38);
    return pockets == 38 ? twoZeros : oneZero;
}

const std::vector<Group>& racetrack() {
    static const std::vector<Group> groups = allGroups();
    return groups;
}

bool isGroup(int spot, int pockets) {
    return spot >= std::ssize(feltOf(pockets));
}

const std::vector<int>& componentsOf(int groupSpot) {
    // With 157 spots on the felt, spot 157 is the first group and 194 is Tiers. For a felt spot
    // the unsigned difference wraps and at() throws.
    return racetrack().at(groupSpot - feltOf(37).size()).components;
}

std::vector<int> cellsOf(int spot) {
    return isGroup(spot) ? componentsOf(spot) : std::vector{spot};
}

} // namespace vesk::roulette
