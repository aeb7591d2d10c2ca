#pragma once

#include "games/fun/fun_wheel.h"

namespace vesk {

/// Fun target: ten numbers, a number wheel, and a jackpot wheel that multiplies the win.
class SingleJP final : public FunWheel {
    Q_OBJECT

public:
    SingleJP();

    void writeBets(wire::BetWriter& bets) const override;
    ResultEntry readResult(const wire::Draw& draw) const override;

private:
    std::optional<Stop> stopOf(const wire::ser_drresult_dtls& entry) const override;
    int timesWon(const SoldBet& bet, const Globals::history_struct& row) const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;
};

} // namespace vesk
