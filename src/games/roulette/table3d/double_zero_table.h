#pragma once

#include "games/roulette/table3d/roulette_main.h"

namespace vesk::roulette {

/// The table that stands beside its wheel, with a zoom and the day's statistics.
class DoubleZeroTable : public RouletteMainScript {
    Q_OBJECT
    Q_PROPERTY(bool zoomMode MEMBER IsZoomArRoulette NOTIFY zoomChanged)
    Q_PROPERTY(bool zoomed MEMBER zoomed_ NOTIFY zoomChanged)
    Q_PROPERTY(QVariantMap statistics MEMBER statistics_ NOTIFY statisticsChanged)

public:
    DoubleZeroTable();

    /// Switches the zoom mode, in which the table can be enlarged and the camera closes in on the ball.
    Q_INVOKABLE void ZoomTableImage();
    Q_INVOKABLE void ZoomInTabelARoulette();
    Q_INVOKABLE void ZoomOutTabelARoulette();

signals:
    void zoomChanged();
    void statisticsChanged();

protected:
    Controls controls() const override;
    void rememberBet() override;
    void refreshResults() override;
    engine::Steps throwBall(BallThrow::Aim aim, engine::Random dice) override;
    engine::Steps backToTable() override;

private:
    bool IsZoomArRoulette = true;
    bool zoomed_ = false;
    /// From the close of betting until the table is cleared.
    bool chipsLocked_ = false;
    QVariantMap statistics_;
};

} // namespace vesk::roulette
