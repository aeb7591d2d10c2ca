#pragma once

#include "games/derby/race/programme.h"

#include <QVector3D>

namespace vesk::derby {

struct Shot {
    QVector3D eye;
    QVector3D target;
    /// Horizontal, in degrees.
    float fieldOfView = 50;
};

/// A point above the track.
QVector3D above(double distance, double out, double height);

/// The cameras take over from each other as the leader passes their marks.
Shot shotOf(const Programme::Moment& now);

} // namespace vesk::derby
