#include "games/derby/race/programme.h"

#include "games/derby/race/track.h"

#include <algorithm>

namespace vesk::derby {
namespace {

constexpr double slowMotion = 0.1;
constexpr double freeze = 2;
/// How much of the race the replay shows before the first crossing, and how long it goes on once the last
/// horse is past the line, in race time.
constexpr double runUp = 0.4;
constexpr double runOut = 0.5;
constexpr double rounding = 1e-6;

} // namespace

Programme::Programme(const Places& winners) : speeds_(winners) {
    const auto order = speeds_.ranking(1000);
    lastCrossing_ = speeds_.finishTime(order.back());
    replayAt_ = offAt + lastCrossing_;
    for (std::size_t place = 0; place < crossings_.size(); ++place)
        crossings_[place] = speeds_.finishTime(order[place]);
}

/// The replay shows the whole stretch that was recorded, up to the moment the last horse crossed.
double Programme::length() const {
    return replayAt_ + (runUp + lastCrossing_ - crossings_.front() + runOut) / slowMotion + 3 * freeze;
}

Programme::Moment Programme::at(double seconds) const {
    Moment now{.time = seconds - offAt, .replay = seconds >= replayAt_};
    if (now.replay) {
        now.time = crossings_.front() - runUp + (seconds - replayAt_) * slowMotion;
        for (const double crossing : crossings_) {
            if (now.time <= crossing)
                break;
            now.frozen = now.time < crossing + freeze * slowMotion;
            now.time = std::max(crossing, now.time - freeze * slowMotion);
        }
    }

    now.ranking = speeds_.ranking(now.time);
    for (const int horse : now.ranking) {
        now.distances[horse] = speeds_.distanceCovered(horse, now.time);
        if (now.placed.size() < 3 && now.distances[horse] >= track::finish - rounding)
            now.placed.push_back(horse);
    }
    return now;
}

double Programme::Moment::lead() const {
    return std::ranges::max(distances);
}

} // namespace vesk::derby
