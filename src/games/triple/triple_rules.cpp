/*
 * Describes the three boards to the shared number rules, all built by one small helper from their
 * place in `Board`.
 */
#include "games/triple/triple_rules.h"

namespace vesk::triple {

NumberRules rules(bool jackpot) {
    const auto board = [](Board which, const char* name, const char* code, char replyKind,
                          const char* limitName) {
        // The enum value does three jobs: Double, which is 1, gives two digits, limit column 1 and
        // pay row 1. Reordering the enum would shift them all.
        return NumberRules::Board{.name = name,
                                  .digits = which + 1,
                                  .code = code,
                                  .replyKind = replyKind,
                                  .limitColumn = which,
                                  .payRow = which,
                                  .doubledTooHigh = std::string("You Reached UpperLimt On ") + limitName};
    };
    // The list must follow the enum's order, because the table looks boards up by that value.
    return {.boards = {board(Single, "Single", "2RR#", '3', "SingleBet"),
                       board(Double, "Double", "1r##", '2', "DoubleBet"),
                       board(Triple, "Triple", "0###", '1', "TrippleBet")},
            .paysName = "triple",
            .digits = 3,
            .jackpot = jackpot};
}

} // namespace vesk::triple
