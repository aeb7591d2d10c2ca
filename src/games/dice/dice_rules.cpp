/*
 * Builds the list of 52 three-dice bets once and answers from it which bets a throw wins and what
 * they pay. A bet's series, a family character and three dice, drives the rules: pattern() turns
 * the dice back into numbers, and wins() and codeOf() choose by the character, while limits and
 * pays go by the kind. A bet's index in spots() identifies it, so CheckWin() returns indexes and
 * the table lays out its spots in the same order. Throws arrive as text through SeparateNumbers(),
 * and wins() turns down one with an unread die before it looks at any rule.
 */
#include "games/dice/dice_rules.h"

#include "wire/text.h"

#include <algorithm>

namespace vesk::dice {
namespace {

/// The three dice in a spot's series.
Throw pattern(const Spot& spot) {
    return SeparateNumbers(std::string_view(spot.series).substr(1));
}

int countOf(const Throw& dice, int face) {
    return static_cast<int>(std::ranges::count(dice, face));
}

std::vector<Spot> layOut() {
    const std::array<std::string, 7> words{"", "One", "Two", "Three", "Four", "Five", "Six"};
    const std::array<std::string, 7> capitals{"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
    const auto digit = [](int face) { return std::to_string(face); };

    std::vector<Spot> all{{Kind::SMEO, "SMALL", "S111", "Small"},
                          {Kind::SMEO, "BIG", "B666", "Big"},
                          {Kind::SMEO, "ODD", "O111", "Odd"},
                          {Kind::SMEO, "EVEN", "E666", "Even"},
                          {Kind::AnyTrio, "123456", "A111", "Same Number on all Dices"}};
    for (int a = 1; a <= 6; ++a) {
        const std::string pair = digit(a) + "-" + digit(a), pairTitle = words[a] + "-" + words[a];
        const std::string thrice = digit(111 * a);
        all.push_back({Kind::ParTrio, pair + "-" + digit(a), "T" + thrice, pairTitle + "-" + words[a]});
        all.push_back({Kind::ParDouble, pair, "D" + thrice, pairTitle});
        all.push_back({Kind::AnyOne, capitals[a], "1" + thrice, words[a] + " On Any Dice"});
        // The second number starts above the first, so each of the 15 pairs occurs once. The 1
        // after the family character only fills the first die: 2-5 becomes 2125, and wins() looks
        // at the last two dice.
        for (int b = a + 1; b <= 6; ++b)
            all.push_back({Kind::AnyDouble, digit(a) + "-" + digit(b), "21" + digit(10 * a + b),
                           words[a] + "-" + words[b]});
    }
    for (const int lowest : {112, 113, 114, 115, 116, 126, 136, 146, 156, 166, 266, 366, 466, 566}) {
        const std::string total = digit(sumOf(SeparateNumbers(digit(lowest))));
        all.push_back({Kind::Total, total, "M" + digit(lowest), "Total-" + total});
    }
    // This settles the final indexes: ParTrio takes 0 to 5, AnyTrio 6, SMEO 7 to 10, and so on. A
    // stable sort keeps the order of insertion within a kind.
    std::ranges::stable_sort(all, {}, &Spot::kind);
    return all;
}

} // namespace

const std::vector<Spot>& spots() {
    static const std::vector<Spot> all = layOut();
    return all;
}

const Spot* spotOfSeries(std::string_view series) {
    const auto spot = std::ranges::find(spots(), series, &Spot::series);
    return spot == spots().end() ? nullptr : &*spot;
}

std::string codeOf(const Spot& spot) {
    // Each family has a block of 216 codes, one for every throw.
    constexpr std::string_view families = " TASBOED2M1";
    const auto [a, b, c] = pattern(spot);
    // The dice are read as a number in base six. B666 gives 215, and its family's place, 4, adds
    // 864, which makes 1079.
    const int value = 36 * (a - 1) + 6 * (b - 1) + (c - 1);
    return wire::zeroPadded(216 * static_cast<int>(families.find(spot.series[0])) + value, 4);
}

int limitColumn(Kind kind) {
    return std::array{5, 4, 0, 3, 2, 0, 1}.at(static_cast<std::size_t>(kind));
}

std::string kindName(Kind kind) {
    return std::array{"Trio",     "All Trio", "Small / Big / Even / Odd", "Double", "Two Dice",
                      "One Dice", "Total"}
        .at(static_cast<std::size_t>(kind));
}

// Text of fewer than three characters gives 0, 0, 0, and longer text is read by its first three.
// Another character than 1 to 6 leaves only its own die at 0: "1x6" gives 1, 0, 6.
Throw SeparateNumbers(std::string_view digits) {
    Throw dice{};
    for (std::size_t i = 0; i < dice.size() && digits.size() >= dice.size(); ++i)
        if (digits[i] >= '1' && digits[i] <= '6')
            dice[i] = digits[i] - '0';
    return dice;
}

bool isWhole(const Throw& dice) {
    return countOf(dice, 0) == 0;
}

int sumOf(const Throw& dice) {
    return dice[0] + dice[1] + dice[2];
}

bool wins(const Spot& spot, const Throw& dice) {
    if (!isWhole(dice))
        return false;
    const Throw wanted = pattern(spot);
    // A triple loses small, big, odd and even: 2, 2, 2 wins neither small nor even, but does win
    // its double and the total of 6.
    const bool triple = countOf(dice, dice[0]) == 3;
    const int sum = sumOf(dice);
    switch (spot.series[0]) {
    case 'T': return dice == wanted;
    case 'A': return triple;
    case 'S': return !triple && sum <= 10;
    case 'B': return !triple && sum >= 11;
    case 'O': return !triple && sum % 2 == 1;
    case 'E': return !triple && sum % 2 == 0;
    case 'D': return countOf(dice, wanted[0]) >= 2;
    case '2': return countOf(dice, wanted[1]) > 0 && countOf(dice, wanted[2]) > 0;
    case 'M': return sum == sumOf(wanted);
    default: return countOf(dice, wanted[0]) > 0;
    }
}

std::vector<int> CheckWin(const Throw& dice) {
    std::vector<int> winning;
    for (int spot = 0; spot < std::ssize(spots()); ++spot)
        if (wins(spots()[spot], dice))
            winning.push_back(spot);
    return winning;
}

float payOf(const Spot& spot, const wire::PayoutScheme& scheme, int matches) {
    const int total = sumOf(pattern(spot));
    switch (spot.kind) {
    case Kind::AnyOne: return scheme.pay(3 - matches);
    // From 10 and 11 outwards.
    case Kind::Total: return scheme.pay(3 + std::max(10 - total, total - 11));
    case Kind::AnyDouble: return scheme.pay(10);
    case Kind::ParDouble: return scheme.pay(11);
    // The scheme has two rows for these, of which the later counts.
    case Kind::SMEO: return scheme.pay(scheme.rows.size() > 13 ? 13 : 12);
    case Kind::AnyTrio: return scheme.pay(14);
    case Kind::ParTrio: return scheme.pay(15);
    }
    return 0;
}

float returnOf(const Spot& spot, const Throw& dice, const wire::PayoutScheme& scheme) {
    // Asking wins() first keeps a lost single number, with no matches, from reaching payOf(),
    // where it would read row 3, a total's pay.
    return wins(spot, dice) ? payOf(spot, scheme, countOf(dice, pattern(spot)[0])) : 0;
}

} // namespace vesk::dice
