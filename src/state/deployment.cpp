/*
 * Gathers the build's settings for one brand layout and names the lobby screen that goes with it.
 */
#include "state/deployment.h"

#include "deployment_settings.h"

#include <algorithm>

namespace vesk::Globals {

Deployment Deployment::built(std::optional<int> brandLayout) {
    const socketdetl socketList[] = {
        {"127.0.0.1", 9751, 9752, VESK_SUPPORT_ADDRESS, 18, 16},
        {VESK_SERVER_HOST, 9751, 9752, VESK_SUPPORT_ADDRESS, 29, 29},
        {"127.0.0.1", 9751, 9752, VESK_SUPPORT_ADDRESS, 18, 16},
        {VESK_SERVER_HOST, 9751, 9752, VESK_SUPPORT_ADDRESS, 29, 28},
    };
    // Kept within 0 to 4 because lobbyScreen() indexes its five names without a check: a layout of
    // 7 becomes 4. The server table has only four rows, so layout 4 shares the last one with
    // layout 3.
    const int layout = std::clamp(brandLayout.value_or(VESK_BRAND_LAYOUT), 0, 4);
    // The patience is not set here and keeps its default of 5000 ms.
    return {.m_gameIndex = layout,
            .server = socketList[std::min(layout, 3)],
            .printProgram = VESK_PRINT_PROGRAM,
            .passwordScramble = {VESK_PASSWORD_OFFSET, VESK_PASSWORD_REPLACEMENT},
            .loginTag = VESK_LOGIN_TAG,
            .screenKeyboard = VESK_SCREEN_KEYBOARD,
            .showTermWindow = VESK_TERMS_WINDOW,
            .frameWait = std::chrono::seconds(VESK_FRAME_WAIT),
            .saleWait = std::chrono::seconds(VESK_SALE_WAIT)};
}

std::string Deployment::lobbyScreen() const {
    constexpr const char* m_gameName[] = {"CasinoMain", "CasinoRedMain", "CasinoGreenMain", "Mobile1Main",
                                          "Mobile2Main"};
    return m_gameName[m_gameIndex];
}

} // namespace vesk::Globals
