#pragma once

#include <QQmlEngine>
#include <QSizeF>

namespace vesk::roulette {

/// {number, color}: how the views show a number.
QVariantMap entryOf(int number);

/// The felt, the racetrack and the wheel, for the views.
class FeltLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF size READ size CONSTANT)

public:
    /// In number cells.
    QSizeF size() const;
    /// Each {spot, label, numbers, area}; a straight bet also has its number's entry.
    Q_INVOKABLE QVariantList spots(int pockets) const;
    /// Each {spot, label, numbers}; a neighbour group also has its middle number's entry.
    Q_INVOKABLE QVariantList groups() const;
    Q_INVOKABLE QVariantMap entry(int number) const { return entryOf(number); }
    /// The entries of a single-zero wheel, clockwise from 0.
    Q_INVOKABLE QVariantList pockets() const;
};

} // namespace vesk::roulette
