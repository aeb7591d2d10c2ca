/*
 * Paints scenes and marks in code: a lit backdrop with an optional pattern, a glow, a progress
 * arc, a stopwatch and a star. The backdrop lays its light first, then rays or lattice, and grain
 * last. The functions change the painter's pen, brush or transform as they go, so the order of
 * drawing matters. Qt's pies and arcs count sixteenths of a degree, counter-clockwise from three
 * o'clock, hence the factor 16 and the start at 90 for twelve o'clock.
 */
#include "ui/art/art.h"

#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <random>

namespace vesk::art {
namespace {

// Each of the 24 wedges spans 7 degrees and starts 15 after the last, which leaves 8 bare between
// them. The brush has faded out at 260, inside the wedges' radius of 400, so their outer edge
// never shows.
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
            // 0.707 of a step is half the diagonal of a cell, so the four circles round a cell
            // meet in its middle and form petals.
            p.drawEllipse(QPointF(x, y), step * 0.707, step * 0.707);
            fillDisc(p, 0.7, thread, QPointF(x, y));
        }
    }
}

/// The nap of cloth, which also hides the steps of the gradients.
void paintGrain(QPainter& p) {
    QImage tile(128, 128, QImage::Format_ARGB32_Premultiplied);
    // Left at its default seed, so the grain is the same at each call.
    std::minstd_rand noise;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(noise() % 22)));
    // Without the transform the tile maps to pixels one to one instead of being stretched.
    // Anything painted after this would no longer be in the units of the art.
    p.resetTransform();
    p.fillRect(p.window(), tile);
}

} // namespace

void backdrop(QPainter& p, const QVariantMap& args) {
    const QRectF area = p.transform().inverted().mapRect(QRectF(p.window()));
    const QColor color = colorOf(args["color"]);
    const QPointF focus(args["focus"].toDouble() * area.right(), -5);

    // With the area centred on 0, its farther side is area.right() plus |focus.x()| away, so the
    // light reaches past it by a quarter of area.right().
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
    // Stretches the disc to the window's shape: at 400 by 200, x doubles, and the radius of 100
    // becomes 200 across and 100 down.
    p.scale(static_cast<double>(p.window().width()) / p.window().height(), 1);
    fillDisc(p, 100, fading);
}

void arc(QPainter& p, const QVariantMap& args) {
    // The outer edge stays at 98 whatever the width: 22 gives a radius of 87 and a band from 76 to
    // 98.
    const double width = args.value("width", 22).toDouble(), radius = 98 - width / 2;
    strokeCircle(p, radius, width, withAlpha(Qt::white, 0.14));
    p.setPen(QPen(colorOf(args["color"]), width, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90 * 16,
              qRound(args["fill"].toDouble() * 360 * 16));
}

/// A stopwatch whose dial is coloured for the share of the time that is left, from twelve o'clock round
/// against the hands, with the hand at its edge.
void clock(QPainter& p, const QVariantMap& args) {
    const QColor color = colorOf(args["color"]);
    const double fill = std::clamp(args["fill"].toDouble(), 0.0, 1.0);

    // The crown and the two buttons beside it stand above the case.
    p.setBrush(brass());
    p.drawRoundedRect(QRectF(-17, -100, 34, 10), 3, 3);
    p.drawRect(QRectF(-8, -92, 16, 14));
    // The buttons turn about the centre of the case, 8 below the origin. Restoring the painter
    // keeps the second turn from adding to the first.
    for (const double side : {-1.0, 1.0}) {
        p.save();
        p.translate(0, 8);
        p.rotate(side * 42);
        p.drawRoundedRect(QRectF(-7, -94, 14, 12), 2, 2);
        p.restore();
    }

    p.translate(0, 8);
    fillDisc(p, 84, withAlpha(Qt::black, 0.35), {2, 4});
    fillDisc(p, 84, brass());
    fillDisc(p, 79, QColor("#2b1e08"));
    // A lit track round the dial tells the colour also when little time is left to fill it.
    fillDisc(p, 77, color);
    QRadialGradient dial({-18, -24}, 100);
    dial.setStops({{0, QColor("#2f3947")}, {1, QColor("#0b0f14")}});
    fillDisc(p, 69, withAlpha(Qt::black, 0.5));
    fillDisc(p, 68, dial);

    const double radius = 64;
    QRadialGradient sector({}, radius);
    sector.setStops({{0, color.lighter(135)}, {0.7, color}, {1, color.darker(125)}});
    p.setBrush(sector);
    p.drawPie(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90 * 16, qRound(fill * 360 * 16));

    // The marks run out to 66, beyond the sector's 64, and are drawn after it, so they stay
    // visible when it is full.
    for (int tick = 0; tick < 60; ++tick) {
        const bool major = tick % 5 == 0;
        const QLineF line = QLineF::fromPolar(major ? 54 : 60, tick * 6);
        p.setPen(
            QPen(withAlpha(Qt::white, major ? 0.9 : 0.45), major ? 4 : 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(line.p2(), QLineF::fromPolar(66, tick * 6).p2());
    }

    // The same clamped fill ends the sector, so the two agree: 0.25 gives 180 degrees, with the
    // tip at (-60, 0), nine o'clock.
    const QPointF tip = QLineF::fromPolar(60, 90 + fill * 360).p2();
    p.setPen(QPen(withAlpha(Qt::black, 0.5), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 3), tip + QPointF(2, 3));
    p.setPen(QPen(QColor("#fff6dc"), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(), tip);
    p.setPen(Qt::NoPen);
    fillDisc(p, 10, brass());
    fillDisc(p, 3.5, QColor("#2b1e08"));

    QRadialGradient glint({-26, -36}, 70);
    glint.setStops({{0, withAlpha(Qt::white, 0.2)}, {1, withAlpha(Qt::white, 0)}});
    fillDisc(p, 68, glint);
}

void star(QPainter& p, const QVariantMap& args) {
    QPolygonF points;
    // Even points lie 96 out and odd ones 44, 36 degrees apart, beginning with a tip straight up.
    for (int i = 0; i < 10; ++i)
        points << QLineF::fromPolar(i % 2 ? 44 : 96, 90 + i * 36).p2();
    const QColor color = colorOf(args["color"]);
    QRadialGradient shine({-10, -20}, 110);
    shine.setStops({{0, color.lighter(160)}, {1, color.darker(125)}});
    p.setBrush(shine);
    p.drawPolygon(points);
}

} // namespace vesk::art
