#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk {

/// The three reels. Each is a strip of digits that rises into place, and they stop from left to right.
class Resultimage : public QObject {
    Q_OBJECT
    /// How far along its strip each reel stands. The cell at a whole number shows that number's last digit.
    Q_PROPERTY(QList<double> positions MEMBER positions_ NOTIFY moved)
    /// The reels show dashes for want of a result.
    Q_PROPERTY(bool blank MEMBER blank_ NOTIFY moved)
    Q_PROPERTY(QString text READ text NOTIFY moved)
    Q_PROPERTY(QString akda READ akda NOTIFY moved)

public:
    /// Without a spin. `panna` is three digits, or empty.
    void place(const std::string& panna);
    engine::Steps TweenPLAY(std::string panna);

    /// The digits on the line; empty while they move.
    QString text() const;
    QString akda() const;

signals:
    void moved();

private:
    QList<double> positions_{0, 0, 0};
    bool blank_ = true;
    bool spinning_ = false;
};

} // namespace vesk
