#pragma once

#include "table/number_rules.h"

namespace vesk::single_target {

/// One digit is drawn, and a bet names it.
NumberRules rules(bool jackpot, bool timed);

} // namespace vesk::single_target
