#include "games/derby/race/speed_manager.h"

#include "games/derby/race/track.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vesk::derby {
namespace {

constexpr std::array duru_min{13.0, 8.0, 14.0, 7.0, 12.0};
/// By how much the drawn horses beat the three best times.
constexpr std::array margins{0.09, 0.07, 0.04};

/// The share of the first stretch that lies behind a horse which began it standing.
double fromStanding(double share) {
    constexpr double lag = 0.07;
    const auto covered = [](double time) { return time - lag * (1 - std::exp(-time / lag)); };
    return covered(share) / covered(1);
}

} // namespace

SpeedManager::SpeedManager(const Places& setno) {
    engine::Random random(1);
    for (auto& times : arr_)
        std::ranges::transform(duru_min, times.begin(),
                               [&](double least) { return random.real(least, least + 0.5); });

    // The three best times go to horses that were not drawn, which set the pace and fade at the end.
    Places maxIndex;
    std::copy_n(finishingOrder().begin(), 3, maxIndex.begin());
    for (int& fast : maxIndex) {
        if (std::ranges::count(setno, fast) == 0)
            continue;
        int other = fast;
        while (std::ranges::count(setno, other) > 0 || std::ranges::count(maxIndex, other) > 0)
            other = random.range(0, 9);
        std::swap(arr_[fast], arr_[other]);
        fast = other;
    }

    for (std::size_t place = 0; place < setno.size(); ++place) {
        const double diff = finishTime(maxIndex[place]) - finishTime(setno[place]);
        arr_[maxIndex[place]].back() -= diff;
        arr_[setno[place]].back() += diff - margins[place];
    }
}

double SpeedManager::distanceCovered(int horse, double time) const {
    const auto& times = arr_[horse];
    double behind = 0;
    std::size_t stretch = 0;
    for (; stretch + 1 < times.size() && time > times[stretch]; ++stretch) {
        time -= times[stretch];
        behind += track::trackDistance[stretch];
    }
    const double share = std::max(0.0, time) / times[stretch];
    return behind + track::trackDistance[stretch] * (stretch == 0 ? fromStanding(share) : share);
}

double SpeedManager::finishTime(int horse) const {
    return std::accumulate(arr_[horse].begin(), arr_[horse].end(), 0.0);
}

std::array<int, horseCount> SpeedManager::finishingOrder() const {
    return ranking(1000);
}

std::array<int, horseCount> SpeedManager::ranking(double time) const {
    std::array<int, horseCount> horses;
    std::iota(horses.begin(), horses.end(), 0);
    std::ranges::stable_sort(horses, {}, [&](int horse) {
        return std::pair(std::min(finishTime(horse), time), -distanceCovered(horse, time));
    });
    return horses;
}

} // namespace vesk::derby
