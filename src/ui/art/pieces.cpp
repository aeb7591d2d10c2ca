/*
 * Paints a chip, a die and a jersey from back to front, so that each layer hides the joints of
 * those beneath it. Chip and die get their thickness from a darker shape that shows below the
 * body.
 */
#include "ui/art/art.h"

#include <QPainterPath>

namespace vesk::art {

void chip(QPainter& p, const QVariantMap& args) {
    const QColor color = colorOf(args["color"]);
    const QColor spots(qGray(color.rgb()) > 200 ? "#2458b8" : "#fbf5e6");
    fillDisc(p, 93, withAlpha(Qt::black, 0.4), {0, 7});
    fillDisc(p, 92, color.darker(210), {0, 3});
    // Raises the face above the edge disc already drawn, whose lowest 7 units (95 against 88) stay
    // in sight as the chip's side.
    p.translate(0, -4);

    QLinearGradient clay(0, -92, 0, 92);
    clay.setStops({{0, color.lighter(122)}, {1, color.darker(122)}});
    fillDisc(p, 92, clay);
    p.setPen(QPen(spots, 19, Qt::SolidLine, Qt::FlatCap));
    // Eight spots of 20 degrees, centred on the multiples of 45. The pen of 19 about radius 82
    // covers 72.5 to 91.5, just within the clay.
    for (int i = 0; i < 8; ++i)
        p.drawArc(QRectF(-82, -82, 164, 164), (i * 45 - 10) * 16, 20 * 16);
    strokeCircle(p, 91, 2, withAlpha(Qt::black, 0.3));

    QRadialGradient inlay({0, -20}, 90);
    inlay.setStops({{0, QColor("#fffdf5")}, {1, QColor("#e4dac0")}});
    fillDisc(p, 63, inlay);
    strokeCircle(p, 64, 4, brass());
}

void die(QPainter& p, const QVariantMap& args) {
    const QColor color = colorOf(args["color"]);
    p.setBrush(color.darker(190));
    p.drawRoundedRect(QRectF(-94, -90, 188, 188), 40, 40);
    QLinearGradient body(-90, -90, 70, 90);
    body.setStops({{0, color.lighter(125)}, {1, color.darker(118)}});
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-94, -96, 188, 184), 40, 40);

    // The nine places of a face, row by row.
    constexpr int faces[] = {
        0, 0b000'010'000, 0b001'000'100, 0b001'010'100, 0b101'000'101, 0b101'010'101, 0b101'101'101};
    const int face = args["face"].toInt();
    const QColor pip(qGray(color.rgb()) > 170 ? (face == 1 ? "#c81e32" : "#1d1712") : "#fffaf0");
    // The test of the face also guards the table: a value outside 1 to 6 leaves the die blank.
    for (int place = 0; place < 9 && face >= 1 && face <= 6; ++place) {
        const int column = place % 3 - 1, row = place / 3 - 1;
        // Bit 0 is the upper left place. Face 2 has bits 2 and 6, which gives pips at (48, -52)
        // and (-48, 44); the 4 taken off centres them on the body, which runs from -96 to 88.
        if (faces[face] >> place & 1)
            fillDisc(p, face == 1 ? 26 : 19, pip, QPointF(column * 48, row * 48 - 4));
    }
}

void jersey(QPainter& p, const QVariantMap& args) {
    const QColor body = colorOf(args["body"]);
    p.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colorOf(args["trim"]));
    // The sleeves are left open at x 48, where the trunk, painted later, covers the seam.
    for (const double side : {-1, 1}) {
        QPainterPath sleeve({48 * side, -76});
        sleeve.cubicTo(84 * side, -66, 92 * side, -10, 96 * side, 52);
        sleeve.lineTo(68 * side, 58);
        sleeve.lineTo(48 * side, -20);
        p.drawPath(sleeve);
    }

    QPainterPath trunk({-24, -88});
    trunk.quadTo(0, -58, 24, -88);
    trunk.lineTo(58, -72);
    trunk.quadTo(50, 10, 56, 86);
    trunk.quadTo(0, 100, -56, 86);
    trunk.quadTo(-50, 10, -58, -72);
    trunk.closeSubpath();
    QLinearGradient satin(-58, 0, 58, 0);
    satin.setStops({{0, body.darker(125)}, {0.35, body.lighter(110)}, {1, body.darker(135)}});
    p.setBrush(satin);
    p.drawPath(trunk);
    p.fillPath(lettering(args["label"].toString(), 100).translated(0, 12), colorOf(args["ink"]));
}

} // namespace vesk::art
