/*
 * Keeps two separate generators, one with the fixed seed 0 and one seeded from the system's random
 * device, and draws distinct values from the second.
 */
#include "engine/random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vesk::engine {

Random& random() {
    static Random shared(0);
    return shared;
}

Random& TRandom::generator() {
    static Random shared(std::random_device{}());
    return shared;
}

std::vector<int> TRandom::GenerateRandom(int count, int min, int max) {
    using std::to_string;
    if (count < 0 || min >= max || count > max - min)
        throw std::out_of_range("Range " + to_string(min) + " to " + to_string(max) + " (" +
                                to_string(max - min) + " values), or count " + to_string(count) +
                                " is illegal");

    // Floyd's sampling: one draw for each value, however full the range gets.
    std::vector<int> values;
    for (int top = max - count; top < max; ++top) {
        const int value = generator().range(min, top + 1);
        // For 3 values from 0 up to 5, top runs 2, 3, 4. If 1 is drawn at top 2 and again at top
        // 3, 3 is stored instead, which no earlier draw could reach.
        values.push_back(std::ranges::count(values, value) ? top : value);
    }
    Shuffle(values);
    return values;
}

} // namespace vesk::engine
