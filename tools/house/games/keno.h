#pragma once

#include "house/rules.h"

namespace vesk::house {

/// Keno, with tickets at this price.
std::unique_ptr<Rules> keno(double price = 1);

} // namespace vesk::house
