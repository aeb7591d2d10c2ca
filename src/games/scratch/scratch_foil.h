#pragma once

#include "games/scratch/scratch.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace vesk {

/// Draws what is left of a card's cover, as printed silver.
class ScratchFoil : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* card READ card WRITE setCard NOTIFY cardChanged)

public:
    void paint(QPainter* painter) override;

    QObject* card() const { return card_; }
    void setCard(QObject* card);

signals:
    void cardChanged();

private:
    QPointer<Scratch> card_;
    QImage foil_;
};

} // namespace vesk
