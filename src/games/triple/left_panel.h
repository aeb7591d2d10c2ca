#pragma once

#include "engine/sequence.h"

#include <QObject>

#include <optional>

namespace vesk {

/// Slides the three boards in and out. They lie on one another, the single board on top, so opening
/// one brings those beneath it along and sends those above it home.
class LeftPanelScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(int openBoard MEMBER openBoard_ NOTIFY moved)
    /// For each board, from 0 at home to 1 fully out.
    Q_PROPERTY(QList<double> positions MEMBER positions_ NOTIFY moved)
    Q_PROPERTY(bool switchable READ switchable NOTIFY moved)

public:
    static constexpr int none = -1;

    /// The pointer has gone down on a toggle. A slide that its click then starts is timed from here, so
    /// a long press lets the board arrive at once.
    Q_INVOKABLE void pointerDown();
    /// A board's toggle: opens it, or closes it when it is open.
    Q_INVOKABLE void ButtonClick(int board);
    /// While held, all boards go home and stay there.
    void holdShut(bool held);

    /// The toggles take presses whenever the boards rest, also while they are held shut.
    bool switchable() const { return !sliding_; }

signals:
    void moved();

private:
    /// The slide began at `startedAt`, in frame time.
    engine::Steps slideTo(int board, double startedAt);

    int openBoard_ = 0;
    QList<double> positions_{1, 1, 1};
    bool held_ = false;
    bool sliding_ = false;
    std::optional<double> pressedAt_;
    engine::Sequence slide_;
};

} // namespace vesk
