#pragma once

#include "engine/sequence.h"

#include <QQmlEngine>

namespace vesk {

/// The height of a panel that drops down and rolls back up by a fixed step in each frame of the terminal,
/// so that it takes the same frames however fast they are drawn.
class Unroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY changed)
    /// The height at which it stops growing.
    Q_PROPERTY(double fullHeight MEMBER fullHeight_ NOTIFY changed)
    Q_PROPERTY(double height READ height NOTIFY changed)
    /// From the start of the drop until it has rolled up.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool moving READ moving NOTIFY changed)

public:
    static constexpr double step = 20;
    /// It stops rolling up once it is no higher than this.
    static constexpr double rolledUp = 10;

    bool open() const { return open_; }
    void setOpen(bool open);
    double height() const { return height_; }
    bool shown() const { return shown_; }
    bool moving() const { return moving_; }

signals:
    void changed();

private:
    engine::Steps roll();

    bool open_ = false;
    double fullHeight_ = 300;
    double height_ = 0;
    bool shown_ = false;
    bool moving_ = false;
    engine::Sequence rolling_;
};

} // namespace vesk
