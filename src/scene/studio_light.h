#pragma once

#include <array>

namespace vesk::scene {

/// Red, green and blue, linear and unbounded.
using Light = std::array<double, 3>;

/// The light of a photographer's studio that reaches a point from that direction, in degrees: four soft-edged
/// lamps in a dim room. `blur` widens each lamp by that many degrees and dims it to match, as a rough surface
/// spreads what it mirrors.
Light studioLight(double azimuth, double elevation, double blur = 0);

} // namespace vesk::scene
