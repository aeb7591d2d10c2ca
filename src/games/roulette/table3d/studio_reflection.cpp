#include "games/roulette/table3d/studio_reflection.h"

#include "scene/studio_light.h"

#include <QVector3D>

#include <cmath>
#include <numbers>

namespace vesk::roulette {
namespace {

using scene::Light;

constexpr double degree = std::numbers::pi / 180;

struct Sample {
    QVector3D direction;
    Light light;
};

QVector3D directionOf(double azimuth, double elevation) {
    return {static_cast<float>(std::cos(elevation * degree) * std::cos(azimuth * degree)),
            static_cast<float>(std::sin(elevation * degree)),
            static_cast<float>(std::cos(elevation * degree) * std::sin(azimuth * degree))};
}

/// Each texel's centre, as azimuth and elevation in degrees.
template <typename Each>
void forTexels(int width, int height, Each each) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            each(360.0 * (x + 0.5) / width, 90 - 180.0 * (y + 0.5) / height);
}

/// The light that falls on a surface facing `normal`, averaged over the half of the room in front of it.
Light received(const std::vector<Sample>& room, QVector3D normal) {
    Light sum{};
    double weights = 0;
    for (const Sample& sample : room) {
        // Each sample stands for a patch of the room that shrinks towards the poles.
        const double patch = std::sqrt(std::max(0.0, 1.0 - sample.direction.y() * sample.direction.y()));
        const double weight = std::max(0.0F, QVector3D::dotProduct(normal, sample.direction)) * patch;
        for (size_t channel = 0; channel < sum.size(); ++channel)
            sum[channel] += weight * sample.light[channel];
        weights += patch;
    }
    // Over the whole sphere the cosine averages a quarter, so a uniform room gives its own light back.
    for (double& channel : sum)
        channel *= 4 / weights;
    return sum;
}

} // namespace

void StudioReflection::componentComplete() {
    QQuick3DTextureData::componentComplete();
    const int width = diffuse_ ? 32 : 256, height = width / 2;
    std::vector<Light> texels;
    if (diffuse_) {
        std::vector<Sample> room;
        forTexels(64, 32, [&](double azimuth, double elevation) {
            room.push_back({directionOf(azimuth, elevation), scene::studioLight(azimuth, elevation)});
        });
        forTexels(width, height, [&](double azimuth, double elevation) {
            texels.push_back(received(room, directionOf(azimuth, elevation)));
        });
    } else {
        forTexels(width, height, [&](double azimuth, double elevation) {
            texels.push_back(scene::studioLight(azimuth, elevation, blur_));
        });
    }
    QByteArray data(static_cast<qsizetype>(texels.size() * 4 * sizeof(float)), Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(data.data());
    for (const Light& light : texels) {
        for (const double channel : light)
            *out++ = static_cast<float>(channel);
        *out++ = 1;
    }
    setSize({width, height});
    setFormat(RGBA32F);
    setTextureData(data);
}

} // namespace vesk::roulette
