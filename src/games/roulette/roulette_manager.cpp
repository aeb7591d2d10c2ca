/*
 * Builds the table of stakeable number sets once, on first use, and translates between a set, its
 * position there and its printed name. The position is the bet index, so the order in which
 * allBets() appends is itself the data: a row added, dropped or moved shifts the later indices
 * away from the header's constants and from the names in betName().
 */
#include "games/roulette/roulette_manager.h"

#include "games/roulette/wheel.h"

#include <algorithm>
#include <array>

namespace vesk::roulette {
namespace {

template <class Test>
Numbers numbersWhere(Test belongs) {
    Numbers numbers;
    for (int n = 1; n <= 36; ++n)
        if (belongs(n))
            numbers.push_back(n);
    return numbers;
}

std::vector<Numbers> allBets() {
    std::vector<Numbers> bets;
    const auto add = [&](std::initializer_list<Numbers> more) { bets.insert(bets.end(), more); };

    // Singles take 0 to 37, splits 38 to 100, threes 101 to 116, fours 117 to 139, the five 140
    // and the sixes 141 to 151, which puts the first dozen at 152.
    for (int n = 0; n <= doubleZero; ++n)
        add({{n}});

    add({{0, 1}, {0, 2}, {0, 3}});
    for (int n = 1; n <= 35; ++n) {
        // Multiples of 3 end a row of the felt: 3 and 4 are not neighbours, while 3 and 6 are, by
        // the next test.
        if (n % 3 != 0)
            add({{n, n + 1}});
        if (n + 3 <= 36)
            add({{n, n + 3}});
    }
    add({{0, doubleZero}, {2, doubleZero}, {3, doubleZero}});

    add({{0, 1, 2}, {0, 2, 3}});
    for (int n = 1; n <= 34; n += 3)
        add({{n, n + 1, n + 2}});
    add({{0, 2, doubleZero}, {2, 3, doubleZero}});

    add({{0, 1, 2, 3}});
    for (int n = 1; n <= 32; ++n)
        if (n % 3 != 0)
            add({{n, n + 1, n + 3, n + 4}});

    add({{0, 1, 2, 3, doubleZero}});
    for (int n = 1; n <= 31; n += 3)
        add({{n, n + 1, n + 2, n + 3, n + 4, n + 5}});

    for (int dozen = 0; dozen < 3; ++dozen)
        add({numbersWhere([=](int n) { return (n - 1) / 12 == dozen; })});
    for (int column = 0; column < 3; ++column)
        add({numbersWhere([=](int n) { return (n - 1) % 3 == column; })});
    add({{1, 5, 9, 12, 14, 16, 19, 23, 27, 30, 32, 34}});

    add({numbersWhere([](int n) { return n <= 18; }), numbersWhere([](int n) { return n > 18; }),
         numbersWhere(isRed), numbersWhere([](int n) { return !isRed(n); }),
         numbersWhere([](int n) { return n % 2 == 1; }), numbersWhere([](int n) { return n % 2 == 0; })});
    return bets;
}

} // namespace

const std::vector<Numbers>& RouletteManager::bets() {
    static const std::vector<Numbers> table = allBets();
    return table;
}

int RouletteManager::roulette_index(Numbers numbers) {
    // The table's sets are ascending and compared whole, so {20, 17} is found as {17, 20}, but a
    // repeated number matches nothing.
    std::ranges::sort(numbers);
    const auto found = std::ranges::find(bets(), numbers);
    return found == bets().end() ? -1 : static_cast<int>(found - bets().begin());
}

std::string betName(const Numbers& numbers) {
    if (numbers.size() >= 7) {
        // Same order as the table from firstDozen on: the set 1, 4, 7 to 34 has index 155 and so
        // takes names[3], "3RD ROW". Inner bets have at most six numbers, so the offset cannot be
        // negative here.
        constexpr std::array names{"1ST 12",  "2ND 12",   "3RD 12", "3RD ROW", "2ND ROW", "1ST ROW", "SNAKE",
                                   "1 TO 18", "19 TO 36", "RED",    "BLACK",   "ODD",     "EVEN"};
        const int index = RouletteManager::roulette_index(numbers);
        return index < 0 ? "" : names.at(index - RouletteManager::firstDozen);
    }
    std::string name;
    // Smaller sets are joined in the order given, without a check that they are bets.
    for (const int number : numbers)
        name += (name.empty() ? "" : "-") + numberName(number);
    return name;
}

} // namespace vesk::roulette
