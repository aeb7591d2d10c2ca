/*
 * Describes the single board to the shared number rules; `readsFirstCharacter` is off only for a
 * plain game drawn on demand.
 */
#include "games/single_target/single_target_rules.h"

namespace vesk::single_target {

NumberRules rules(bool jackpot, bool timed) {
    return {.boards = {{.name = "Number", .code = "#   ", .doubledTooHigh = "Upper Limit Reached "}},
            .paysName = "single target",
            .jackpot = jackpot,
            .readsFirstCharacter = jackpot || timed};
}

} // namespace vesk::single_target
