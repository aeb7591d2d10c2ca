/*
 * Makes the horse race game; the caller owns the rules.
 */
#pragma once

#include "house/rules.h"

namespace vesk::house {

std::unique_ptr<Rules> derby();

} // namespace vesk::house
