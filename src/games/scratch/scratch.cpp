#include "games/scratch/scratch.h"

#include "engine/tween.h"

#include <QVector2D>

namespace vesk {
namespace {

float distanceToStroke(QVector2D point, QVector2D from, QVector2D to) {
    const QVector2D stroke = to - from;
    const float along =
        stroke.isNull() ? 0 : QVector2D::dotProduct(point - from, stroke) / stroke.lengthSquared();
    return point.distanceToPoint(from + std::clamp(along, 0.0F, 1.0F) * stroke);
}

} // namespace

QImage Scratch::wholeCover() {
    QImage cover(width, height, QImage::Format_Alpha8);
    cover.fill(Qt::black);
    return cover;
}

void Scratch::PainTexture(QPointF from, QPointF to) {
    const QVector2D size(width, height), start = QVector2D(from) * size, end = QVector2D(to) * size;
    constexpr int reach = brushSize + 2;
    const QRect touched = QRectF(start.toPointF(), end.toPointF())
                              .normalized()
                              .toRect()
                              .adjusted(-reach, -reach, reach, reach) &
                          cover_.rect();
    for (int y = touched.top(); y <= touched.bottom(); ++y) {
        uchar* row = cover_.scanLine(y);
        for (int x = touched.left(); x <= touched.right(); ++x) {
            // The pixel just beyond the brush keeps a share of its cover, which smooths the edge.
            const float beyond = distanceToStroke(QVector2D(QPoint(x, y)), start, end) - brushSize;
            const auto left = static_cast<uchar>(255 * std::clamp(beyond, 0.0F, 1.0F));
            rubbedPixels_ += left == 0 && row[x] > 0;
            row[x] = std::min(row[x], left);
        }
    }
    emit changed();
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
