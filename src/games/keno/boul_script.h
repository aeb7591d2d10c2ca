#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk {

/// The turning bowl, and the balls that fall from it into the tray one after another.
class BoulScript : public QObject {
    Q_OBJECT
    /// The numbers in the order of their fall. They lie in the tray until the next draw.
    Q_PROPERTY(QList<int> balls MEMBER balls_ NOTIFY ballsChanged)
    /// The numbers that are marked on the board.
    Q_PROPERTY(QList<int> marked MEMBER marked_ NOTIFY markedChanged)
    /// How many balls lie in the tray; the fraction is how far the next one has come.
    Q_PROPERTY(double fallen MEMBER fallen_ NOTIFY fallenChanged)
    /// The paddles' angle, in degrees.
    Q_PROPERTY(double turn MEMBER turn_ NOTIFY moved)
    /// From 0, where the balls lie in a heap, to 1, where they fly.
    Q_PROPERTY(double stir MEMBER stir_ NOTIFY moved)

public:
    engine::Steps StartAnimation(std::vector<int> numbers);
    void clearMarks();

signals:
    void ballsChanged();
    void markedChanged();
    void fallenChanged();
    void moved();

private:
    QList<int> balls_;
    QList<int> marked_;
    double fallen_ = 0;
    double turn_ = 0;
    double stir_ = 0;
};

} // namespace vesk
