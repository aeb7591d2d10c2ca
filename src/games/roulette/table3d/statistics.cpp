/*
 * Tallies a run of roulette results into percentage shares and lists of the most and least drawn
 * numbers. The shares come straight from the results, while both lists come from one count per
 * pocket, sorted in opposite directions.
 */
#include "games/roulette/table3d/statistics.h"

#include "engine/random.h"
#include "games/roulette/wheel.h"
#include "state/money.h"

#include <algorithm>
#include <numeric>

namespace vesk::roulette {
namespace {

std::string shareOf(std::span<const int> results, bool (*counts)(int)) {
    if (results.empty())
        return "0%";
    // A zero joins none of the four groups but still counts in the total: after 0, 1 and 2, red is
    // one result in three, and so is black.
    const auto count =
        std::ranges::count_if(results, [=](int number) { return !isZero(number) && counts(number); });
    return Globals::ConvertToDisplayMoney(100.0 * static_cast<double>(count) /
                                          static_cast<double>(results.size())) +
           "%";
}

int fillIn(int seed) {
    return engine::Random(static_cast<std::uint32_t>(seed)).range(0, 36);
}

} // namespace

Statistics statisticsOf(std::span<const int> results, int pockets) {
    Statistics statistics{.red = shareOf(results, [](int number) { return isRed(number); }),
                          .black = shareOf(results, [](int number) { return !isRed(number); }),
                          .odd = shareOf(results, [](int number) { return number % 2 == 1; }),
                          .even = shareOf(results, [](int number) { return number % 2 == 0; })};

    std::vector<int> numbersCount(pockets);
    // A result outside 0 to pockets - 1 makes at() throw instead of writing past the counts.
    for (const int number : results)
        ++numbersCount.at(number);
    std::vector<int> hot(pockets);
    // Filling from the back gives 36, 35 and so on down to 0 for 37 pockets. The stable sorts
    // below keep that order among equal counts, which puts the higher number first.
    std::iota(hot.rbegin(), hot.rend(), 0);
    std::vector<int> cold = hot;
    const auto countOf = [&](int number) { return numbersCount[number]; };
    std::ranges::stable_sort(hot, std::greater(), countOf);
    std::ranges::stable_sort(cold, std::less(), countOf);

    for (int i = 0; i < std::ssize(statistics.hotNumbers); ++i) {
        statistics.hotNumbers[i] = i > std::ssize(results) ? fillIn(-25 * (i + 1)) : hot[i];
        statistics.coldNumbers[i] = i >= std::ssize(results) ? fillIn(25 * (i + 1)) : cold[i];
    }
    return statistics;
}

} // namespace vesk::roulette
