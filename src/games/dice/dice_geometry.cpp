/*
 * Builds the meshes of the dice and their tray in code. setShape() picks a builder through
 * meshOf() and uploads its mesh into the geometry. Body and pips are modelled once on the upper
 * face and turned onto all six by onto(), while the round parts are profiles spun by
 * scene::lathe().
 */
#include "games/dice/dice_geometry.h"

#include "games/dice/tumble.h"
#include "scene/mesh.h"

#include <numbers>

namespace vesk {
namespace {

using namespace dice;
using scene::Mesh;

/// Turns what was built on the upper face onto `face`.
QMatrix4x4 onto(int face) {
    QMatrix4x4 placing;
    placing.rotate(QQuaternion::rotationTo({0, 1, 0}, normalOf(face)));
    return placing;
}

Mesh body() {
    // Each point of a sharp cube is drawn in to the same distance from a smaller cube inside it.
    constexpr float core = halfEdge - cornerRadius;
    // Seen from the smaller cube's edge these shares lie at about 0, 11, 23, 34 and 45 degrees, so
    // the rounding is cut into nearly equal steps. It ends at 45 degrees, where the next face
    // meets it with the same normal.
    constexpr std::array<float, 5> edge{0, 0.2F, 0.42F, 0.68F, 1};
    std::vector<float> stops;
    for (const float share : edge)
        stops.insert(stops.end(), {core + share * cornerRadius, -core - share * cornerRadius});
    // The grid joins neighbours, and the stops were added in pairs of plus and minus.
    std::ranges::sort(stops);

    Mesh side;
    for (const float row : stops) {
        for (const float column : stops) {
            const QVector3D inner(std::clamp(column, -core, core), core, std::clamp(-row, -core, core));
            const QVector3D normal = (QVector3D(column, halfEdge, -row) - inner).normalized();
            side.vertices.push_back({inner + normal * cornerRadius, normal, {}});
        }
    }
    side.joinGrid(static_cast<int>(stops.size()), static_cast<int>(stops.size()));

    Mesh mesh;
    for (int face = 1; face <= 6; ++face)
        mesh.append(side, onto(face));
    return mesh;
}

Mesh pips() {
    const std::array<QVector2D, 3> profile{{{3.7F, 0}, {3.2F, 0.25F}, {0, 0.3F}}};
    const Mesh pip = scene::lathe(profile, 16);
    Mesh mesh;
    for (int face = 1; face <= 6; ++face) {
        const auto add = [&](float x, float z) {
            QMatrix4x4 placing = onto(face);
            placing.translate(x * 8.8F, halfEdge, z * 8.8F);
            placing.scale(face == 1 ? 1.5F : 1);
            mesh.append(pip, placing);
        };
        if (face % 2 == 1)
            add(0, 0);
        // Each pair is a pip and its opposite, and a face takes the first face / 2 pairs. So 5 has
        // the middle pip and two pairs, and 6 has three pairs and no middle.
        const std::array<QVector2D, 3> pairs{{{1, 1}, {1, -1}, {1, 0}}};
        for (const QVector2D pair : std::span(pairs).first(face / 2)) {
            add(pair.x(), pair.y());
            add(-pair.x(), -pair.y());
        }
    }
    return mesh;
}

/// A flat disc, coloured by `shade` from its middle (0) to its edge (1).
Mesh disc(float radius, QVector4D (*shade)(float)) {
    std::vector<QVector2D> profile;
    for (int ring = 12; ring >= 0; --ring)
        profile.emplace_back(radius * static_cast<float>(ring) / 12, 0);
    Mesh mesh = scene::lathe(profile, 48);
    // The disc lies flat about the origin, so a vertex's length is its distance from the middle.
    for (scene::Vertex& vertex : mesh.vertices)
        vertex.color = shade(vertex.position.length() / radius);
    return mesh;
}

/// A ring whose cross-section is an ellipse about (radius, height).
Mesh ring(QVector2D middle, QVector2D size) {
    std::vector<QVector2D> profile;
    // From the bottom round the outside, over the top and back to the bottom, so the first and
    // last points meet and close the ring.
    for (int step = -4; step <= 12; ++step) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / 8;
        profile.push_back(middle + size * QVector2D(std::cos(angle), std::sin(angle)));
    }
    return scene::lathe(profile, 72);
}

Mesh meshOf(DiceGeometry::Shape shape) {
    switch (shape) {
    case DiceGeometry::Body: return body();
    case DiceGeometry::Pips: return pips();
    case DiceGeometry::Shadow:
        // Fully dark out to half the radius, which is halfEdge, then fading: 0.25 at three
        // quarters and 0 at the edge.
        return disc(2 * halfEdge,
                    [](float out) { return QVector4D(0, 0, 0, std::min(1.0F, 4 * (1 - out) * (1 - out))); });
    case DiceGeometry::Felt:
        // The rim's inner side is at trayRadius, so the extra 6 hides the felt's edge inside the
        // rim.
        return disc(trayRadius + 6, [](float out) {
            return QVector4D(
                QVector3D(0.01F, 0.24F, 0.1F) * (1 - 0.6F * out * out - 0.36F * std::pow(out, 10.0F)), 1);
        });
    case DiceGeometry::Rim: return ring({trayRadius + 13, 4}, {13, 17});
    case DiceGeometry::Brass: break;
    }
    Mesh trim = ring({trayRadius + 3, 15}, {2.4F, 2.4F});
    trim.append(ring({trayRadius + 25, 11}, {2.4F, 2.4F}));
    for (int stud = 0; stud < 18; ++stud) {
        QMatrix4x4 placing;
        // Turned after being moved out, as the last call applies first, so 18 studs at 20 degrees
        // go once round the rim.
        placing.rotate(20.0F * static_cast<float>(stud), 0, 1, 0);
        placing.translate(trayRadius + 14, 20, 0);
        trim.append(scene::sphere(3, 10), placing);
    }
    return trim;
}

} // namespace

void DiceGeometry::setShape(Shape shape) {
    shape_ = shape;
    meshOf(shape).upload(*this);
}

} // namespace vesk
