#include "games/double_chance/double_chance_rules.h"

namespace vesk::double_chance {

NumberRules rules() {
    // The servers list the limits as pair, second, first, and the pays as second, first, pair.
    return {.boards = {{.name = "Pair",
                        .digits = 2,
                        .code = "0## ",
                        .replyKind = '1',
                        .limitColumn = 0,
                        .payRow = 2,
                        .doubledTooHigh = "You Reached UpperLimt On DoubleBet"},
                       {.name = "Open",
                        .divisor = 10,
                        .code = "1#r ",
                        .replyKind = '2',
                        .limitColumn = 2,
                        .payRow = 1,
                        .doubledTooHigh = "You Reached UpperLimt On UpperSingleBet",
                        .detailPrefix = "OPEN "},
                       {.name = "Close",
                        .code = "2r# ",
                        .replyKind = '3',
                        .limitColumn = 1,
                        .payRow = 0,
                        .doubledTooHigh = "You Reached UpperLimt On LowerSingleBet",
                        .detailPrefix = "CLOSE "}},
            .paysName = "double chance",
            .digits = 2,
            .jackpot = true};
}

wire::TicketLines ticketLines(std::span<const Globals::SoldBet> bets) {
    // A kind's section begins with its first bet, in the order of the reply.
    std::vector<int> order;
    std::array<std::vector<std::string>, 3> pieces;
    for (const Globals::SoldBet& bet : bets) {
        if (pieces.at(bet.tupple).empty())
            order.push_back(bet.tupple);
        pieces[bet.tupple].push_back(wire::ticketPiece(bet.series, 2, bet.nbet));
    }

    wire::TicketLines lines;
    for (const int board : order) {
        lines.push_back(rules().boards[board].name + " :-   ");
        std::ranges::move(wire::inThrees(pieces[board]), std::back_inserter(lines));
    }
    return lines;
}

} // namespace vesk::double_chance
