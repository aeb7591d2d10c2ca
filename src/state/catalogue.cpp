/*
 * Turns a game's type letter into the way the servers treat that type, and finds the open game's
 * entry in the shared catalogue.
 */
#include "state/catalogue.h"

namespace vesk::Globals {

TypeTraits traitsOf(char lt_type) {
    switch (lt_type) {
    case LTTYPE_ROULETTE:
    case LTTYPE_BACCARAT: return {.sendsLevel = true, .remembersLevel = true};
    case LTTYPE_ANDAR_BAHAR:
    case LTTYPE_THREEDICE: return {.sendsLevel = true};
    case LTTYPE_MATAKA: return {.sendsLevel = true, .spots = 230};
    case LTTYPE_SINGLE:
    case LTTYPE_SINGLE_JP: return {.spots = 10};
    case LTTYPE_SCRATCH: return {.instant = true, .spots = 1};
    case LTTYPE_KENO:
    case LTTYPE_DERBY: return {.hasLevels = false};
    default: return {};
    }
}

const wire::lottery& currentGame() {
    // Static, so that the reference returned stays valid after the call.
    static const wire::lottery none;
    return isGameOpen() ? catalogue.GameList.at(catalogue.CurrentGameNumber) : none;
}

} // namespace vesk::Globals
