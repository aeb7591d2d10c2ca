#pragma once

#include <array>
#include <complex>

/// A horse faces along x, with y up, and all its joints turn in that plane. So a point is a complex number,
/// and a turn is a product.
namespace vesk::derby {

using Point = std::complex<float>;

/// Each leg is three bones, from the body down.
enum Bone {
    Trunk,
    Neck,
    Head,
    Dock,
    Tail,
    TailEnd,
    Mane,
    Rider,
    LeftFore,
    RightFore = LeftFore + 3,
    LeftHind = RightFore + 3,
    RightHind = LeftHind + 3,
    boneCount = RightHind + 3
};

/// Takes a point of the standing horse to where its bone has moved it.
struct Move {
    Point turn = 1;
    Point shift = 0;
};
using Pose = std::array<Move, boneCount>;

/// How far the nose is ahead of the horse's middle.
float noseAhead(const Pose& pose);

/// `strides` counts whole strides. `effort` is 0 for a standing horse and 1 at full gallop.
Pose gallop(float strides, float effort);

} // namespace vesk::derby
