#pragma once

#include "games/roulette/flat/flat_spin.h"
#include "games/roulette/multi_wheel/rollet_game_holder.h"

#include <array>

namespace vesk::roulette {

/// Eight small wheels above the felt, each with its own ball.
class EightWheels : public RolletGameHolder {
    Q_OBJECT

public:
    EightWheels();

    Q_INVOKABLE QObject* wheel(int index) { return &wheels_.at(index); }

protected:
    engine::Steps PlayAnimtion(Numbers results) override;

private:
    void BallTooff();

    std::array<FlatSpin, 8> wheels_;
    std::array<engine::Sequence, 8> rolls_;
};

} // namespace vesk::roulette
