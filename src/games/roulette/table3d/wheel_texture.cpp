/*
 * Paints the wheel's surfaces with QPainter or pixel by pixel and hands the chosen one to Qt Quick
 * 3D as RGBA bytes. The rotor is drawn in the wheel's own units around its centre: pockets and
 * cone leaves are each painted at the top, and the painter is turned between them. The wood serves
 * both as a surface of its own and as the veneer of the cone. Random streaks use a fixed seed, so
 * the grain is the same on every run.
 */
#include "games/roulette/table3d/wheel_texture.h"

#include "engine/random.h"
#include "games/roulette/table3d/ball_throw.h"
#include "games/roulette/wheel.h"
#include "ui/art/art.h"

#include <QPainterPath>

#include <numbers>

namespace vesk::roulette {
namespace {

using namespace bowl;

QImage blank(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Mahogany: streaks of several widths, which wander as they run along.
QImage wood() {
    constexpr int width = 1024, height = 256;
    engine::Random random(7);
    std::array<double, 256> streaks;
    std::ranges::generate(streaks, [&] { return random.real(-1, 1); });
    const auto streakAt = [&](double place) {
        // The 256 added keeps the index positive, since the wandering can take the place below
        // zero. A place of -2.25 reads streaks 253 and 254, three quarters of the way to the
        // second.
        const auto index = static_cast<std::size_t>(place + 256);
        return std::lerp(streaks[index % 256], streaks[(index + 1) % 256], place - std::floor(place));
    };

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The waves make 3 and 8 whole turns over the width, which is what lets the right edge
            // join the left.
            const double along = 2 * std::numbers::pi * x / width;
            const double across =
                y + 13 * std::sin(3 * along + y * 0.021) + 4 * std::sin(8 * along - y * 0.05);
            // The weights add up to 1, so the tone stays within -1 to 1 and each colour within a
            // byte: red, for one, runs from 46 to 170.
            const double tone = 0.42 * streakAt(across / 17) + 0.34 * streakAt(across / 5 + 40) +
                                0.24 * streakAt(across / 1.6);
            line[x] = qRgb(qRound(108 + 62 * tone), qRound(40 + 32 * tone), qRound(14 + 12 * tone));
        }
    }
    return image;
}

/// The part of a ring that stands at the top, `degrees` wide.
QPainterPath sector(double inner, double outer, double degrees) {
    QPainterPath path;
    const QRectF big(-outer, -outer, 2 * outer, 2 * outer), small(-inner, -inner, 2 * inner, 2 * inner);
    // Qt counts these angles anticlockwise from three o'clock, so 90 is the top. The outer arc
    // runs from right to left and the inner one back.
    path.arcMoveTo(big, 90 - degrees / 2);
    path.arcTo(big, 90 - degrees / 2, degrees);
    path.arcTo(small, 90 + degrees / 2, -degrees);
    path.closeSubpath();
    return path;
}

void paintPockets(QPainter& p, int pockets) {
    const double pitch = 360.0 / pockets;
    // The order is clockwise, as is the painter's turning. One full round of pockets brings the
    // painter back to where it began, which the cone relies on.
    for (const int number : wheelOrder(pockets)) {
        const QColor color(isZero(number) ? "#0b8a45" : isRed(number) ? "#bd1020" : "#121114");
        p.fillPath(sector(pocketsInner, rotorEdge + 1, pitch), color);
        p.strokePath(sector(pocketsOuter, rotorEdge + 1, pitch), QPen(QColor("#e0b95c"), 0.4));
        // The frets' shade.
        p.strokePath(sector(pocketsInner + 0.6, pocketsOuter - 0.6, pitch), QPen(QColor(0, 0, 0, 50), 2.6));
        const QPainterPath figures = art::lettering(QString::fromStdString(numberName(number)), 6.5);
        p.fillPath(QTransform().translate(0, -60.6).scale(1.08, 1).map(figures), QColor("#fffaf0"));
        p.rotate(pitch);
    }
}

void paintCone(QPainter& p) {
    constexpr int leaves = 8;
    QBrush veneer(wood());
    // Turns the grain to run along the radius, shrinks it, and centres the 256 rows of the wood on
    // the leaf's middle line. The brush repeats along the grain, where the wood joins up with
    // itself.
    veneer.setTransform(QTransform().rotate(90).scale(0.3, 0.15).translate(0, -128));
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const QPainterPath path = sector(1, pocketsInner, 360.0 / leaves);
        p.fillPath(path, veneer);
        p.fillPath(path, leaf % 2 ? QColor(255, 160, 70, 40) : QColor(0, 0, 0, 20));
        p.strokePath(path, QPen(QColor("#d9b263"), 0.35));
        p.rotate(360.0 / leaves);
    }
    art::strokeCircle(p, 39.5, 1.5, QColor("#1c0e08"));
    for (const double radius : {38.6, 40.4})
        art::strokeCircle(p, radius, 0.35, QColor("#d9b263"));
    // Darkest out to 13.5, half of the radius, and gone at 27: the shade round the foot of the
    // turret.
    QRadialGradient shade({}, 27);
    shade.setStops({{0.5, QColor(0, 0, 0, 170)}, {1, Qt::transparent}});
    art::fillDisc(p, 27, shade);
}

QImage rotor(int pockets) {
    QImage image = blank(1280);
    // Black in place of transparent, because this surface is declared opaque and the disc leaves
    // the corners of the square unpainted.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scaling comes first, so the shift to the centre is given in wheel units and the whole rotor
    // spans the picture.
    p.scale(image.width() / (2 * rotorEdge), image.height() / (2 * rotorEdge));
    p.translate(rotorEdge, rotorEdge);
    paintPockets(p, pockets);
    paintCone(p);
    p.end();
    return image;
}

QImage shadow() {
    QImage image = blank(128);
    QRadialGradient fading({64, 64}, 63);
    // The fade ends at 63 of 64 pixels, so the picture's border is fully transparent and shows no
    // edge.
    fading.setStops({{0.6, QColor(0, 0, 0, 220)}, {0.82, QColor(0, 0, 0, 70)}, {1, Qt::transparent}});
    QPainter(&image).fillRect(image.rect(), fading);
    return image;
}

} // namespace

void WheelTexture::componentComplete() {
    QQuick3DTextureData::componentComplete();
    // The conversion gives all three pictures the byte order that RGBA8 expects. At four bytes a
    // pixel the rows have no padding, and the byte array copies them before the image goes.
    const QImage image = (surface_ == Wood    ? wood()
                          : surface_ == Rotor ? rotor(pockets_)
                                              : shadow())
                             .convertToFormat(QImage::Format_RGBA8888);
    setSize(image.size());
    setFormat(RGBA8);
    setHasTransparency(surface_ == Shadow);
    setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
}

} // namespace vesk::roulette
