#pragma once

#include "shell/lobby_entry.h"
#include "table/game_screen.h"

namespace vesk {

struct GameRow {
    LobbyEntry entry;
    /// Below the folder of the QML modules.
    const char* view;
    std::unique_ptr<GameScreen> (*make)();
};

/// Every game screen, in the order of the lobby's tiles.
std::vector<GameRow> gameTable();

/// A screen that plays no game of the servers, and so needs no login.
struct OfflineRow {
    const char* screen;
    const char* view;
    std::unique_ptr<QObject> (*make)(std::function<void()> exit);
};

std::vector<OfflineRow> offlineTable();

} // namespace vesk
