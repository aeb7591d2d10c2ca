/*
 * Builds the geometry of the racecourse in code. CoursePart::build() picks a function by name,
 * which returns a finished mesh in course coordinates, and uploads the result. Signs, beams and
 * blocks come down to addPanel(), and places come from above(), which takes a distance along the
 * inner rail, the metres outside it and a height. Wires and the finishing line differ: their
 * vertices lie on the axis and their normals reach out to the edge, so they need materials of
 * their own.
 */
#include "games/derby/scene/course.h"

#include "games/derby/race/cameras.h"
#include "games/derby/race/track.h"
#include "games/derby/scene/pictures.h"
#include "scene/mesh.h"

#include <cmath>
#include <numbers>

namespace vesk {
namespace {

using namespace derby;
using scene::Mesh;

const QVector4D white = paint("#ffffff");
const QVector4D green = paint("#17603f");
const QVector3D upright(0, 1, 0);

/// Where each of the stands begins; all are on the home straight.
constexpr std::array standsAt{18.0, 80.0, 142.0};
// The last stand ends at 142 + 56 = 198, before the bend begins at 208. Its blocks and crowd panel
// are laid along the axes, so the stands must stay on the straight.
constexpr double standLength = 56;
constexpr double standFront = track::width + 11;
constexpr double standBack = standFront + 15;

/// The face from `corner` along `right` and `up`, showing its picture between `low` and `high`.
void addPanel(Mesh& mesh, QVector3D corner, QVector3D right, QVector3D up, QVector4D color,
              QVector2D low = signs::blank, QVector2D high = signs::blank) {
    // With `right` along x and `up` along y the face looks towards +z; swapping the two turns it
    // round.
    const QVector3D normal = QVector3D::normal(right, up);
    for (const float y : {0.0F, 1.0F})
        for (const float x : {0.0F, 1.0F})
            mesh.vertices.push_back(
                {corner + right * x + up * y, normal, low + (high - low) * QVector2D(x, y), color});
    mesh.joinGrid(2, 2);
}

/// Legible from both sides. A word takes two cells of the signs picture.
void addSign(Mesh& mesh, QVector3D corner, QVector3D right, float height, int cell) {
    const QVector2D low = signs::at(cell, 0, 0), high = signs::at(cell + (cell >= signs::banner), 1, 1);
    addPanel(mesh, corner, right, upright * height, white, low, high);
    addPanel(mesh, corner + right, -right, upright * height, white, low, high);
}

/// A bar without ends.
void addBeam(Mesh& mesh, QVector3D from, QVector3D to, float thickness, QVector4D color) {
    const QVector3D along = (to - from).normalized();
    // A vertical bar is parallel to `upright`, and their cross product would be null, so it takes
    // the x axis instead.
    QVector3D out =
        QVector3D::normal(along, std::abs(along.y()) > 0.9F ? QVector3D(1, 0, 0) : upright) * thickness / 2;
    for (int face = 0; face < 4; ++face) {
        const QVector3D next = QVector3D::crossProduct(along, out);
        addPanel(mesh, from + out - next, 2 * next, to - from, color);
        out = next;
    }
}

/// A bar drawn by the wire material: every vertex lies on its axis, and its normal points out to its surface.
void addWire(Mesh& mesh, QVector3D from, QVector3D to, float thickness, QVector4D color) {
    const QVector3D along = (to - from).normalized();
    // Out to the corners of a square bar of that thickness, so that it looks as wide as one.
    QVector3D out = QVector3D::normal(along, std::abs(along.y()) > 0.9F ? QVector3D(1, 0, 0) : upright) *
                    thickness / std::numbers::sqrt2_v<float>;
    constexpr int sides = 4;
    // The fifth row repeats the first and closes the bar.
    for (int side = 0; side <= sides; ++side) {
        for (const QVector3D& end : {from, to})
            mesh.vertices.push_back({end, out, signs::blank, color});
        // The turn goes against addBeam's, because here the rows of the grid run along the bar
        // rather than across it, and the faces must still look outwards.
        out = QVector3D::crossProduct(out, along);
    }
    mesh.joinGrid(sides + 1, 2);
}

// `low` must be the lesser corner on each axis. With one axis reversed, all six faces would look
// inwards.
void addBlock(Mesh& mesh, QVector3D low, QVector3D high, QVector4D color) {
    const QVector3D size = high - low;
    const std::array<QVector3D, 3> edges{{{size.x(), 0, 0}, {0, size.y(), 0}, {0, 0, size.z()}}};
    for (int axis = 0; axis < 3; ++axis) {
        addPanel(mesh, low, edges[(axis + 1) % 3], edges[axis], color);
        addPanel(mesh, high, -edges[axis], -edges[(axis + 1) % 3], color);
    }
}

/// Rings about the oval, each {out, colour}: the infield, the mown track, a sand path and the meadows.
Mesh ground() {
    const QVector4D lawn(0.9, 0.92, 0.8, 0), mown(1, 1.04, 0.95, 0), sand(1.85, 1.3, 2.2, 0);
    // Colour blends from one ring to the next, so rings 0.2 or 0.3 m apart make its borders look
    // sharp. The innermost, at -radius, falls on the middle line of the oval and leaves no hole.
    const std::vector<std::pair<double, QVector4D>> rings{
        {700, lawn}, {120, lawn},  {22.2, lawn},          {22, sand},
        {18, sand},  {17.8, lawn}, {15.3, lawn},          {15, mown},
        {0, mown},   {-0.3, lawn}, {-track::radius, lawn}};
    constexpr int steps = 140;
    Mesh mesh;
    for (const auto& [out, color] : rings)
        for (int step = 0; step <= steps; ++step)
            mesh.vertices.push_back({above(track::lap * (step % steps) / steps, out, 0), upright, {}, color});
    mesh.joinGrid(static_cast<int>(rings.size()), steps + 1);
    return mesh;
}

// The wall reaches 2 m below the ground, whose outer ring lies beyond 620 m, so no gap shows at
// the horizon.
Mesh sky() {
    Mesh mesh = scene::lathe(std::array{QVector2D(620, 300), QVector2D(620, -2)}, 36);
    for (scene::Vertex& vertex : mesh.vertices)
        vertex.uv *= QVector2D(3, 0.996);
    return mesh;
}

Mesh trees() {
    // A fixed seed, so each build grows the same trees.
    engine::Random random(3);
    Mesh mesh;
    for (double at = 0; at < track::lap; at += random.real(2, 6)) {
        const bool behindStands = at < 205;
        const bool infield = random.real() < 0.1;
        // Behind the stands the nearest tree is 34 + 22 = 56 m out, clear of the back walls, which
        // end at 42.
        const double out = infield ? random.real(-34, -22) : random.real(34, 80) + (behindStands ? 22 : 0);
        const float height = random.real(8, 15) * (infield ? 0.6 : 1);
        const QVector4D shade(random.real(0.9, 1.4), random.real(1, 1.25), 1, 0);
        const QVector3D along = (above(at + 0.1, 0, 0) - above(at, 0, 0)).normalized() * height;
        // Two panels crossed at right angles, so that the tree is never seen wholly edge-on from
        // the track.
        for (const QVector3D& right : {along, QVector3D::crossProduct(along, upright)})
            addPanel(mesh, above(at, out, 0) - right / 2, right, upright * height, shade, {0, 0.99},
                     {1, 0.01});
    }
    // Lit like the ground, so the crossed panels don't differ in brightness.
    for (scene::Vertex& vertex : mesh.vertices)
        vertex.normal = upright;
    return mesh;
}

Mesh crowd() {
    Mesh mesh;
    for (const double at : standsAt) {
        // Begins at the far end and runs back, since the normal must point up and towards the
        // track.
        const QVector3D corner = above(at + standLength, standFront, 1.2);
        addPanel(mesh, corner, QVector3D(-standLength, 0, 0), above(at + standLength, standBack, 9) - corner,
                 white * QVector4D(1.25, 1.25, 1.25, 0), {0, 2}, {6, 0});
    }
    return mesh;
}

void addStand(Mesh& mesh, double at) {
    const QVector4D stone = paint("#e9e2d0");
    const double end = at + standLength;
    addBlock(mesh, above(at, standFront - 0.3, 0), above(end, standFront, 1.3), stone);
    addBlock(mesh, above(at, standBack, 0), above(end, standBack + 1, 12), stone);
    // The side walls climb with the crowd: its slope rises 7.8 m in five steps of 1.56, and each
    // wall tops the slope at its back edge by 0.44, as 3.2 against 2.76 at step 0.
    for (int step = 0; step < 5; ++step)
        for (const double side : {at - 0.5, end})
            addBlock(mesh, above(side, standFront + 3 * step, 0),
                     above(side + 0.5, standFront + 3 * step + 3, 3.2 + 1.56 * step), stone);
    // 14 bays of 4 m make up standLength and have to change with it.
    for (int bay = 0; bay < 14; ++bay)
        addBlock(mesh, above(at + 4 * bay, standFront + 1, 11.4),
                 above(at + 4 * bay + 4, standBack + 1, 12.2), bay % 2 ? white : green);
    for (int post = 0; post <= 4; ++post) {
        const double x = at + standLength * post / 4;
        addBeam(mesh, above(x, standFront + 2, 1), above(x, standFront + 2, 15), 0.22F, white);
        addSign(mesh, above(x, standFront + 2, 13.6), {1.8, 0, 0.4}, 1.4F, static_cast<int>(x) % horseCount);
    }
}

void addRail(Mesh& mesh, double out) {
    constexpr int posts = 200;
    for (int post = 0; post < posts; ++post) {
        const double at = track::lap * post / posts;
        addWire(mesh, above(at, out, 0), above(at, out, 1.05), 0.08F, white);
        // The last bar ends a whole lap on, which is the first post again.
        addWire(mesh, above(at, out, 1.05), above(at + track::lap / posts, out, 1.05), 0.1F, white);
    }
}

void addFinishingPost(Mesh& mesh) {
    const double at = track::finish;
    addBeam(mesh, above(at, -0.6, 0), above(at, -0.6, 3), 0.14F, white);
    Mesh disc = scene::lathe(
        std::array<QVector2D, 5>{{{0.3, -0.05}, {0.5, -0.05}, {0.5, 0.05}, {0.3, 0.05}, {0.3, -0.05}}}, 24);
    for (scene::Vertex& vertex : disc.vertices)
        vertex = {vertex.position, vertex.normal, signs::blank, paint("#e01f30")};
    // Turned first, then moved: the disc's upright axis comes to lie across the track, and its
    // lower rim at 2.95 m overlaps the top of the post at 3.
    QMatrix4x4 placing;
    placing.translate(above(at, -0.6, 3.45));
    placing.rotate(90, 1, 0, 0);
    mesh.append(disc, placing);
    addSign(mesh, above(at - 1.2, -0.45, 1.6), {2.4, 0, 0}, 1.1F, signs::banner);
}

Mesh rails() {
    Mesh mesh;
    addRail(mesh, 0);
    addRail(mesh, track::width);
    return mesh;
}

Mesh buildings() {
    Mesh mesh;
    addFinishingPost(mesh);
    for (const double at : standsAt)
        addStand(mesh, at);
    for (double at = 0; at < track::lap; at += 14) {
        const QVector3D corner = above(at, 24, 0.1);
        addSign(mesh, corner, (above(at + 1, 24, 0.1) - corner).normalized() * 3, 1.3F, signs::banner + 2);
    }
    return mesh;
}

/// A painted line across the track, for the stripe material: each vertex lies on the line's middle, and its
/// normal points to its edge.
Mesh line() {
    Mesh mesh;
    // Along x, because the finish lies on the home straight, 192 m from its beginning. The stripe
    // is 0.14 m wide.
    const QVector3D half(0.07F, 0, 0);
    for (const double out : {0.0, track::width})
        for (const QVector3D& edge : {-half, half})
            mesh.vertices.push_back({above(track::finish, out, 0.03), edge, signs::blank, white});
    mesh.joinGrid(2, 2);
    return mesh;
}

double stallEdge(int stall) {
    return track::laneOf(stall) - track::laneWidth / 2;
}

Mesh gates() {
    Mesh mesh;
    for (int stall = 0; stall <= horseCount; ++stall) {
        const double out = stallEdge(stall);
        for (const double at : {-3.0, 0.0})
            addBeam(mesh, above(at, out, 0), above(at, out, 3), 0.1F, white);
        addBlock(mesh, above(-3, out - 0.06, 0.8), above(-0.5, out + 0.06, 1.35), green);
        // From out + 1 back to out + 0.25, the sign has its middle at 0.625, half a lane. At 0.12
        // it stands just in front of the header, which ends at 0.08.
        if (stall < horseCount)
            addSign(mesh, above(0.12, out + 1, 2.92), {0, 0, -0.75}, 0.75F, stall);
    }
    addBlock(mesh, above(-3.1, stallEdge(0) - 0.3, 2.85), above(0.08, stallEdge(horseCount) + 0.3, 3.75),
             green);
    addSign(mesh, above(0, stallEdge(5) + 1.3, 3.75), {0, 0, -2.6}, 1.1F, signs::banner + 2);
    return mesh;
}

Mesh leaves(double opening) {
    const double angle = opening * std::numbers::pi / 180;
    // Shut, at 0 degrees, a leaf spans its stall; at 90 it points the way the horses run. The 0.08
    // keeps it off the next hinge.
    const QVector3D across = QVector3D(std::sin(angle), 0, std::cos(angle)) * (track::laneWidth - 0.08);
    Mesh mesh;
    for (int stall = 0; stall < horseCount; ++stall) {
        const QVector3D hinge = above(0.05, stallEdge(stall), 0.5);
        for (const float height : {0.0F, 0.8F})
            addBeam(mesh, hinge + upright * height, hinge + across + upright * height, 0.07F, white);
        for (int bar = 1; bar <= 5; ++bar)
            addBeam(mesh, hinge + across * bar / 5, hinge + across * bar / 5 + upright * 0.8F, 0.035F, white);
    }
    return mesh;
}

} // namespace

void CoursePart::setName(const QString& name) {
    name_ = name;
    build();
}

void CoursePart::setOpening(double opening) {
    if (std::exchange(opening_, opening) != opening)
        build();
}

void CoursePart::build() {
    // The leaves are not in the table, being the one part that depends on the opening. They also
    // serve for a name that isn't found, such as the empty one before setName().
    static const std::map<QString, Mesh (*)()> fixed{
        {"ground", ground},       {"sky", sky},     {"trees", trees}, {"crowd", crowd}, {"line", line},
        {"buildings", buildings}, {"gates", gates}, {"rails", rails}};
    (fixed.contains(name_) ? fixed.at(name_)() : leaves(opening_)).upload(*this);
}

} // namespace vesk
