/*
 * Poses the field of horses for the current moment of the race. Each Race::moved only requests a
 * polish, and updatePolish() then rebuilds both meshes from nothing, since appendTo() just adds to
 * them.
 */
#include "games/derby/scene/runners.h"

#include "engine/tween.h"
#include "games/derby/race/track.h"

#include <QtMath>

namespace vesk {

using namespace derby;

void Runners::componentComplete() {
    QQuickItem::componentComplete();
    for (int horse = 0; horse < horseCount; ++horse)
        horses_.emplace_back(horse);
    connect(qobject_cast<Race*>(race_), &Race::moved, this, &QQuickItem::polish);
    polish();
}

void Runners::updatePolish() {
    const Programme::Moment& now = qobject_cast<Race*>(race_)->now();
    const double effort = engine::ease::out(engine::fraction(now.time, 0, 0.6));
    field_.vertices.clear();
    field_.indices.clear();
    wireField_.vertices.clear();
    wireField_.indices.clear();
    for (int horse = 0; horse < horseCount; ++horse) {
        // The rate may switch at time 0 without a jump, because the product is 0 there at either
        // rate. The 0.37 keeps the horses out of step.
        const double stridesPerSecond = now.time < 0 ? 0.4 : 1.9 * (1.2 - 0.02 * horse);
        const Pose pose = gallop(now.time * stridesPerSecond + 0.37 * horse, effort);
        const double middle = now.distances[horse] - noseAhead(pose);
        const auto spotAt = [&](double ahead) { return track::spotAt(middle + ahead, track::laneOf(horse)); };
        const track::Spot spot = spotAt(0);
        // The remainder takes the short way round: headings of 3.1 and then -3.1 differ by 0.08,
        // not by -6.2.
        const double turning = std::remainder(spotAt(8).heading - spotAt(-8).heading, 2 * std::numbers::pi);

        QMatrix4x4 placing;
        placing.translate(spot.x, 0, spot.z);
        placing.rotate(qRadiansToDegrees(spot.heading), 0, 1, 0);
        // It leans into a bend.
        placing.rotate(-22 * turning, 1, 0, 0);
        horses_[horse].appendTo(field_, wireField_, pose, placing);
    }
    field_.upload(geometry_);
    wireField_.upload(wires_);
}

} // namespace vesk
