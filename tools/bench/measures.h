#pragma once

#include "drive/driver.h"

/// Each measure wants a process to itself, and returns one row of a table.
namespace vesk::bench {

/// Opening, a drawn round and an undrawn one, and the memory after them.
QString measureScreen(const std::string& screen);
QString measureLargestBet();
QString measureMemoryGrowth(int visits);

} // namespace vesk::bench
