/*
 * Builds the geometry for one part of the wheel when its QML object is complete. Most parts are
 * profiles of radius and height turned round the vertical axis, some with their corners cut first.
 * Deflectors, frets and turret arms are modelled once in a simple position and then copied round
 * the circle by a placing matrix. Heights on the bowl come from the same slope function
 * throughout, so that neighbouring parts meet.
 */
#include "games/roulette/table3d/wheel_mesh.h"

#include "games/roulette/table3d/ball_throw.h"
#include "scene/mesh.h"

namespace vesk::roulette {
namespace {

using scene::Mesh;
using Profile = std::vector<QVector2D>;
using namespace bowl;

constexpr int roundness = 72;

QVector2D at(double radius, double height) {
    return {static_cast<float>(radius), static_cast<float>(height)};
}

QVector2D onSlope(double radius) {
    return at(radius, slopeAt(radius));
}

Mesh turned(const Profile& profile, int segments = roundness) {
    return scene::lathe(profile, segments);
}

/// Rounds a profile by cutting its corners.
Profile rounded(Profile profile, int times) {
    // Each pass replaces every corner by points a quarter and three quarters along its adjoining
    // segments and keeps both ends, so the number of points doubles: 4 become 8, then 16. The
    // profile must not be empty.
    for (; times > 0; --times) {
        Profile cut{profile.front()};
        for (std::size_t i = 1; i < profile.size(); ++i)
            for (const float share : {0.25F, 0.75F})
                cut.push_back(profile[i - 1] + (profile[i] - profile[i - 1]) * share);
        cut.push_back(profile.back());
        profile = cut;
    }
    return profile;
}

/// A half-round moulding.
Mesh bead(QVector2D centre, float size) {
    return turned({centre + at(size, -size), centre + at(size * 0.6, size * 0.7),
                   centre + at(-size * 0.6, size * 0.7), centre + at(-size, -size)});
}

/// Lays a square picture of that half width onto the mesh from above.
Mesh mappedFromAbove(Mesh mesh, float half) {
    // Positions from -half to half become 0 to 1, so the axis lands on the picture's middle at
    // (0.5, 0.5).
    for (scene::Vertex& vertex : mesh.vertices)
        vertex.uv = QVector2D(vertex.position.x(), vertex.position.z()) / (2 * half) + at(0.5, 0.5);
    return mesh;
}

// Moves a part out along negative z to the radius in where.x() and up to the height in where.y(),
// then turns it about the axis, clockwise seen from above. The matrix applies the last call first,
// so the translation has to come after the rotation here.
QMatrix4x4 placed(double angle, QVector2D where = {}) {
    QMatrix4x4 placing;
    placing.rotate(static_cast<float>(-angle), 0, 1, 0);
    placing.translate(0, where.y(), -where.x());
    return placing;
}

// A four-sided pyramid on a diamond, open underneath; across and along are half its lengths in x
// and z.
Mesh deflector(float across, float along) {
    const QVector3D top(0, 1.7F, 0), left(-across, 0, 0), near(0, 0, along);
    Mesh mesh;
    mesh.addFace({left, near, top});
    mesh.addFace({near, -left, top});
    mesh.addFace({-left, -near, top});
    mesh.addFace({-near, left, top});
    return mesh;
}

Mesh bowlBrass() {
    Mesh mesh = bead(at(trackWall + 0.6, 15.2), 1);
    mesh.append(bead(onSlope(apronEdge), 0.45F));
    mesh.append(bead(onSlope(rotorEdge + 0.5), 0.7F));
    for (int i = 0; i < BallThrow::startTriggers; ++i) {
        QMatrix4x4 placing = placed(22.5 + 45 * i, onSlope(73.5));
        // Raises the outer side so that the deflector leans with the bowl. The even ones point
        // along the radius and the odd ones lie across it.
        placing.rotate(14.5F, 1, 0, 0);
        mesh.append(i % 2 ? deflector(4.6F, 1.7F) : deflector(1.7F, 4.6F), placing);
    }
    return mesh;
}

Mesh rotor() {
    const QVector2D edge = onSlope(pocketsOuter);
    const QVector2D outerFoot = at(pocketsOuter - 0.6, pocketFloor),
                    innerFoot = at(pocketsInner + 0.6, pocketFloor);
    Mesh mesh = turned(
        {onSlope(rotorEdge), edge, edge, outerFoot, outerFoot, innerFoot, innerFoot, at(pocketsInner, 0)});
    // Only the cone is rounded; the pocket ring keeps its sharp corners. Rounding leaves the end
    // points alone, so the cone still starts where the ring stops.
    mesh.append(turned(rounded({at(pocketsInner, 0), at(36, 3.6), at(24, 6.6), at(10, 8.5)}, 1)));
    // The half width has to be the one to which the rotor's picture is scaled, or the painted
    // pockets drift off the modelled ones.
    return mappedFromAbove(mesh, rotorEdge);
}

// One divider between pockets, standing at negative z: two sloping sides and a flat top, 1.2 wide
// at the foot and 0.6 at the top. Its ends and underside are left open.
Mesh fret() {
    const float outer = -pocketsOuter, inner = -pocketsInner, foot = pocketFloor, top = -0.2F;
    Mesh mesh;
    mesh.addFace({{-0.6F, foot, outer}, {-0.6F, foot, inner}, {-0.3F, top, inner}, {-0.3F, top, outer}});
    mesh.addFace({{-0.3F, top, outer}, {-0.3F, top, inner}, {0.3F, top, inner}, {0.3F, top, outer}});
    mesh.addFace({{0.3F, top, outer}, {0.3F, top, inner}, {0.6F, foot, inner}, {0.6F, foot, outer}});
    return mesh;
}

Mesh turret() {
    Mesh mesh = turned(
        rounded({at(15, 7.4), at(15, 9.6), at(11, 10), at(10.5, 12), at(5, 13.5), at(2.6, 19), at(2.6, 23),
                 at(5.4, 24), at(5.4, 28), at(2, 29), at(1.6, 31), at(4, 32.6), at(3.4, 36), at(0, 36.8)},
                1),
        32);
    // The arm is modelled upright and laid outwards by the quarter turn below. It starts 3 from
    // the axis, inside the knob of radius 5.4, so no gap shows at the joint.
    Mesh arm = turned(rounded({at(1.6, 3), at(0.8, 9), at(1.5, 17), at(0.6, 21), at(1, 23)}, 1), 10);
    QMatrix4x4 tip;
    tip.translate(0, 24, 0);
    arm.append(scene::sphere(2.4F, 16), tip);
    for (int i = 0; i < 4; ++i) {
        QMatrix4x4 placing = placed(45 + 90 * i, at(0, 26));
        placing.rotate(-90, 1, 0, 0);
        mesh.append(arm, placing);
    }
    return mesh;
}

Mesh rotorBrass(int pockets) {
    Mesh mesh = turret();
    mesh.append(bead(onSlope(pocketsOuter), 0.5F));
    mesh.append(bead(at(pocketsInner - 0.3, 0.2), 0.7F));
    const Mesh one = fret();
    // The half step puts the frets on the borders, since pocket 0 is centred on angle 0: with 37
    // pockets the first stands at about 4.86 degrees.
    for (int place = 0; place < pockets; ++place)
        mesh.append(one, placed(360 * (place + 0.5) / pockets));
    return mesh;
}

Mesh meshOf(WheelMesh::Part part, int pockets) {
    switch (part) {
    case WheelMesh::Rim:
        return turned(
            rounded({at(97, -12), at(105, -2), at(106, 11), at(100, 17), at(trackWall + 1, 15.4)}, 2));
    case WheelMesh::Track:
        return turned(
            rounded({at(trackWall, 15), at(trackWall + 0.6, slopeAt(trackWall)), onSlope(apronEdge)}, 2));
    case WheelMesh::Apron: return turned({onSlope(apronEdge), onSlope(rotorEdge)});
    case WheelMesh::BowlBrass: return bowlBrass();
    case WheelMesh::Rotor: return rotor();
    case WheelMesh::RotorBrass: return rotorBrass(pockets);
    case WheelMesh::Ball: return scene::sphere(ballSize, 24);
    case WheelMesh::Shadow: return mappedFromAbove(turned({at(1, 0), at(0, 0)}, 24), 1);
    }
    return {};
}

} // namespace

// Waits until QML has set the properties, as part and pockets are read just once, here.
void WheelMesh::componentComplete() {
    QQuick3DGeometry::componentComplete();
    meshOf(part_, pockets_).upload(*this);
}

} // namespace vesk::roulette
