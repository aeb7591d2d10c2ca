// Writes the light of a photographer's studio as a Radiance picture: what polished things reflect.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>

namespace {

constexpr int width = 512;
constexpr int height = 256;

using Light = std::array<double, 3>;

/// A soft-edged lamp, placed and sized in degrees.
struct Lamp {
    double azimuth, elevation, halfWidth, halfHeight;
    Light light;
};

constexpr Lamp lamps[] = {
    {.azimuth = 40, .elevation = 48, .halfWidth = 24, .halfHeight = 11, .light = {9, 8.2, 7}},
    {.azimuth = 150, .elevation = 36, .halfWidth = 15, .halfHeight = 9, .light = {5, 5.3, 6}},
    {.azimuth = 235, .elevation = 55, .halfWidth = 26, .halfHeight = 8, .light = {7, 6.3, 5.2}},
    {.azimuth = 315, .elevation = 22, .halfWidth = 20, .halfHeight = 5, .light = {5, 4.2, 3.2}},
};

double falloff(double distance, double half) {
    const double t = std::clamp((half - std::abs(distance)) / 5 + 0.5, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Light lightFrom(double azimuth, double elevation) {
    const double room = 0.32 + 0.22 * std::sin(elevation * std::numbers::pi / 180);
    Light light{room, room * 0.95, room * 0.88};
    for (const Lamp& lamp : lamps) {
        const double share = falloff(std::remainder(azimuth - lamp.azimuth, 360), lamp.halfWidth) *
                             falloff(elevation - lamp.elevation, lamp.halfHeight);
        for (size_t channel = 0; channel < light.size(); ++channel)
            light[channel] += share * lamp.light[channel];
    }
    return light;
}

/// Three mantissas and the exponent that they share.
void writePixel(std::ostream& out, const Light& light) {
    int exponent = 0;
    std::frexp(std::ranges::max(light), &exponent);
    for (const double channel : light)
        out.put(static_cast<char>(static_cast<int>(std::ldexp(channel, 8 - exponent))));
    out.put(static_cast<char>(exponent + 128));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vesk-studio FILE.hdr\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " << height << " +X " << width << "\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            writePixel(out, lightFrom(360.0 * (x + 0.5) / width, 90 - 180.0 * (y + 0.5) / height));
    return out.flush() ? 0 : 1;
}
