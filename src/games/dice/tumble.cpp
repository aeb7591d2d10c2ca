#include "games/dice/tumble.h"

#include "engine/tween.h"

#include <cmath>
#include <numbers>

namespace vesk::dice {
namespace {

const QVector3D up(0, 1, 0);

/// How far a turned die's lowest point lies below its middle.
float reachDown(const QQuaternion& rotation) {
    const QVector3D down = rotation.conjugated().rotatedVector(up);
    return (halfEdge - cornerRadius) * (std::abs(down.x()) + std::abs(down.y()) + std::abs(down.z())) +
           cornerRadius;
}

/// A fall and its bounces, each shorter and lower than the one before. `share` runs from 0 to 1.
float hop(float share) {
    constexpr float fall = 0.15F, keptSpeed = 0.6F;
    if (share < fall)
        return dropHeight * (1 - share * share / (fall * fall));
    float start = fall, speed = keptSpeed;
    for (int bounce = 0; bounce < 5; ++bounce, speed *= keptSpeed) {
        const float length = 2 * fall * speed;
        if (const float along = (share - start) / length; along < 1)
            return dropHeight * speed * speed * 4 * along * (1 - along);
        start += length;
    }
    return 0;
}

} // namespace

QVector3D normalOf(int face) {
    constexpr std::array<QVector3D, 6> normals{
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};
    return normals.at(face - 1);
}

int upperFace(const QQuaternion& rotation) {
    return std::ranges::max({1, 2, 3, 4, 5, 6}, {},
                            [&](int face) { return rotation.rotatedVector(normalOf(face)).y(); });
}

Pose tumble(int face, int variant, int lane, double time) {
    // Evenly spread numbers from 0 to 1, which give every variant and lane a manner of its own.
    const auto manner = [=](int trait) {
        return std::fmod(static_cast<float>((variant * 3 + lane + 1) * (trait * 2 + 1)) * 0.618034F, 1.0F);
    };
    const auto share = static_cast<float>(engine::fraction(time, 0, tumbleSeconds - 0.25 * lane));
    const float left = (1 - share) * (1 - share);
    const float way = variant % 2 ? 1 : -1;

    // The dice swirl a third of a turn apart, so that they never meet.
    const float swirled =
        1 - static_cast<float>(engine::ease::out(engine::fraction(time, 0, tumbleSeconds - 0.5)));
    const float bearing = 51.0F * static_cast<float>(variant) + 120.0F * static_cast<float>(lane) +
                          14 * manner(0) + way * 300 * swirled;
    const float radius = 42 + 12 * manner(1) + 15 * std::sin(std::numbers::pi_v<float> * left);
    const QVector3D outwards = QQuaternion::fromAxisAndAngle(up, bearing).rotatedVector({1, 0, 0});

    // A die that rolls along the rim turns about the line to the tray's middle.
    const QQuaternion rest =
        QQuaternion::fromAxisAndAngle(up, 360 * manner(2)) * QQuaternion::rotationTo(normalOf(face), up);
    const QQuaternion rotation =
        QQuaternion::fromAxisAndAngle(outwards, -way * (900 + 360 * manner(3)) * left) *
        QQuaternion::fromAxisAndAngle({1, 1, 0}, 420 * left * left) * rest;
    return {outwards * radius + up * (reachDown(rotation) + hop(share)), rotation};
}

} // namespace vesk::dice
