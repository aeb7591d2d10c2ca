#pragma once

#include "house/rules.h"

namespace vesk::house {

/// Six cards at three prices. Their winning numbers are drawn once a day, at midnight.
void addScratchCards(Games& games);

} // namespace vesk::house
