#pragma once

#include "table/game_controller.h"
#include "table/wheel_spin.h"

namespace vesk {

/// What fun target and the Joker wheel share: a wheel, one pay, and their history.
class FunWheel : public JACKPOT_GAMECONTROLLER {
    Q_OBJECT
    Q_PROPERTY(QObject* wheel READ wheelObject CONSTANT)
    Q_PROPERTY(QString pay READ pay CONSTANT)

public:
    FunWheel(Setup setup, std::vector<RingMotion> rings);

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    QString pay() const;

protected:
    /// Where a draw leaves the wheel, and which cell wins.
    struct Stop {
        std::vector<int> sectors;
        int multiplier = 1;
        int spot = 0;
    };
    /// Of a line of the result list; nothing when it cannot be read.
    virtual std::optional<Stop> stopOf(const wire::ser_drresult_dtls& entry) const = 0;
    /// How many times its pay the bet has won; 0 too while the row has no result.
    virtual int timesWon(const SoldBet& bet, const Globals::history_struct& row) const = 0;

    /// Turns the wheel to the draw and lights the winning cell.
    engine::Steps PlayAnimtion(wire::Draw draw);
    void begin() override;

private:
    QObject* wheelObject() { return &wheel_; }

    WheelSpin wheel_;
};

} // namespace vesk
