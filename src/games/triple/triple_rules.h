#pragma once

#include "table/number_rules.h"

namespace vesk::triple {

enum Board { Single, Double, Triple };

/// Three digits are drawn; a bet names the last one, the last two or all three.
NumberRules rules(bool jackpot);

} // namespace vesk::triple
