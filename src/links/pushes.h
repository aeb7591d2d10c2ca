#pragma once

#include "links/open_game.h"

/// What the game server sends on its own. Each handler returns false, having changed nothing, when
/// its data cannot be read.
namespace vesk {

inline constexpr const char* tableClosedText = "Table Closed For Bets!!\nNo More Bets!!";

/// Wins and rolling commissions.
bool auto_crwinning(wire::ByteView data);
/// A new maximum debit.
bool BalanceHandler(wire::ByteView data);
/// An amount paid in or out online.
bool RecPayHandler(wire::ByteView data);
bool debitTotalHandler(wire::ByteView data);
bool BetsStartStopHandler(wire::ByteView data);
bool BroadcastBetsStartStopHandler(wire::ByteView data, OpenGame* game);

/// Books a change of the balance on the current draw's row, or on `fresh` when the draw has none, so
/// that the history closes on the balance.
void recordBalanceChange(double change, double before, Globals::history_struct fresh);

} // namespace vesk
