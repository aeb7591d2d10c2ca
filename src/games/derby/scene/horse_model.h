#pragma once

#include "games/derby/scene/skeleton.h"
#include "scene/mesh.h"

namespace vesk::derby {

/// A horse with its tack and its jockey, as a skin over the skeleton. It is textured by the signs picture.
struct HorseModel {
    /// A vertex follows `from`, and by `share` also `to`.
    struct Binding {
        int from;
        int to;
        float share;
    };

    explicit HorseModel(int horse);

    /// Adds the horse in this pose: its body to `field`, and its reins to `wireField`.
    void appendTo(scene::Mesh& field, scene::Mesh& wireField, const Pose& pose,
                  const QMatrix4x4& placing) const;

    scene::Mesh mesh;
    std::vector<Binding> bindings;
    /// Too thin to stay smooth without multisampling, so drawn by the wire material: every vertex lies on the
    /// axis, and its normal points out to the surface.
    scene::Mesh wires;
    std::vector<Binding> wireBindings;
};

} // namespace vesk::derby
