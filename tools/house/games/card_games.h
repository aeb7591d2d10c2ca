#pragma once

#include "house/rules.h"

namespace vesk::house {

/// Andar Bahar and Baccarat.
void addCardGames(Games& games);

} // namespace vesk::house
