#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace vesk::engine {

/// A seeded generator for fillers, lucky picks and the looks of a show. No result comes from it.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    void seed(std::uint32_t value) { generator_.seed(value); }
    /// From `min` up to, but not including, `max`.
    int range(int min, int max) { return std::uniform_int_distribution(min, max - 1)(generator_); }
    double real(double min = 0, double max = 1) {
        return std::uniform_real_distribution(min, max)(generator_);
    }

private:
    std::mt19937 generator_;
};

/// The generator of the bet codes' filler digits.
Random& random();

/// Lucky picks and shuffles, with a generator of their own that differs from run to run.
namespace TRandom {

Random& generator();

/// `count` distinct integers from `min` up to, but not including, `max`, in random order.
/// Throws std::out_of_range when the range does not hold that many.
std::vector<int> GenerateRandom(int count, int min, int max);

template <class Array>
void Shuffle(Array& array) {
    const int size = static_cast<int>(std::size(array));
    for (int i = 0; i < size; ++i)
        std::swap(array[i], array[generator().range(i, size)]);
}

} // namespace TRandom
} // namespace vesk::engine
