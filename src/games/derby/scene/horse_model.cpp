/*
 * Models a horse and its jockey once, at rest, and bends a copy for each pose. The constructor
 * strings elliptical cross-sections into limbs with loft() and collects two meshes, the skin and
 * the thin reins, which are drawn as wires. Beside each vertex goes a Binding to two bones, and
 * appendTo() pairs them by position in the list, so whatever adds a vertex must add its binding in
 * the same order. In the model x points forwards, y up and z to the right, and bones turn in the
 * x-y plane alone.
 */
#include "games/derby/scene/horse_model.h"

#include "games/derby/scene/pictures.h"
#include "games/derby/scene/silks.h"

#include <cmath>
#include <numbers>

namespace vesk::derby {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// A cross-section of a limb: an ellipse that is `depth` from its centre in the side view and `width` across.
struct Ring {
    QVector3D centre;
    float depth;
    float width;
    // Indexes the Pose; loft() and addWire() blend it with the bone of the ring before.
    int bone;
    QVector4D color;
};
using Rings = std::vector<Ring>;

/// From ring `i`'s centre out to the `side`th of `sides` points round its ellipse, square to the limb's way.
QVector3D outTo(const Rings& rings, int i, int side, int sides) {
    const int count = static_cast<int>(rings.size());
    // From the ring before to the ring after, with the ring itself taking the place of a neighbour
    // at either end. These two centres must differ in x or y, or `up` would have no direction.
    const QVector3D along = rings[std::min(i + 1, count - 1)].centre - rings[std::max(i - 1, 0)].centre;
    const QVector3D up = QVector3D(-along.y(), along.x(), 0).normalized();
    const float angle = 2 * pi * side / sides;
    // Side 0 lies along `up`: above for a body that runs forwards, in front for a leg that runs
    // down.
    return up * rings[i].depth * std::cos(angle) + QVector3D(0, 0, rings[i].width * std::sin(angle));
}

/// Puts a ring halfway between each two, on a curve through their neighbours.
Ring between(const Rings& rings, std::size_t i) {
    // At the ends of the list the nearest ring stands in for the absent neighbour. Ring i + 1 must
    // exist.
    const Ring &a = rings[i == 0 ? 0 : i - 1], &b = rings[i], &c = rings[i + 1];
    const Ring& d = rings[std::min(i + 2, rings.size() - 1)];
    // The middle of a cubic through four points. The body's depths 0.01, 0.16, 0.26 and 0.27 give
    // (9 * 0.42 - 0.28) / 16 = 0.219, a little fuller than the mean of 0.21.
    const auto curve = [&](auto Ring::*part) { return (9 * (b.*part + c.*part) - a.*part - d.*part) / 16; };
    return {curve(&Ring::centre), curve(&Ring::depth), curve(&Ring::width), b.bone, (b.color + c.color) / 2};
}

/// Skins the rings. The first `rounded` gaps between them get a ring more.
void loft(HorseModel& model, const Rings& keys, int sides, std::size_t rounded = 0) {
    Rings rings;
    std::vector<HorseModel::Binding> bindings;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        rings.push_back(keys[i]);
        // A ring at a joint follows both bones, so that the skin bends instead of folding.
        bindings.push_back({keys[i].bone, keys[i == 0 ? 0 : i - 1].bone, i <= rounded ? 0.15F : 0.5F});
        if (i < rounded && i + 1 < keys.size()) {
            rings.push_back(between(keys, i));
            // Where the bone changes in the rounded part, the new bone's share goes 0, 0.45, 0.85
            // from ring to ring; elsewhere it jumps from 0 to 0.5.
            bindings.push_back({keys[i].bone, keys[i + 1].bone, 0.45F});
        }
    }

    scene::Mesh limb;
    const int count = static_cast<int>(rings.size());
    for (int i = 0; i < count; ++i) {
        for (int side = 0; side < sides; ++side) {
            const QVector3D out = outTo(rings, i, side, sides);
            limb.vertices.push_back(
                {.position = rings[i].centre + out, .uv = signs::blank, .color = rings[i].color});
            model.bindings.push_back(bindings[i]);
            const std::uint32_t here = i * sides + side, next = i * sides + (side + 1) % sides;
            // No ring follows the last, and nothing caps the ends: the body closes by shrinking to
            // rings of 0.01 and 0.005.
            if (i + 1 < count)
                limb.indices.insert(limb.indices.end(),
                                    {here, next, next + sides, here, next + sides, here + sides});
        }
    }
    limb.smoothNormals();
    model.mesh.append(limb);
}

/// A rein or strap through the rings, for the wire material.
void addWire(HorseModel& model, const Rings& rings) {
    constexpr int sides = 4;
    const auto count = static_cast<int>(rings.size());
    // Unlike loft(), this writes straight into the shared wire mesh, so its indices start after
    // the vertices already there.
    const auto first = static_cast<std::uint32_t>(model.wires.vertices.size());
    for (int i = 0; i < count; ++i) {
        for (int side = 0; side < sides; ++side) {
            const QVector3D out = outTo(rings, i, side, sides);
            model.wires.vertices.push_back(
                {.position = rings[i].centre, .normal = out, .uv = signs::blank, .color = rings[i].color});
            model.wireBindings.push_back({rings[i].bone, rings[i == 0 ? 0 : i - 1].bone, 0.5F});
            const std::uint32_t here = first + i * sides + side,
                                next = first + i * sides + (side + 1) % sides;
            if (i + 1 < count)
                model.wires.indices.insert(model.wires.indices.end(),
                                           {here, next, next + sides, here, next + sides, here + sides});
        }
    }
}

void addBall(HorseModel& model, QVector3D centre, float radius, int bone, QVector4D color, int sides) {
    Rings rings;
    // `sides` must be even: 8 gives rings at 0, 45, 90, 135 and 180 degrees, while an odd count
    // would stop short of the front.
    for (int step = 0; step <= sides / 2; ++step) {
        const float angle = 2 * pi * step / sides;
        const float girth = radius * std::max(0.02F, std::sin(angle));
        rings.push_back({centre - QVector3D(radius * std::cos(angle), 0, 0), girth, girth, bone, color});
    }
    loft(model, rings, sides);
}

struct Colors {
    // The constructor fills these five in this order; the three below keep their defaults.
    QVector4D coat, points, silk, trim, sock;
    QVector4D white = paint("#f4f1ea"), leather = paint("#1d1613", 0.8F), skin = paint("#d9a07c");
};

void addBody(HorseModel& model, const Colors& c) {
    const QVector4D muzzle = c.coat * 0.25F + c.leather * 0.75F;
    // From rump to muzzle, so the bones change from Trunk to Neck to Head on the way. With all 16
    // gaps rounded, 17 rings become 33.
    loft(model,
         {{{-0.87, 1.35, 0}, 0.01, 0.01, Trunk, c.coat},
          {{-0.82, 1.35, 0}, 0.16, 0.15, Trunk, c.coat},
          {{-0.66, 1.34, 0}, 0.26, 0.25, Trunk, c.coat},
          {{-0.42, 1.34, 0}, 0.27, 0.27, Trunk, c.coat},
          {{-0.15, 1.28, 0}, 0.27, 0.26, Trunk, c.coat},
          {{0.15, 1.23, 0}, 0.32, 0.28, Trunk, c.coat},
          {{0.42, 1.25, 0}, 0.36, 0.26, Trunk, c.coat},
          {{0.65, 1.33, 0}, 0.33, 0.21, Trunk, c.coat},
          {{0.85, 1.51, 0}, 0.235, 0.14, Neck, c.coat},
          {{1.04, 1.68, 0}, 0.17, 0.1, Neck, c.coat},
          {{1.21, 1.8, 0}, 0.13, 0.083, Neck, c.coat},
          {{1.35, 1.82, 0}, 0.125, 0.092, Head, c.coat},
          {{1.46, 1.72, 0}, 0.14, 0.1, Head, c.coat},
          {{1.6, 1.6, 0}, 0.09, 0.068, Head, c.coat},
          {{1.7, 1.5, 0}, 0.072, 0.056, Head, c.coat},
          {{1.76, 1.44, 0}, 0.07, 0.06, Head, muzzle},
          {{1.795, 1.405, 0}, 0.005, 0.005, Head, muzzle}},
         12, 16);
}

void addLegs(HorseModel& model, const Colors& c, float side) {
    const QVector4D shin = c.points * 0.8F + c.coat * 0.2F;
    // Adds the shin and hoof, built alike for all four legs, below the given rings. A leg's three
    // bones must have consecutive numbers, as bone + 1 and bone + 2 pick the lower two.
    const auto leg = [&](Rings rings, int bone, float x) {
        const float z = 0.14F * side;
        rings.insert(rings.end(), {{{x, 0.43, z}, 0.038, 0.032, bone + 1, shin},
                                   {{x, 0.22, z}, 0.034, 0.029, bone + 1, c.sock},
                                   {{x, 0.15, z}, 0.048, 0.042, bone + 2, c.sock},
                                   {{x + 0.03F, 0.08, z}, 0.04, 0.038, bone + 2, c.sock},
                                   {{x + 0.04F, 0.065, z}, 0.054, 0.05, bone + 2, c.leather},
                                   {{x + 0.06F, 0.01, z}, 0.068, 0.058, bone + 2, c.leather},
                                   {{x + 0.062F, 0, z}, 0.004, 0.004, bone + 2, c.leather}});
        loft(model, rings, 8, 3);
    };
    const int fore = side < 0 ? LeftFore : RightFore;
    // The top two rings belong to the Trunk, so the shoulder stays on the body while the leg
    // swings below it.
    leg({{{0.48, 1.54, 0.06F * side}, 0.06, 0.03, Trunk, c.coat},
         {{0.55, 1.26, 0.15F * side}, 0.21, 0.115, Trunk, c.coat},
         {{0.51, 1, 0.15F * side}, 0.135, 0.088, fore, c.coat},
         {{0.505, 0.8, 0.145F * side}, 0.08, 0.06, fore, c.coat},
         {{0.51, 0.59, 0.14F * side}, 0.048, 0.042, fore, c.coat},
         {{0.515, 0.51, 0.14F * side}, 0.058, 0.05, fore + 1, shin}},
        fore, 0.51F);
    const int hind = side < 0 ? LeftHind : RightHind;
    leg({{{-0.55, 1.57, 0.07F * side}, 0.08, 0.04, Trunk, c.coat},
         {{-0.56, 1.33, 0.14F * side}, 0.27, 0.15, Trunk, c.coat},
         {{-0.53, 1.05, 0.16F * side}, 0.225, 0.12, hind, c.coat},
         {{-0.59, 0.83, 0.15F * side}, 0.118, 0.072, hind, c.coat},
         {{-0.7, 0.65, 0.14F * side}, 0.062, 0.044, hind, c.coat},
         {{-0.745, 0.56, 0.14F * side}, 0.07, 0.05, hind + 1, shin}},
        hind, -0.73F);
}

void addHair(HorseModel& model, const Colors& c) {
    loft(model,
         {{{-0.76, 1.49, 0}, 0.04, 0.04, Trunk, c.coat},
          {{-0.95, 1.54, 0}, 0.05, 0.045, Dock, c.points},
          {{-1.2, 1.5, 0}, 0.1, 0.06, Tail, c.points},
          {{-1.48, 1.43, 0}, 0.115, 0.05, TailEnd, c.points},
          {{-1.85, 1.36, 0}, 0.005, 0.005, TailEnd, c.points}},
         6, 4);
    // The mane is a row of locks, blown back from the crest.
    for (int lock = 0; lock < 9; ++lock) {
        const float along = lock / 8.0F;
        // Follows the crest of the neck, raised by up to 0.04 in the middle: lock 4 has its root
        // at (1.035, 1.845).
        const QVector3D root(std::lerp(0.74F, 1.33F, along),
                             std::lerp(1.68F, 1.93F, along) + 0.04F * std::sin(pi * along), 0);
        // Neighbouring locks lean to opposite sides, which gives the mane some width.
        const float aside = lock % 2 ? 0.03F : -0.03F;
        loft(model,
             {{root + QVector3D(0.05, -0.02, 0), 0.04, 0.03, Neck, c.points},
              {root + QVector3D(-0.08, 0.02, aside / 2), 0.045, 0.028, Mane, c.points},
              {root + QVector3D(-0.24, 0.02, aside), 0.003, 0.003, Mane, c.points}},
             4);
    }
}

void addFace(HorseModel& model, const Colors& c, float side) {
    loft(model,
         {{{1.37, 1.9, 0.055F * side}, 0.028, 0.022, Head, c.coat},
          {{1.37, 1.99, 0.07F * side}, 0.034, 0.022, Head, c.coat},
          {{1.35, 2.09, 0.08F * side}, 0.003, 0.003, Head, c.points}},
         5);
    addBall(model, {1.51, 1.775, 0.072F * side}, 0.022F, Head, c.leather, 6);
    // Tied to Rider, Neck and Head in turn, so the rein follows all three as they move apart.
    addWire(model, {{{0.86, 1.86, 0.09F * side}, 0.01, 0.01, Rider, c.leather},
                    {{1.2, 1.66, 0.12F * side}, 0.01, 0.01, Neck, c.leather},
                    {{1.66, 1.49, 0.07F * side}, 0.01, 0.01, Head, c.leather}});
}

void addBridle(HorseModel& model, const Colors& c) {
    // Open sleeves, slightly larger than the head beneath, or they would sink into it.
    loft(model,
         {{{1.63, 1.57, 0}, 0.094, 0.075, Head, c.trim}, {{1.66, 1.54, 0}, 0.088, 0.071, Head, c.trim}}, 10);
    loft(model,
         {{{1.385, 1.795, 0}, 0.14, 0.103, Head, c.leather},
          {{1.405, 1.78, 0}, 0.143, 0.105, Head, c.leather}},
         10);
}

/// A cloth with the horse's number, laid over a barrel whose axis is level. Angles count from its top.
void addNumber(HorseModel& model, int horse, const Ring& barrel, float halfLength, float from, float to) {
    constexpr int rows = 6;
    const float side = from + to < 0 ? -1 : 1;
    for (int row = 0; row < rows; ++row) {
        const float up = row / (rows - 1.0F);
        const float angle = std::lerp(from, to, up);
        const QVector3D normal(0, std::cos(angle), std::sin(angle));
        for (const float right : {0.0F, 1.0F}) {
            // Flipped by `side`, so that `right` is the reader's right on either flank and the
            // number is not mirrored.
            const QVector3D out(side * halfLength * (2 * right - 1), barrel.depth * normal.y(),
                                barrel.width * normal.z());
            model.mesh.vertices.push_back(
                {barrel.centre + out, normal, signs::at(horse, right, up), barrel.color});
            // Share 0: the cloth follows its bone stiffly, with no blending.
            model.bindings.push_back({barrel.bone, barrel.bone, 0});
        }
    }
    model.mesh.joinGrid(rows, 2);
}

void addJockey(HorseModel& model, const Colors& c, int horse) {
    // White and silk rings only 0.02 apart keep the waistline sharp, as colours blend between
    // rings.
    loft(model,
         {{{-0.05, 1.9, 0}, 0.01, 0.01, Rider, c.white},
          {{0.02, 1.92, 0}, 0.11, 0.14, Rider, c.white},
          {{0.15, 1.97, 0}, 0.11, 0.145, Rider, c.white},
          {{0.17, 1.98, 0}, 0.112, 0.147, Rider, c.silk},
          {{0.36, 2.02, 0}, 0.12, 0.16, Rider, c.silk},
          {{0.54, 2.02, 0}, 0.1, 0.17, Rider, c.silk},
          {{0.62, 2.04, 0}, 0.04, 0.05, Rider, c.silk}},
         10);
    addBall(model, {0.7, 2.08, 0}, 0.088F, Rider, c.skin, 8);
    // Centred a little behind and above the head and slightly larger, so it covers the crown and
    // leaves the face bare.
    addBall(model, {0.685, 2.125, 0}, 0.104F, Rider, c.silk, 10);
    loft(model,
         {{{0.74, 2.14, 0}, 0.02, 0.085, Rider, c.trim}, {{0.87, 2.125, 0}, 0.004, 0.05, Rider, c.trim}}, 6);
    loft(model,
         {{{-0.12, 1.6, 0}, 0.02, 0.08, Trunk, c.leather},
          {{0.1, 1.58, 0}, 0.04, 0.15, Trunk, c.leather},
          {{0.4, 1.63, 0}, 0.02, 0.07, Trunk, c.leather}},
         6);
    for (const float side : {-1.0F, 1.0F}) {
        // The hips go with the Rider, the knees and boots with the Trunk, so the legs bend when
        // the jockey moves against the horse.
        loft(model,
             {{{0.03, 1.93, 0.08F * side}, 0.085, 0.07, Rider, c.white},
              {{0.25, 1.81, 0.17F * side}, 0.075, 0.065, Rider, c.white},
              {{0.46, 1.65, 0.19F * side}, 0.055, 0.05, Trunk, c.white},
              {{0.42, 1.57, 0.23F * side}, 0.052, 0.048, Trunk, c.leather},
              {{0.29, 1.44, 0.28F * side}, 0.04, 0.036, Trunk, c.leather},
              {{0.33, 1.39, 0.29F * side}, 0.04, 0.036, Trunk, c.leather},
              {{0.47, 1.38, 0.29F * side}, 0.012, 0.015, Trunk, c.leather}},
             6);
        loft(model,
             {{{0.51, 2.05, 0.13F * side}, 0.055, 0.05, Rider, c.trim},
              {{0.6, 1.85, 0.2F * side}, 0.045, 0.042, Rider, c.trim},
              {{0.81, 1.87, 0.12F * side}, 0.032, 0.03, Rider, c.trim},
              {{0.85, 1.865, 0.1F * side}, 0.038, 0.034, Rider, c.skin},
              {{0.9, 1.86, 0.09F * side}, 0.005, 0.005, Rider, c.skin}},
             6);
        // From 1.85, a little below the side, to 0.25, near the top. The depth of 0.335 is more
        // than the body's there, so the cloth lies over the coat.
        addNumber(model, horse, {{0.02, 1.255, 0}, 0.335, 0.3, Trunk, paint("white")}, 0.25F, 1.85F * side,
                  0.25F * side);
        addNumber(model, horse, {{0.35, 2.015, 0}, 0.13, 0.172, Rider, paint("white")}, 0.11F, 1.7F * side,
                  0.1F * side);
    }
}

} // namespace

HorseModel::HorseModel(int horse) {
    const Silks& own = silks.at(horse);
    // Every third horse, from 0 on, gets light socks; for the others they take the colour of the
    // points.
    const Colors colors{paint(own.coat, 1), paint(own.points, 0.3F), paint(own.body, 0.6F),
                        paint(own.trim, 0.6F), paint(horse % 3 == 0 ? "#f0ebe0" : own.points)};
    addBody(*this, colors);
    addHair(*this, colors);
    addBridle(*this, colors);
    addJockey(*this, colors, horse);
    for (const float side : {-1.0F, 1.0F}) {
        addLegs(*this, colors, side);
        addFace(*this, colors, side);
    }
}

// Leaves the model at rest and appends a posed copy, so that one pair of meshes can hold the whole
// field.
void HorseModel::appendTo(scene::Mesh& field, scene::Mesh& wireField, const Pose& pose,
                          const QMatrix4x4& placing) const {
    const auto posed = [&](const scene::Mesh& part, const std::vector<Binding>& bound, scene::Mesh& out) {
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        for (std::size_t i = 0; i < part.vertices.size(); ++i) {
            const auto [from, to, share] = bound[i];
            // Turns are complex numbers, so multiplying by one rotates in the side view. The blend
            // is a plain mean: halfway between unit turns 90 degrees apart it has length 0.71, so
            // the skin draws in at a sharp bend.
            const Point turn = pose[from].turn * (1 - share) + pose[to].turn * share;
            const Point shift = pose[from].shift * (1 - share) + pose[to].shift * share;
            scene::Vertex vertex = part.vertices[i];
            const Point position = turn * Point(vertex.position.x(), vertex.position.y()) + shift;
            // Not normalised: a wire's normal holds its thickness as its length.
            const Point normal = turn * Point(vertex.normal.x(), vertex.normal.y());
            vertex.position = placing.map(QVector3D(position.real(), position.imag(), vertex.position.z()));
            // mapVector() leaves out the translation, which must not shift a direction.
            vertex.normal = placing.mapVector({normal.real(), normal.imag(), vertex.normal.z()});
            out.vertices.push_back(vertex);
        }
        for (const std::uint32_t index : part.indices)
            out.indices.push_back(first + index);
    };
    posed(mesh, bindings, field);
    posed(wires, wireBindings, wireField);
}

} // namespace vesk::derby
