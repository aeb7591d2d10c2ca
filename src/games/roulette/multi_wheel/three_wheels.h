#pragma once

#include "games/roulette/multi_wheel/rollet_game_holder.h"
#include "table/wheel_spin.h"

namespace vesk::roulette {

/// Three wheels on a panel that comes down over the felt for the draw.
class ThreeWheels : public RolletGameHolder {
    Q_OBJECT
    Q_PROPERTY(QObject* wheels READ wheelsObject CONSTANT)
    /// From 0, out of sight, to 1.
    Q_PROPERTY(double panelDown MEMBER panelDown_ NOTIFY panelMoved)
    /// The three badges, each an entry with how far it has `grown` and `flown`, from 0 to 1.
    Q_PROPERTY(QVariantList badges MEMBER badges_ NOTIFY badgesChanged)

public:
    ThreeWheels();

signals:
    void panelMoved();
    void badgesChanged();

protected:
    Controls controls() const override;
    /// On demand the sale waits for the panel.
    void sell() override;
    engine::Steps PlayAnimtion(Numbers results) override;

private:
    QObject* wheelsObject() { return &wheels_; }

    engine::Steps movePanel(double to);
    engine::Steps GetPanelDown();
    engine::Steps flyBadge(int wheel, int number);

    WheelSpin wheels_;
    double panelDown_ = 0;
    QVariantList badges_;
    engine::Sequence panel_;
    engine::Sequence descent_;
};

} // namespace vesk::roulette
