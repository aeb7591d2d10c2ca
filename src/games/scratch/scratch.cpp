#include "games/scratch/scratch.h"

#include "engine/tween.h"

#include <QLineF>

#include <array>
#include <cmath>

namespace vesk {
namespace {

/// The brush turns in steps of one radian, not one degree: 360 of them wind round the circle many times
/// and reach the pixels of each ring close to the centre.
constexpr int brushTurns = 360;

} // namespace

QImage Scratch::wholeCover() {
    QImage cover(width, height, QImage::Format_Alpha8);
    cover.fill(Qt::black);
    return cover;
}

void Scratch::PainTexture(QPointF from, QPointF to) {
    const QPointF start(from.x() * width, (1 - from.y()) * height),
        end(to.x() * width, (1 - to.y()) * height);
    // A touch a pixel or less from the last: the brush is as wide as many of them.
    const int touches = static_cast<int>(std::ceil(QLineF(start, end).length()));
    for (int step = touches > 0 ? 1 : 0; step <= touches; ++step) {
        const QPointF point = touches > 0 ? start + (end - start) * step / touches : end;
        touch(static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
    emit changed();
}

void Scratch::touch(float u, float v) {
    static const auto turns = [] {
        std::array<std::pair<float, float>, brushTurns> turns{};
        for (int angle = 0; angle < brushTurns; ++angle)
            turns[angle] = {std::cos(static_cast<float>(angle)), std::sin(static_cast<float>(angle))};
        return turns;
    }();
    constexpr auto reach = static_cast<float>(brushSize + 1);
    if (u < -reach || v < -reach || u > width + reach || v > height + reach)
        return;
    for (int angle = 0; angle < brushTurns; ++angle) {
        const auto [cos, sin] = turns[angle];
        for (int radius = angle == 0 ? 0 : brushSize; radius >= 0; --radius) {
            const auto x = static_cast<int>(cos * static_cast<float>(radius) + u);
            const auto y = static_cast<int>(sin * static_cast<float>(radius) + v);
            // The first column and the bottom row keep their cover.
            if (x < 1 || y < 1 || x >= width || y >= height)
                continue;
            uchar& pixel = cover_.scanLine(height - 1 - y)[x];
            rubbedPixels_ += pixel != 0;
            pixel = 0;
        }
    }
}

engine::Steps Scratch::SetScratchedTexture(bool isAuto) {
    const double columnsPerFrame = isAuto ? 10 : 100;
    return engine::tween(width / columnsPerFrame / engine::FrameLoop::framesPerSecond, [this](double share) {
        wipedColumns_ = static_cast<int>(share * width);
        for (int y = 0; y < height; ++y)
            std::fill_n(cover_.scanLine(y), wipedColumns_, 0);
        emit changed();
    });
}

void Scratch::ResetTexture() {
    cover_ = wholeCover();
    rubbedPixels_ = wipedColumns_ = 0;
    emit changed();
}

} // namespace vesk
