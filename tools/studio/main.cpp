// Writes the light of a photographer's studio as a Radiance picture: what polished things reflect.

#include "scene/studio_light.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

constexpr int width = 512;
constexpr int height = 256;

using vesk::scene::Light;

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
            writePixel(out,
                       vesk::scene::studioLight(360.0 * (x + 0.5) / width, 90 - 180.0 * (y + 0.5) / height));
    return out.flush() ? 0 : 1;
}
