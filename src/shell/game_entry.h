#pragma once

#include "links/trdb.h"

namespace vesk {

/// Makes the game at `position` of the game list the open one, and fetches what its screen starts from.
/// A query that fails does not keep the player out.
void LevelValuesInitFunc(TRDB& trdb, int position, const wire::game_menu_item& item);

/// Tells the player when a query since `unansweredBefore` went without a reply, and what follows.
void tellIfUnanswered(const TRDB& trdb, int unansweredBefore, const std::string& consequence);

} // namespace vesk
