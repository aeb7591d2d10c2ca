#include "games/roulette/table3d/studio_reflection.h"

#include "scene/studio_light.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vesk::roulette {
namespace {

using scene::Light;

constexpr double degree = std::numbers::pi / 180;

struct Sample {
    QVector3D direction;
    double patch;
    Light light;
};

/// The direction that the texel at `x`, `y` stands for, each from -1 to 1: the upper half of the room folded
/// flat as a square on its point, and the lower half folded out around it. Unlike azimuth and elevation, a
/// direction finds its place here without a trigonometric function, which a software renderer pays dearly
/// for in every pixel.
QVector3D unfolded(double x, double y) {
    const double up = 1 - std::abs(x) - std::abs(y);
    if (up < 0) {
        const double foldedX = (1 - std::abs(y)) * (x < 0 ? -1 : 1);
        y = (1 - std::abs(x)) * (y < 0 ? -1 : 1);
        x = foldedX;
    }
    return {static_cast<float>(x), static_cast<float>(up), static_cast<float>(y)};
}

/// Each texel's direction and the patch of the room that it covers, which is smaller where the folded square
/// lies further from the room's centre.
template <typename Each>
void forTexels(int side, Each each) {
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const QVector3D folded = unfolded(2 * (column + 0.5) / side - 1, 2 * (row + 0.5) / side - 1);
            const double distance = folded.length();
            each(folded / static_cast<float>(distance), 1 / (distance * distance * distance));
        }
    }
}

scene::Light lightFrom(QVector3D direction, double blur = 0) {
    return scene::studioLight(std::atan2(direction.z(), direction.x()) / degree + 180,
                              std::asin(direction.y()) / degree, blur);
}

/// The light that falls on a surface facing `normal`, averaged over the half of the room in front of it.
Light received(const std::vector<Sample>& room, QVector3D normal) {
    Light sum{};
    double weights = 0;
    for (const Sample& sample : room) {
        const double weight = std::max(0.0F, QVector3D::dotProduct(normal, sample.direction)) * sample.patch;
        for (size_t channel = 0; channel < sum.size(); ++channel)
            sum[channel] += weight * sample.light[channel];
        weights += sample.patch;
    }
    // Over the whole sphere the cosine averages a quarter, so a uniform room gives its own light back.
    for (double& channel : sum)
        channel *= 4 / weights;
    return sum;
}

} // namespace

void StudioReflection::componentComplete() {
    QQuick3DTextureData::componentComplete();
    const int side = diffuse_ ? 32 : 256;
    std::vector<Light> texels;
    if (diffuse_) {
        std::vector<Sample> room;
        forTexels(64, [&](QVector3D direction, double patch) {
            room.push_back({direction, patch, lightFrom(direction)});
        });
        forTexels(side, [&](QVector3D direction, double) { texels.push_back(received(room, direction)); });
    } else {
        forTexels(side, [&](QVector3D direction, double) { texels.push_back(lightFrom(direction, blur_)); });
    }
    // Eight bits a channel, the square root of the light's share of the brightest: a software renderer reads
    // such a picture faster than one of floating-point numbers, and under the root the dim parts of the room
    // keep their shades. The wheel comes out within 4 of 255 of what the floating-point pictures gave.
    QByteArray data(static_cast<qsizetype>(texels.size() * 4), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(data.data());
    for (const Light& light : texels) {
        for (const double channel : light)
            *out++ = static_cast<unsigned char>(
                std::lround(255 * std::sqrt(std::clamp(channel / brightest, 0.0, 1.0))));
        *out++ = 255;
    }
    setSize({side, side});
    setFormat(RGBA8);
    setTextureData(data);
}

} // namespace vesk::roulette
