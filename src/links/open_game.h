#pragma once

#include "state/round.h"
#include "wire/sale.h"
#include "wire/ticket.h"

namespace vesk {

using Globals::SoldBet;

/// What a game makes of a draw, for the history rows and the result list.
struct ResultEntry {
    /// The rows' result text; nothing leaves theirs as it is.
    std::optional<std::string> result;
    std::vector<int> resultArray;
    /// What the result list keeps of the draw; nothing keeps it off the list.
    std::vector<wire::ser_drresult_dtls> listed;

    /// `Later` lists a draw only when it comes after the last one listed, so that the list stays in the
    /// order of the draws.
    enum class Listing { OncePerDraw, Always, InPlaceOfAll, Later };
    Listing listing = Listing::OncePerDraw;

    /// Set by games whose rows ask the result server what each ticket has won: rounds its answer.
    double (*winnings)(double) = nullptr;
};

/// All that the links know of the game on screen.
class OpenGame {
public:
    virtual ~OpenGame() = default;

    /// Writes the stakes on the board. Called once for each draw of a sale.
    virtual void writeBets(wire::BetWriter& bets) const = 0;

    /// Reads one booked line of the sale reply; nothing when it makes no sense.
    virtual std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const;
    /// The bet lines of the printed ticket.
    virtual wire::TicketLines ticketLines(std::span<const SoldBet> bets) const;
    /// The same for one draw of a ticket for several, where the `earlier` draws' bets stand before it.
    /// Most games print each draw's bets as if it were alone.
    virtual wire::TicketLines drawLines(std::span<const std::vector<SoldBet>> /*earlier*/,
                                        std::span<const SoldBet> bets) const {
        return ticketLines(bets);
    }
    /// Whether the outcome of a sale is shown in the message box.
    virtual bool announcesSale() const { return true; }
    /// The game's own words for stakes that cannot be made into a sale; nothing gives the reason.
    virtual std::optional<std::string> unsentSaleText() const { return std::nullopt; }

    /// Whether the game shows the day's stakes of its table, which the links fetch again after a sale
    /// that may have changed them.
    virtual bool keepsDayStakes() const { return false; }

    virtual void saleAccepted(const wire::SaleReply& reply) = 0;
    /// As a whole or in any line. Nothing has been booked.
    virtual void saleRefused() = 0;

    /// Whether the game is ready for results; until then the links hold them for it.
    virtual bool takesResults() const { return true; }
    virtual ResultEntry readResult(const wire::Draw& draw) const = 0;
    /// Called once rows and list hold the draw. `current` is false for a timed draw other than the one
    /// being counted down.
    virtual void resultArrived(const wire::Draw& draw, bool current) = 0;

    /// The server has opened or closed the table.
    virtual void tableChanged(bool /*open*/) {}
};

} // namespace vesk
