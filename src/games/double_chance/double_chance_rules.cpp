/*
 * Describes the three boards of double chance and lays out the bet lines of its tickets. The
 * boards stand in the order of the Board enum, and a sold bet's tupple is an index into them, so
 * moving one would print bets under another board's heading. The ticket layout walks all draws in
 * one pass, because the headings already printed carry over from draw to draw.
 */
#include "games/double_chance/double_chance_rules.h"

#include <set>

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

std::vector<wire::TicketLines> ticketLines(std::span<const std::vector<Globals::SoldBet>> draws) {
    std::vector<wire::TicketLines> printed;
    std::set<int> headed;
    // The line being filled, and how many bets have gone on since the last heading that cut a line short.
    std::string line;
    int count = 0;
    for (const std::vector<Globals::SoldBet>& bets : draws) {
        // Each draw gets an entry even when it has no bets, so the result runs parallel to the
        // draws and callers may take front() or back().
        wire::TicketLines& lines = printed.emplace_back();
        for (std::size_t i = 0; i < bets.size(); ++i) {
            const Globals::SoldBet& bet = bets[i];
            if (headed.insert(bet.tupple).second) {
                if (!line.empty()) {
                    // A new heading first closes the line in progress. With four pairs and then an
                    // Open bet, the fourth pair gets a line of its own, and the count starts again
                    // under the Open heading.
                    lines.push_back(std::exchange(line, {}));
                    count = 0;
                }
                lines.push_back(rules().boards.at(bet.tupple).name + " :-   ");
            }
            const std::string piece = wire::ticketPiece(bet.series, 2, bet.nbet);
            if (count % 3 == 2) {
                // The third piece closes the line without a separator after it.
                lines.push_back(std::exchange(line, {}) + piece);
            } else {
                line += piece + " | ";
                // A draw's last line is printed with it, and goes no further.
                if (i + 1 == bets.size())
                    lines.push_back(std::exchange(line, {}));
            }
            ++count;
        }
    }
    return printed;
}

wire::TicketLines ticketLines(std::span<const Globals::SoldBet> bets) {
    const std::vector<Globals::SoldBet> draw(bets.begin(), bets.end());
    return ticketLines(std::span(&draw, 1)).front();
}

} // namespace vesk::double_chance
