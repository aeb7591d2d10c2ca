#pragma once

#include <QQmlEngine>
#include <QQuick3DGeometry>

namespace vesk {

/// The shapes of the dice and their tray.
class DiceGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shape shape MEMBER shape_ WRITE setShape)

public:
    enum Shape { Body, Pips, Shadow, Felt, Rim, Brass };
    Q_ENUM(Shape)

    void setShape(Shape shape);

private:
    Shape shape_ = Body;
};

} // namespace vesk
