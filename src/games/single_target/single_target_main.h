#pragma once

#include "table/number_game.h"

namespace vesk {

/// Single target: one wheel and ten digits.
class STMainScript : public NumberGame {
    Q_OBJECT

public:
    STMainScript() : STMainScript(false) {}

    /// Unlike the other games' clear, undo takes it back.
    void ClearBets() override { clearOneBoard(0); }

    wire::TicketLines ticketLines(std::span<const SoldBet> bets) const override;
    /// The row keeps points, and the window prices them.

signals:
    /// For the result pop-up.
    void resultShown(int digit);

protected:
    explicit STMainScript(bool jackpot);

    /// A Play refused for a stake outside its limits locks the board, its stakes and total as they lie,
    /// until the draw has been shown. A draw on demand never comes without a sale, so that board stays open.
    bool stakesAreValid() override;
    engine::Steps settle(Result result) override;
    /// The wheel has stopped on a round with stakes; `win` is what the server has credited.
    virtual void announce(int digit, bool hit, double win);
};

/// The same with a multiplier, and with buttons for all odd and all even digits.
class SingleJPMainScript final : public STMainScript {
    Q_OBJECT

public:
    SingleJPMainScript() : STMainScript(true) {}

    /// Each digit is placed or refused on its own; undo takes the whole press back.
    void PlaceBetOddOrEven(bool odd);
    Q_INVOKABLE void Odd() { PlaceBetOddOrEven(true); }
    Q_INVOKABLE void Even() { PlaceBetOddOrEven(false); }

private:
    void announce(int digit, bool hit, double win) override;
};

} // namespace vesk
