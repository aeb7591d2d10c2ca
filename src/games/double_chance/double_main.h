#pragma once

#include "table/number_game.h"

namespace vesk {

/// Double chance: two rings and a jackpot sphere, a table of pairs and a row for each of the two digits.
class DoubleMainSCript final : public NumberGame {
    Q_OBJECT
    Q_PROPERTY(bool isbetplace MEMBER isbetplace_ NOTIFY modeChanged)
    Q_PROPERTY(bool zoom MEMBER zoom_ NOTIFY modeChanged)

public:
    DoubleMainSCript();

    void press(int spot) override;
    /// Ten pairs from `first` on, `step` apart.
    Q_INVOKABLE void pressGroup(int first, int step);

    wire::TicketLines ticketLines(std::span<const SoldBet> bets) const override;
    /// A kind's heading stands once on a ticket of several draws.
    wire::TicketLines drawLines(std::span<const std::vector<SoldBet>> earlier,
                                std::span<const SoldBet> bets) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;

signals:
    void modeChanged();

private:
    Controls controls() const override;
    void takeOff(int spot) override;
    engine::Steps settle(Result result) override;

    /// "+" mode; in "-" mode a touch takes the chip off.
    bool isbetplace_ = true;
    bool zoom_ = false;
};

} // namespace vesk
