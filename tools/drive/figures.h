#pragma once

#include <functional>
#include <vector>

namespace vesk::drive {

/// How long the work takes by the wall clock.
double millisecondsOf(const std::function<void()>& work);
/// 0 when there are no values.
double percentile(std::vector<double> values, int percent);
double residentMegabytes();

} // namespace vesk::drive
