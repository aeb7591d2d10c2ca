/*
 * Paints the parts of a wheel as separate layers: a ring of labelled sectors with a hole in its
 * middle, the housing round it, a fixed gloss, a pointer and a ball. Sizes are in units about the
 * origin, with `inner` given as a share of 100. Studs, lamps and the pointer's stone share one
 * painting routine.
 */
#include "ui/art/art.h"

#include <QPainterPath>

namespace vesk::art {
namespace {

// The highlight sits up and to the left by 0.35 of the radius on each axis, about 0.495 in all, so
// a gradient of 1.5 radii just reaches the far edge.
void paintStud(QPainter& p, QPointF centre, double radius, const QColor& color) {
    fillDisc(p, radius * 1.25, withAlpha(Qt::black, 0.45), centre + QPointF(0, radius * 0.2));
    QRadialGradient shine(centre - QPointF(radius, radius) * 0.35, radius * 1.5);
    shine.setStops({{0, Qt::white}, {0.35, color}, {1, color.darker(260)}});
    fillDisc(p, radius, shine, centre);
}

} // namespace

/// Sector 0 is at the top and the others follow clockwise.
void ring(QPainter& p, const QVariantMap& args) {
    const QStringList labels = args["labels"].toStringList(), colors = args["colors"].toStringList();
    const double outer = 99, inner = args["inner"].toDouble() * 100, step = 360.0 / labels.size();
    // Height and place are shares of the band: with `inner` at 0.5 it runs from 50 to 99, and the
    // defaults give letters 24.5 high at radius 74.5.
    const double height = args.value("labelHeight", 0.5).toDouble() * (outer - inner);
    const double labelRadius = inner + args.value("labelAt", 0.5).toDouble() * (outer - inner);

    // The painter turns, not the shapes: each sector is drawn at the top. After the last one the
    // turns add up to 360 degrees, so the frets below start from the same position.
    for (int i = 0; i < labels.size(); ++i, p.rotate(step)) {
        const QColor color(colors[i % colors.size()]);
        QRadialGradient depth({}, outer);
        depth.setStops({{inner / outer, color.darker(175)},
                        {(inner / outer + 2) / 3, color.lighter(108)},
                        {1, color.darker(125)}});
        p.setBrush(depth);
        // Centred on twelve o'clock: 12 labels give 75 to 105 degrees. The 2 sixteenths on top
        // overlap the next sector, so no gap shows at the seam.
        p.drawPie(QRectF(-outer, -outer, 2 * outer, 2 * outer), qRound((90 - step / 2) * 16),
                  qRound(step * 16) + 2);

        const QPainterPath label = lettering(labels[i], height).translated(0, -labelRadius);
        const bool pale = qGray(color.rgb()) > 170;
        if (!pale)
            p.fillPath(label.translated(0, height * 0.05), withAlpha(Qt::black, 0.5));
        p.fillPath(label, QColor(pale ? "#24160a" : "#fffaf0"));
    }
    // Narrow sectors get thinner frets: 12 sectors keep the full 1.3, while 37 get about 0.6.
    const double fret = std::min(1.3, step / 16);
    p.rotate(step / 2);
    for (int i = 0; i < labels.size(); ++i, p.rotate(step)) {
        p.fillRect(QRectF(-fret / 2, -outer, fret, outer - inner), QColor("#e3c06a"));
        if (args["studs"].toBool())
            paintStud(p, {0, 5.5 - outer}, 2.2, QColor("#f0cf7a"));
    }
    strokeCircle(p, outer - 1, 2, brass());
    strokeCircle(p, inner + 0.5, 1.6, brass());
    // The pies reach the centre, so the hub is erased to transparency here, up to the inner side
    // of the brass edge at inner - 0.3. This must come last, as the mode stays set and would erase
    // whatever followed.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    fillDisc(p, inner - 0.3, Qt::black);
}

/// The housing in which rings turn: lacquer between two brass edges, set with lamps.
void rim(QPainter& p, const QVariantMap& args) {
    const double outer = 95, inner = args["inner"].toDouble() * 100;
    // Lowered by 1.5 with a radius of 98.5, the shadow fades out at exactly 100 at the bottom,
    // where its disc ends.
    QRadialGradient shadow({0, 1.5}, 98.5);
    shadow.setStops({{0.93, withAlpha(Qt::black, 0.7)}, {1, withAlpha(Qt::black, 0)}});
    fillDisc(p, 100, shadow);

    const QColor color = colorOf(args["color"]);
    QRadialGradient lacquer({}, outer);
    lacquer.setStops({{inner / outer, color.darker(260)},
                      {(inner / outer + 1) / 2, color.lighter(115)},
                      {1, color.darker(240)}});
    fillDisc(p, outer, lacquer);
    fillDisc(p, inner, QColor("#0d0907"));
    strokeCircle(p, outer - 1, 2.4, brass());
    strokeCircle(p, inner + 0.6, 1.8, brass());

    const int lamps = args["lamps"].toInt();
    for (int i = 0; i < lamps; ++i) {
        // Half a step of offset keeps the top free: 12 lamps start at 105 degrees, 15 to the left
        // of it. With no lamps the loop, and so the division, is not reached.
        const QPointF centre =
            QLineF::fromPolar((outer + inner) / 2 - 0.3, 90 + (i + 0.5) * 360 / lamps).p2();
        QRadialGradient halo(centre, 4.6);
        halo.setStops({{0, withAlpha(QColor("#ffe9a8"), 0.6)}, {1, withAlpha(QColor("#ffe9a8"), 0)}});
        fillDisc(p, 4.6, halo, centre);
        paintStud(p, centre, 1.8, QColor("#ffedb8"));
    }
}

/// Light that stays where it is while the rings turn beneath it.
void gloss(QPainter& p, const QVariantMap&) {
    QLinearGradient light(-30, -100, 30, 100);
    // Between 0.42 and 0.5 both colours are fully clear, so a band across the middle stays as it
    // was painted.
    light.setStops({{0, withAlpha(Qt::white, 0.16)},
                    {0.42, withAlpha(Qt::white, 0)},
                    {0.5, withAlpha(Qt::black, 0)},
                    {1, withAlpha(Qt::black, 0.38)}});
    fillDisc(p, 99, light);
}

/// Points down, to the middle of the lower edge.
void pointer(QPainter& p, const QVariantMap&) {
    QPainterPath drop({0, 92});
    drop.cubicTo(-20, 40, -58, 0, -58, -38);
    // A negative sweep runs clockwise, from the left side over the top to the right. The arc's
    // centre, (0, -38), is also that of the stone.
    drop.arcTo(-58, -96, 116, 116, 180, -180);
    drop.cubicTo(58, 0, 20, 40, 0, 92);
    p.fillPath(drop.translated(5, 7), withAlpha(Qt::black, 0.45));
    QLinearGradient metal(-58, 0, 58, 0);
    metal.setStops({{0, QColor("#a87a26")},
                    {0.38, QColor("#fff1bd")},
                    {0.55, QColor("#dcb054")},
                    {1, QColor("#7b5718")}});
    p.setPen(QPen(QColor("#4a3208"), 4));
    p.setBrush(metal);
    p.drawPath(drop);
    paintStud(p, {0, -38}, 28, QColor("#e02236"));
}

/// A polished ball; `collar` sets it in brass, `face` gives it a pale disc for a number.
void sphere(QPainter& p, const QVariantMap& args) {
    const bool collar = args["collar"].toBool();
    if (collar) {
        fillDisc(p, 99, brass());
        fillDisc(p, 89, QColor("#2a1b06"));
    }
    // The ball is drawn at radius 100 and scaled to 87, inside the collar's dark groove of 89, or
    // to 98 when it stands alone.
    p.scale(collar ? 0.87 : 0.98, collar ? 0.87 : 0.98);
    const QColor color = colorOf(args["color"]);
    QRadialGradient body({-28, -36}, 150);
    body.setStops(
        {{0, color.lighter(150)}, {0.42, color}, {0.88, color.darker(280)}, {1, color.darker(200)}});
    fillDisc(p, 100, body);
    if (args["face"].toBool()) {
        QRadialGradient face({-14, -20}, 95);
        face.setStops({{0, Qt::white}, {1, QColor("#d9d2c0")}});
        fillDisc(p, 64, face);
    }
    // Painted after the face so that it lies on that too. It is clear by -25, before the ellipse
    // ends at -19, so no lower edge shows.
    QLinearGradient window(0, -94, 0, -25);
    window.setStops({{0, withAlpha(Qt::white, 0.55)}, {1, withAlpha(Qt::white, 0)}});
    p.setBrush(window);
    p.drawEllipse(QPointF(-6, -56), 58, 37);
}

} // namespace vesk::art
