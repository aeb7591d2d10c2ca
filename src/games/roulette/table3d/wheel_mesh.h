#pragma once

#include <QQmlEngine>
#include <QQuick3DGeometry>

namespace vesk::roulette {

/// The parts of the wheel, one for each material of the bowl and of the rotor.
class WheelMesh : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Part part MEMBER part_)
    Q_PROPERTY(int pockets MEMBER pockets_)

public:
    enum Part { Rim, Track, Apron, BowlBrass, Rotor, RotorBrass, Ball, Shadow };
    Q_ENUM(Part)

protected:
    void componentComplete() override;

private:
    Part part_ = Rim;
    int pockets_ = 37;
};

} // namespace vesk::roulette
