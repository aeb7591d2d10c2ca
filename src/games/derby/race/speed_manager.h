#pragma once

#include "games/derby/horse_bet.h"

namespace vesk::derby {

/// The time that each horse takes over each stretch of the track, bent so that the drawn horses win.
/// Equal results give equal races. Times count from the moment the horses leave the gates.
class SpeedManager {
public:
    /// `setno` holds three different horses.
    explicit SpeedManager(const Places& setno);

    /// Of the horse's nose. It runs on beyond the finish.
    double distanceCovered(int horse, double time) const;
    double finishTime(int horse) const;
    /// The leader first. A horse that has finished keeps its rank.
    std::array<int, horseCount> ranking(double time) const;

private:
    std::array<int, horseCount> finishingOrder() const;

    std::array<std::array<double, 5>, horseCount> arr_{};
};

} // namespace vesk::derby
