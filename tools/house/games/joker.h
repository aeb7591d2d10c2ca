/*
 * Appends the joker game to the list that the caller passes.
 */
#pragma once

#include "house/rules.h"

namespace vesk::house {

void addJoker(Games& games);

} // namespace vesk::house
