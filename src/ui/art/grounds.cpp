#include "ui/art/art.h"

#include <QPainterPath>
#include <QtMath>

#include <random>

namespace vesk::art {
namespace {

void paintRays(QPainter& p, QPointF centre) {
    QRadialGradient fading(centre, 260);
    fading.setStops({{0, withAlpha(Qt::white, 0.09)}, {1, withAlpha(Qt::white, 0)}});
    p.setBrush(fading);
    for (int i = 0; i < 24; ++i)
        p.drawPie(QRectF(centre - QPointF(400, 400), QSizeF(800, 800)), i * 15 * 16, 7 * 16);
}

void paintLattice(QPainter& p, QRectF area) {
    constexpr int step = 16;
    const QColor thread = withAlpha(QColor("#ffe9a8"), 0.055);
    for (int x = -20 * step; x < 20 * step; x += step) {
        for (int y = -7 * step; y < 7 * step; y += step) {
            if (!area.adjusted(-step, -step, step, step).contains(x, y))
                continue;
            p.setPen(QPen(thread, 0.3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), step * 0.707, step * 0.707);
            fillDisc(p, 0.7, thread, QPointF(x, y));
        }
    }
}

/// The nap of cloth, which also hides the steps of the gradients.
void paintGrain(QPainter& p) {
    QImage tile(128, 128, QImage::Format_ARGB32_Premultiplied);
    std::minstd_rand noise;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(noise() % 22)));
    p.resetTransform();
    p.fillRect(p.window(), tile);
}

} // namespace

void backdrop(QPainter& p, const QVariantMap& args) {
    const QRectF area = p.transform().inverted().mapRect(QRectF(p.window()));
    const QColor color = colorOf(args["color"]);
    const QPointF focus(args["focus"].toDouble() * area.right(), -5);

    QRadialGradient light(focus, area.right() * 1.25 + std::abs(focus.x()));
    light.setStops({{0, color.lighter(125)},
                    {0.4, color.darker(125)},
                    {0.8, color.darker(290)},
                    {1, color.darker(480)}});
    p.fillRect(area, light);
    if (args["pattern"] == "rays")
        paintRays(p, focus);
    else if (args["pattern"] == "lattice")
        paintLattice(p, area);
    paintGrain(p);
}

void glow(QPainter& p, const QVariantMap& args) {
    const QColor color = colorOf(args["color"]);
    QRadialGradient fading({}, 100);
    fading.setStops({{0, color},
                     {0.4, withAlpha(color, color.alphaF() * 0.6)},
                     {0.75, withAlpha(color, color.alphaF() * 0.14)},
                     {1, withAlpha(color, 0)}});
    p.scale(static_cast<double>(p.window().width()) / p.window().height(), 1);
    fillDisc(p, 100, fading);
}

void arc(QPainter& p, const QVariantMap& args) {
    const double width = args.value("width", 22).toDouble(), radius = 98 - width / 2;
    strokeCircle(p, radius, width, withAlpha(Qt::white, 0.14));
    p.setPen(QPen(colorOf(args["color"]), width, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90 * 16,
              qRound(args["fill"].toDouble() * 360 * 16));
}

void star(QPainter& p, const QVariantMap& args) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i)
        points << QLineF::fromPolar(i % 2 ? 44 : 96, 90 + i * 36).p2();
    const QColor color = colorOf(args["color"]);
    QRadialGradient shine({-10, -20}, 110);
    shine.setStops({{0, color.lighter(160)}, {1, color.darker(125)}});
    p.setBrush(shine);
    p.drawPolygon(points);
}

} // namespace vesk::art
