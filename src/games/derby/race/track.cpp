#include "games/derby/race/track.h"

#include <algorithm>
#include <cmath>

namespace vesk::derby::track {

Spot spotAt(double distance, double out) {
    // The far half of the oval is the near half, turned about the centre.
    const double around = std::fmod(distance + gatesAt + lap, lap);
    const bool far = around >= lap / 2;
    const double along = far ? around - lap / 2 : around;
    const double turned = std::max(0.0, along - straight) / radius;
    const double x = std::min(along, straight) - straight / 2 + (radius + out) * std::sin(turned);
    const double z = (radius + out) * std::cos(turned);
    return far ? Spot{-x, -z, turned + std::numbers::pi} : Spot{x, z, turned};
}

} // namespace vesk::derby::track
