#pragma once

#include "state/round.h"

#include <QVariant>

/// What both Andar Bahar screens show of pays, draws and tickets.
namespace vesk::andar_bahar {

/// "1 : 0.9" for each kind of bet, and last for a side that wins on its first card.
QStringList oddsTexts();
/// {winner, card}
QVariant stripEntryOf(const wire::Draw& draw);
/// The ticket holds a side that won on its first card.
bool wonOnFirstCard(const Globals::history_struct& row);

} // namespace vesk::andar_bahar
