#pragma once

#include "links/open_game.h"
#include "links/trdb.h"

namespace vesk {

/// Enters a draw of the open game into the result list and the history, then tells the game. Draws
/// of other games are dropped. False when the data cannot be read.
bool BroadcastResultHandler(wire::ByteView data, OpenGame& game, TRDB& results);

} // namespace vesk
