/*
 * Makes the two games; the caller owns each returned object.
 */
#pragma once

#include "house/rules.h"

namespace vesk::house {

std::unique_ptr<Rules> threeDice();
std::unique_ptr<Rules> matka();

} // namespace vesk::house
