/*
 * Works out where each bone of a galloping horse is at a given point of its stride. gallop()
 * starts from the bounce of the whole body and chains the bones with jointed(), and each Move
 * already contains those of its parents. A parent must therefore be posed before its children. The
 * legs follow key angles, the rest follows cosine waves, and effort blends between standing and
 * galloping.
 */
#include "games/derby/scene/skeleton.h"

#include <cmath>
#include <numbers>

namespace vesk::derby {
namespace {

/// A joint's angle at each eighth of a stride, from the hoof's touching down. Above 0 swings it forwards.
using Keys = std::array<float, 8>;

struct Joint {
    // Given on the standing horse, not relative to the parent joint.
    Point pivot;
    Keys keys;
};
using Leg = std::array<Joint, 3>;

constexpr Leg foreleg{{{{0.52F, 1.10F}, {0.5, 0, -0.55, -0.75, -0.2, 0.6, 1.1, 0.95}},
                       {{0.51F, 0.51F}, {0, 0, -0.05, -0.7, -1.7, -1.8, -1, -0.2}},
                       {{0.51F, 0.15F}, {0.1, 0.55, 0.1, -1, -1, -0.8, -0.5, -0.1}}}};
constexpr Leg hindLeg{{{{-0.56F, 1.22F}, {0.5, 0.12, -0.35, -0.72, -0.6, -0.05, 0.48, 0.66}},
                       {{-0.74F, 0.56F}, {0.15, 0.2, -0.1, -0.2, 0.45, 1.1, 1.1, 0.55}},
                       {{-0.73F, 0.15F}, {0, 0.45, 0.1, -1, -1.1, -0.9, -0.6, -0.2}}}};

/// A closed Catmull-Rom curve through the keys.
float angleAt(const Keys& keys, float strides) {
    // Taking off the floor also brings negative strides into the cycle: -0.1 becomes 0.9, which is
    // key 7 and t = 0.2. A tiny negative value can round up to key 8, so that index wraps too.
    const float at = (strides - std::floor(strides)) * 8;
    const int key = static_cast<int>(at);
    const float t = at - static_cast<float>(key);
    const float a = keys[(key + 7) % 8], b = keys[key % 8], c = keys[(key + 1) % 8], d = keys[(key + 2) % 8];
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

Move jointed(const Move& parent, Point pivot, float angle) {
    const Point turn = parent.turn * std::polar(1.0F, angle);
    // The shift is chosen so that the pivot lands exactly where the parent takes it, and the joint
    // never comes apart.
    return {turn, parent.turn * pivot + parent.shift - turn * pivot};
}

} // namespace

float noseAhead(const Pose& pose) {
    return (pose[Head].turn * Point(1.81F, 1.43F) + pose[Head].shift).real();
}

Pose gallop(float strides, float effort) {
    // Reaches 1 when the stride is at `peak` and repeats with every stride.
    const auto wave = [&](float peak) { return std::cos(2 * std::numbers::pi_v<float> * (strides - peak)); };
    Pose pose;
    const Move bounce{.shift = {0, effort * (0.06F * wave(0.87F) - 0.04F)}};
    pose[Trunk] = jointed(bounce, {0, 1.25F}, effort * 0.065F * wave(0.05F));
    pose[Neck] = jointed(pose[Trunk], {0.6F, 1.35F},
                         std::lerp(0.1F + 0.03F * wave(0), 0.08F * wave(0) - 0.2F, effort));
    pose[Head] = jointed(pose[Neck], {1.3F, 1.82F}, effort * (0.36F - 0.08F * wave(0.05F)) - 0.1F);
    pose[Mane] = jointed(pose[Neck], {0.5F, 1.6F}, effort * 0.035F * std::sin(strides * 19));
    // The tail points backwards, so a positive angle lowers it, while the same sign raises the
    // neck. At effort 0 it hangs down by 0.9, and by another 0.5 from the next joint.
    pose[Dock] = jointed(pose[Trunk], {-0.8F, 1.5F}, std::lerp(0.9F, 0.16F * wave(0.6F), effort));
    pose[Tail] = jointed(pose[Dock], {-1.1F, 1.52F}, std::lerp(0.5F, 0.28F * wave(0.8F), effort));
    pose[TailEnd] = jointed(pose[Tail], {-1.45F, 1.46F}, effort * 0.4F * wave(0));
    // The jockey rides the horse's motion out in the knees.
    pose[Rider] = {.shift = {effort * 0.05F * wave(0.55F), effort * (0.04F * wave(0.9F) - 0.02F) - 0.1F}};

    const auto swing = [&](int first, const Leg& leg, float touchesDown) {
        const Move* parent = &pose[Trunk];
        for (const Joint& joint : leg) {
            // Key 0 is the touching down, so each leg runs the same keys later by its own
            // `touchesDown`. At effort 0 the angles vanish and the legs stand straight.
            pose[first] = jointed(*parent, joint.pivot, effort * angleAt(joint.keys, strides - touchesDown));
            parent = &pose[first++];
        }
    };
    // The four beats of the gallop, after which all hooves are in the air.
    swing(RightHind, hindLeg, 0);
    swing(LeftHind, hindLeg, 0.12F);
    swing(RightFore, foreleg, 0.31F);
    swing(LeftFore, foreleg, 0.45F);
    return pose;
}

} // namespace vesk::derby
