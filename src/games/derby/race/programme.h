#pragma once

#include "games/derby/race/speed_manager.h"

#include <vector>

namespace vesk::derby {

/// The race and its replay, as a function of the seconds since the show began.
class Programme {
public:
    static constexpr double gateSoundAt = 2.7;
    static constexpr double gatesOpenAt = 3.2;
    static constexpr double offAt = 3.3;
    static constexpr double boardAt = 3.5;

    struct Moment {
        /// Since the horses left the gates; below 0 while they wait. The replay turns it back.
        double time = 0;
        bool replay = false;
        bool frozen = false;
        std::array<double, horseCount> distances{};
        std::array<int, horseCount> ranking{};
        /// The first three across the line, as far as they have come.
        std::vector<int> placed;

        double lead() const;
    };

    explicit Programme(const Places& winners);

    Moment at(double seconds) const;
    double replayAt() const { return replayAt_; }
    double length() const;

private:
    SpeedManager speeds_;
    double replayAt_;
    /// When the first three cross the line.
    std::array<double, 3> crossings_;
    double lastCrossing_;
};

} // namespace vesk::derby
