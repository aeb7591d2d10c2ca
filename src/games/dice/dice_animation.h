#pragma once

#include "engine/sequence.h"
#include "games/dice/dice_rules.h"
#include "games/dice/tumble.h"

#include <QObject>
#include <QVariant>

namespace vesk {

/// The three dice in their tray: they are picked up, dropped, and tumble onto the drawn faces.
class DiceAnimationScript : public QObject {
    Q_OBJECT
    /// {position, rotation, opacity, blank} of each die.
    Q_PROPERTY(QVariantList poses READ poses NOTIFY moved)
    Q_PROPERTY(QString text READ text NOTIFY moved)

public:
    DiceAnimationScript() { place({1, 2, 3}); }

    /// Lays the dice down without a throw.
    void place(const dice::Throw& faces);
    engine::Steps roll(dice::Throw faces);

    QVariantList poses() const;
    /// The upper faces, with "-" for a blank die; empty while they move.
    QString text() const;

signals:
    void moved();

private:
    void tumbleTo(double time);

    dice::Throw faces_{};
    std::array<dice::Pose, 3> poses_;
    std::array<int, 3> lanes_{0, 1, 2};
    int variant_ = 0;
    float lift_ = 0;
    bool rolling_ = false;
};

} // namespace vesk
