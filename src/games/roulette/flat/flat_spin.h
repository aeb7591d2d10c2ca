#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk::roulette {

/// A single-zero wheel seen from above, and its ball. FlatWheel shows it. Angles are degrees clockwise;
/// at 0 the zero is at the top.
class FlatSpin : public QObject {
    Q_OBJECT
    Q_PROPERTY(double wheelAngle MEMBER wheelAngle_ NOTIFY moved)
    Q_PROPERTY(double ballAngle MEMBER ballAngle_ NOTIFY moved)
    /// From 0 in a pocket to 1 on the track.
    Q_PROPERTY(double ballLift MEMBER ballLift_ NOTIFY moved)
    Q_PROPERTY(bool ballShown MEMBER ballShown_ NOTIFY changed)
    /// The entry of the pocket under the ball; empty while it rolls and before the first result.
    Q_PROPERTY(QVariantMap landed READ landed NOTIFY changed)

public:
    /// Ends with the ball at rest in that number's pocket.
    engine::Steps roll(int number, double seconds);
    /// Stands as after that number, but without the ball.
    void rest(int number);
    void hideBall();
    /// Shows neither ball nor number.
    void clear();

    QVariantMap landed() const;

signals:
    void moved();
    void changed();

private:
    void pose(int number, double share);

    double wheelAngle_ = 0;
    double ballAngle_ = 0;
    double ballLift_ = 0;
    bool ballShown_ = false;
    bool standing_ = false;
};

} // namespace vesk::roulette
