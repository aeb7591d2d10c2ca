#pragma once

#include "app/games.h"

namespace vesk::test {

/// The name of every game button of the lobby.
inline std::vector<std::string> allGameButtons() {
    std::vector<std::string> buttons;
    for (const GameRow& row : gameTable())
        for (const std::string& button : {row.entry.timerButton, row.entry.spinButton, row.entry.tableButton})
            if (!button.empty())
                buttons.push_back(button);
    return buttons;
}

/// One button of each game: its on-demand draws where it has them, as they are quickest.
inline std::vector<std::string> oneButtonPerGame() {
    std::vector<std::string> buttons;
    for (const GameRow& row : gameTable())
        for (const std::string& button : {row.entry.spinButton, row.entry.tableButton, row.entry.timerButton})
            if (!button.empty()) {
                buttons.push_back(button);
                break;
            }
    return buttons;
}

/// A setting by which `check --long` makes a test more thorough.
inline int fromEnvironment(const char* name, int usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

} // namespace vesk::test
