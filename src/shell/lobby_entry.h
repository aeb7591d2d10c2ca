#pragma once

#include "wire/queries.h"

namespace vesk {

/// A game screen as the lobby offers it.
struct LobbyEntry {
    std::string screen;
    std::string title;
    /// The picture of its tile: "Keno" is KenoArt.qml.
    std::string art;
    char lt_type = 0;
    /// Its buttons' names by draw type. Without a name it does not serve that type.
    std::string timerButton;
    std::string spinButton;
    std::string tableButton;
    /// The count of numbers that a game must have; 0 for any.
    int totalno = 0;

    /// The button that leads to this screen for a game, or none.
    std::string buttonFor(const wire::lottery& game, const wire::game_menu_item& item) const;
};

} // namespace vesk
