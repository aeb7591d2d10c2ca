/*
 * Paints a texture by name and hands its pixels to Qt Quick 3D. setName() finds the picture's size
 * and painting function in a table, lets the function draw on a transparent image with an
 * antialiasing painter that has no pen, and uploads the result. The random numbers start from a
 * fixed seed, so a picture comes out alike each time, but an extra draw changes whatever is
 * painted after it.
 */
#include "games/derby/scene/pictures.h"

#include "games/derby/scene/silks.h"
#include "ui/art/art.h"

#include <QPainterPath>

#include <cmath>

namespace vesk {
namespace {

using engine::Random;

/// Draws three times, so that what leaves the picture on one side enters it on the other.
void wrappedEllipse(QPainter& p, const QBrush& brush, QPointF centre, double across, double down) {
    p.setBrush(brush);
    // The copies lie one picture width apart: a cloud puff centred at -20 in the sky also appears
    // at 2028.
    for (const int shift : {-1, 0, 1})
        p.drawEllipse(centre + QPointF(shift * p.device()->width(), 0), across, down);
}

void turf(QPainter& p, Random& random) {
    for (int y = 0; y < 256; y += 2)
        for (int x = 0; x < 256; x += 2)
            p.fillRect(x, y, 2, 2, QColor::fromHslF(random.real(0.23, 0.28), 0.46, random.real(0.33, 0.41)));
    // Only the sides wrap, so the divots keep off the top and bottom: with centres from 6 to 250
    // and at most 4 up or down, they stay within 2 to 254.
    for (int divot = 0; divot < 150; ++divot)
        wrappedEllipse(p, divot % 3 ? QColor(50, 95, 35, 60) : QColor(150, 150, 80, 70),
                       {random.real(0, 256), random.real(6, 250)}, random.real(2, 9), random.real(1, 4));
}

void sky(QPainter& p, Random& random) {
    QLinearGradient air(0, 0, 0, 512);
    air.setStops({{0, QColor("#3b7fd4")}, {0.55, QColor("#7db6ec")}, {0.92, QColor("#dcebf3")}});
    p.fillRect(0, 0, 2048, 512, air);
    for (int cloud = 0; cloud < 20; ++cloud) {
        const QPointF middle(random.real(0, 2048), random.real(150, 410));
        // Clouds shrink towards the horizon, from 1.23 at y = 150 to 0.37 at y = 410.
        const double size = (520 - middle.y()) / 300;
        for (int puff = 0; puff < 70; ++puff) {
            const double aside = random.real(-1, 1);
            // The lift fades to nothing at both ends, which gives the cloud a flat base and a
            // domed top.
            const QPointF offset(aside * 100, -random.real(0, 30) * (1 - aside * aside));
            wrappedEllipse(p, QColor(255, 255, 255, 22), middle + offset * size, random.real(14, 38) * size,
                           random.real(5, 14) * size);
        }
    }
    // Centred on the bottom edge, so just the upper halves show. The paler hills come first, and
    // subtracting the index tends to keep the darker ones in front lower.
    for (int hill = 0; hill < 26; ++hill)
        wrappedEllipse(p, QColor(hill < 13 ? "#a3bfcb" : "#86aaa0"), {random.real(0, 2048), 512},
                       random.real(130, 300), random.real(30, 66) - hill);
    for (int wood = 0; wood < 1100; ++wood)
        wrappedEllipse(p, QColor::fromHslF(0.33, 0.2, random.real(0.33, 0.44)),
                       {random.real(0, 2048), random.real(497, 512)}, random.real(4, 9), random.real(4, 8));
}

void crowd(QPainter& p, Random& random) {
    p.fillRect(0, 0, 512, 512, QColor("#39404a"));
    for (int row = 0; row < 8; ++row) {
        for (int seat = 0; seat < 20; ++seat) {
            if (random.real() < 0.08)
                continue;
            const QPointF head(seat * 25.6 + random.real(8, 18), row * 64 + random.real(10, 22));
            const QColor shirt =
                QColor::fromHslF(random.real(), random.real(0.05, 0.6), random.real(0.2, 0.9));
            wrappedEllipse(p, shirt, head + QPointF(0, 29), 12, 23);
            // The hair lies under the face and reaches 3 higher, so a cap of it stays visible.
            wrappedEllipse(p, QColor::fromHslF(0.08, 0.3, random.real(0.08, 0.4)), head - QPointF(0, 2), 7,
                           7);
            wrappedEllipse(p, QColor::fromHslF(0.07, 0.45, random.real(0.4, 0.78)), head + QPointF(0, 1), 6,
                           7);
        }
        p.fillRect(0, row * 64 + 56, 512, 8, QColor("#868b92"));
    }
}

void tree(QPainter& p, Random& random) {
    p.fillRect(120, 150, 15, 106, QColor("#4a3826"));
    for (int bough = 0; bough < 46; ++bough) {
        // The square root spreads the boughs evenly over the disc instead of crowding its middle.
        // A leaf's centre is at most 84 + 23 = 107 from (128, 112), which leaves 5 free at the
        // top.
        const QPointF middle =
            QPointF(128, 112) + QLineF::fromPolar(84 * std::sqrt(random.real()), random.real(0, 360)).p2();
        for (int leaf = 0; leaf < 70; ++leaf) {
            const QPointF offset = QLineF::fromPolar(random.real(0, 23), random.real(0, 360)).p2();
            const double light = 0.34 - middle.y() / 1500 - offset.y() / 300 + random.real(-0.03, 0.03);
            art::fillDisc(p, random.real(2, 5), QColor::fromHslF(0.27, 0.42, light), middle + offset);
        }
    }
}

void signs(QPainter& p, Random&) {
    const auto sign = [&](QRectF cell, const char* ground, const char* ink, const QString& text) {
        p.fillRect(cell, QColor(ground));
        p.fillPath(art::lettering(text, 80).translated(cell.center()), QColor(ink));
    };
    p.fillRect(0, 0, 512, 512, Qt::white);
    // A horse's index is also its cell as signs::at() counts them. Ten horses fill cells 0 to 9,
    // cells 10 and 11 stay white, and signs::blank points into cell 10.
    for (int horse = 0; horse < derby::horseCount; ++horse) {
        const derby::Silks& own = derby::silks[horse];
        const int column = horse % 4, row = horse / 4;
        sign(QRectF(column * 128, row * 128, 128, 128), own.body, own.ink, own.label);
    }
    sign(QRectF(0, 384, 256, 128), "#b3182b", "#ffffff", "FINISH");
    sign(QRectF(256, 384, 256, 128), "#0f4a30", "#fbe8a9", "DERBY");
}

} // namespace

void CoursePicture::setName(const QString& name) {
    struct Recipe {
        QSize size;
        void (*paint)(QPainter&, Random&);
    };
    static const std::map<QString, Recipe> recipes{{"turf", {{256, 256}, turf}},
                                                   {"sky", {{2048, 512}, sky}},
                                                   {"crowd", {{512, 512}, crowd}},
                                                   {"tree", {{256, 256}, tree}},
                                                   {"signs", {{512, 512}, signs}}};
    name_ = name;
    // An unknown name makes at() throw std::out_of_range.
    const Recipe& recipe = recipes.at(name);
    QImage image(recipe.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        Random random(7);
        recipe.paint(painter, random);
    }
    // RGBA8 needs red first in memory, which ARGB32 does not give on a little-endian machine. The
    // painter has to end before this, hence its own scope.
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    setSize(image.size());
    setFormat(RGBA8);
    setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
}

} // namespace vesk
