#pragma once

#include "games/roulette/table3d/roulette_main.h"

namespace vesk::roulette {

/// The table with a racetrack and a side page, whose wheel has a view of its own.
///
/// A racetrack group keeps count of the chips that it has laid on the felt's spots, so that it can take
/// them back. Only the felt's spots are paid for and sold.
class SingleZeroTable : public RouletteMainScript {
    Q_OBJECT
    Q_PROPERTY(bool tierZoomed MEMBER TierZoomBoolVal NOTIFY panelsChanged)
    Q_PROPERTY(bool sidePageOpen MEMBER sidePageOpen_ NOTIFY panelsChanged)

public:
    SingleZeroTable();

    void press(int spot) override;
    void saleRefused() override;
    Q_INVOKABLE void zoomInTier();
    Q_INVOKABLE void zoomOutTier();
    Q_INVOKABLE void OpenSidePAge();
    Q_INVOKABLE void closeSidePage();

signals:
    void panelsChanged();

protected:
    Controls controls() const override;
    bool answers(Control control) const override;
    bool placeChip(int spot) override;
    Stakes takingOff(int spot, int amount) const override;
    void buildChipMenu() override;
    void rememberBet() override;
    void repeatBet() override;
    Stakes repetition() const override;
    Stakes doubling() const override;
    engine::Steps throwBall(BallThrow::Aim aim, engine::Random dice) override;
    engine::Steps backToTable() override;

private:
    void closePanels();
    Stakes withoutGroups(Stakes stakes) const;

    bool TierZoomBoolVal = false;
    bool sidePageOpen_ = false;
    bool chipMenuBuilt_ = false;
};

} // namespace vesk::roulette
