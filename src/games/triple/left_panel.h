#pragma once

#include "engine/sequence.h"

#include <QObject>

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

    /// A board's toggle: opens it, or closes it when it is open.
    Q_INVOKABLE void ButtonClick(int board);
    /// While held, all boards go home and stay there.
    void holdShut(bool held);

    bool switchable() const { return !held_ && !sliding_; }

signals:
    void moved();

private:
    engine::Steps slideTo(int board);

    int openBoard_ = 0;
    QList<double> positions_{1, 1, 1};
    bool held_ = false;
    bool sliding_ = false;
    engine::Sequence slide_;
};

} // namespace vesk
