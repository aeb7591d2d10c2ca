#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <array>

/// How a die falls into the tray. The floor is y = 0, and lengths are those of the scene.
namespace vesk::dice {

inline constexpr float halfEdge = 19;
inline constexpr float cornerRadius = 5.5;
inline constexpr float trayRadius = 100;

inline constexpr int throwVariants = 7;
inline constexpr double tumbleSeconds = 2.8;
/// The height from which the dice are dropped.
inline constexpr float dropHeight = 190;

struct Pose {
    QVector3D position;
    QQuaternion rotation;
};

/// Where a face looks on a die that is not turned. Opposite faces add up to seven.
QVector3D normalOf(int face);
int upperFace(const QQuaternion& rotation);

/// The die in lane 0, 1 or 2 of a throw, so long after the drop. It comes to rest with `face` up.
Pose tumble(int face, int variant, int lane, double time);

} // namespace vesk::dice
