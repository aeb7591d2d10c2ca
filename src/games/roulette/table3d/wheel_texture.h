#pragma once

#include <QQmlEngine>
#include <QQuick3DTextureData>

namespace vesk::roulette {

/// The painted surfaces of the wheel.
class WheelTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Surface surface MEMBER surface_)
    Q_PROPERTY(int pockets MEMBER pockets_)

public:
    enum Surface {
        /// Joins up with itself along the grain.
        Wood,
        /// Numbers, pockets and cone, seen from above.
        Rotor,
        Shadow,
    };
    Q_ENUM(Surface)

protected:
    void componentComplete() override;

private:
    Surface surface_ = Wood;
    int pockets_ = 37;
};

} // namespace vesk::roulette
