#pragma once

#include "games/cards/playing_cards.h"
#include "links/open_game.h"
#include "table/history.h"
#include "wire/queries.h"

/// How the draws of a card game enter the history and the result list, and are read from there.
namespace vesk::cards {

/// The rows' result text is the first `resultLength` characters of the first card text.
ResultEntry entryOf(const wire::Draw& draw, std::size_t resultLength, double (*winnings)(double));
/// Without winner and cards while the row awaits its draw.
Result resultOf(const Globals::history_struct& row);

using Judge = Verdict(const std::string& booked, const Result& result, const wire::PayoutScheme& scheme);
std::vector<HistorySource::Line> detailOf(const Globals::history_struct& row, Judge* judge);

} // namespace vesk::cards
