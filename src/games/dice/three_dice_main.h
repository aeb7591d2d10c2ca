#pragma once

#include "games/dice/dice_animation.h"
#include "table/chip_table.h"

namespace vesk {

/// Three dice are thrown, and 52 spots bet on their faces and their sum.
class ThreeDiceMainScript : public ChipTable {
    Q_OBJECT
    Q_PROPERTY(QObject* dice READ diceObject CONSTANT)

public:
    ThreeDiceMainScript();

    /// "1 : 180" for the spot of that name; a single number's depends on how many dice show it.
    Q_INVOKABLE QString odds(const QString& name, int matches = 1) const;

    ResultEntry readResult(const wire::Draw& draw) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;

protected:
    void begin() override;
    bool stakesAreValid() override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;

private:
    QObject* diceObject() { return &dice_; }

    DiceAnimationScript dice_;
};

} // namespace vesk
