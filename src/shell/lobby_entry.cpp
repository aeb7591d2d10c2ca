/*
 * Matches a game to a screen by its type and, unless totalno is 0, its count of numbers, then
 * names the button for its draw type.
 */
#include "shell/lobby_entry.h"

#include "state/catalogue.h"

namespace vesk {

std::string LobbyEntry::buttonFor(const wire::lottery& game, const wire::game_menu_item& item) const {
    if (game.lt_type != lt_type || (totalno != 0 && totalno != item.totalno))
        return {};
    switch (game.dr_type) {
    case Globals::DRTYPE_TIMER: return timerButton;
    case Globals::DRTYPE_SPIN: return spinButton;
    case Globals::DRTYPE_TABLE: return tableButton;
    default: return {};
    }
}

} // namespace vesk
