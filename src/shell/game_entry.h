#pragma once

#include "links/trdb.h"

namespace vesk {

/// Makes the game at `position` of the game list the open one, and fetches what its screen starts from
/// in the frames that follow, so that the terminal keeps drawing while the replies come in. A query that
/// fails does not keep the player out.
engine::Steps LevelValuesInitFunc(TRDB& trdb, int position, wire::game_menu_item item);

/// Tells the player when a query since `unansweredBefore` went without a reply, and what follows.
void tellIfUnanswered(const TRDB& trdb, int unansweredBefore, const std::string& consequence);

} // namespace vesk
