/*
 * Supplies the defaults for games whose booked lines are plain: quantity and number make a bet,
 * and each bet makes one ticket piece.
 */
#include "links/open_game.h"

namespace vesk {

std::optional<SoldBet> OpenGame::readLine(const wire::sale_result_detail& line) const {
    return SoldBet{.nbet = line.qty, .series = line.slno};
}

wire::TicketLines OpenGame::ticketLines(std::span<const SoldBet> bets) const {
    std::vector<std::string> pieces;
    for (const SoldBet& bet : bets)
        pieces.push_back(wire::ticketPiece(bet.series, 3, bet.nbet));
    return wire::inThrees(pieces);
}

} // namespace vesk
