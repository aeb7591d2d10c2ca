/*
 * Clears the shared state, for one game or for a whole run.
 */
#include "state/globals.h"

namespace vesk::Globals {

void ClearAllGlobalsVar() {
    catalogue.CurrentGameNumber = -1;
    clock.DrawTimeArray.clear();
    pays = {};
    round = {};
    money.totalWin = 0;
    money.stakeCounts = Counts::Money;
    // Comes last, because it recomputes the balance from the round and stake unit reset above.
    setTotalBet(0);
}

void reset(Deployment chosen) {
    deployment = std::move(chosen);
    login = {};
    clock = {};
    money = {};
    catalogue = {};
    round = {};
    run = {};
    pays = {};
    keptPays = {};
    preferences = {};
}

} // namespace vesk::Globals
