/*
 * Paints playing cards and single suit signs from outlines, without any stored pictures. A card's
 * value is split into suit and rank, which choose between a court figure, an ace and rows of pips;
 * the corners follow on top. All signs go through paintSuit(), which scales one unit shape and
 * turns it by its place on the card. Loops that rotate the painter make a full turn, so what
 * follows starts from the same position.
 */
#include "ui/art/cards.h"

namespace vesk::art {
namespace {

using namespace deck;

/// Two units high, around the origin.
QPainterPath suitShape(int suit) {
    QPainterPath path;
    // The leaves and the stem of a club overlap; the default odd-even rule would leave holes
    // there.
    path.setFillRule(Qt::WindingFill);
    if (suit == Diamonds) {
        path.moveTo(0, -1);
        // A factor of 0.5 would put the control point on the straight side. With 0.44 the first
        // one is (0.343, -0.44) instead of (0.39, -0.5), which bends the sides inwards.
        for (const QPointF corner : {QPointF(0.78, 0), QPointF(0, 1), QPointF(-0.78, 0), QPointF(0, -1)})
            path.quadTo((path.currentPosition() + corner) * 0.44, corner);
        return path;
    }
    if (suit == Clubs) {
        for (const QPointF leaf : {QPointF(0, -0.55), QPointF(-0.5, 0.17), QPointF(0.5, 0.17)})
            path.addEllipse(leaf, 0.44, 0.44);
        path.addEllipse(QPointF(0, -0.02), 0.25, 0.25);
    } else {
        path.moveTo(0, 0.95);
        path.cubicTo(-0.3, 0.45, -0.95, 0.1, -0.95, -0.42);
        path.cubicTo(-0.95, -1, -0.14, -1.1, 0, -0.48);
        path.cubicTo(0.14, -1.1, 0.95, -1, 0.95, -0.42);
        path.cubicTo(0.95, 0.1, 0.3, 0.45, 0, 0.95);
        if (suit == Hearts)
            return path;
        // A spade is the heart upside down, flattened and raised: its tip goes from 0.95 to -0.84
        // * 0.95 - 0.2, about -1, and the stem below fills the space down to 1.
        path = QTransform(0.92, 0, 0, -0.84, 0, -0.2).map(path);
    }
    path.moveTo(0, 0);
    path.quadTo(0.04, 0.8, 0.36, 1);
    path.lineTo(-0.36, 1);
    path.quadTo(-0.04, 0.8, 0, 0);
    return path;
}

std::vector<QPointF> pipsOf(int rank) {
    constexpr double side = 21.5, top = 60;
    std::vector<QPointF> pips;
    const auto pairs = [&](std::initializer_list<double> rows) {
        for (const double y : rows)
            pips.insert(pips.end(), {{-side, y}, {side, y}});
    };
    if (rank >= 9)
        pairs({-top, -top / 3, top / 3, top});
    else if (rank >= 6)
        pairs({-top, 0, top});
    else if (rank >= 4)
        pairs({-top, top});

    // Indexed by rank, so the rank must not exceed 10. The middle column adds what the pairs lack:
    // a seven has three pairs and one pip at -30, a ten has four pairs and two pips at -40 and 40,
    // between the rows.
    const std::vector<double> middles[] = {{},    {0},       {-top, top}, {-top, 0, top}, {}, {0}, {},
                                           {-30}, {-30, 30}, {0},         {-40, 40}};
    for (const double y : middles[rank])
        pips.emplace_back(0, y);
    return pips;
}

/// The ace's one pip stands in a wreath.
void paintAce(QPainter& p, int suit) {
    strokeCircle(p, 43, 1.4, gold);
    strokeCircle(p, 39.5, 0.6, gold);
    for (int leaf = 0; leaf < 24; ++leaf, p.rotate(15))
        paintSuit(p, Diamonds, {0, -48}, leaf % 2 ? 1.8 : 3.4, gold);
    paintSuit(p, suit, {}, 30, inkOf(suit));
}

void paintBack(QPainter& p, const QRectF& card) {
    const QRectF field = card.adjusted(8, 8, -8, -8);
    p.setBrush(QColor("#8c1226"));
    p.drawRoundedRect(field, 6, 6);
    p.setClipRect(field.adjusted(5, 5, -5, -5));
    p.setPen(QPen(withAlpha(gold, 0.6), 1));
    for (int x = -168; x <= 168; x += 14) {
        p.drawLine(x - 100, -100, x + 100, 100);
        p.drawLine(x + 100, -100, x - 100, 100);
    }
    // With the clip still on, the border drawn next along its edge would lose the outer half of
    // its line.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(5, 5, -5, -5));
    fillDisc(p, 28, QColor("#5c0a18"));
    strokeCircle(p, 28, 3, brass());
    p.fillPath(lettering("V", 30), gold);
}

} // namespace

QString deck::rankName(int rank) {
    // Counts from 0, unlike the rank in card(): 9 gives "10" and 12 gives "K".
    return QString("A 2 3 4 5 6 7 8 9 10 J Q K").section(' ', rank, rank);
}

QColor deck::inkOf(int suit) {
    return suit == Diamonds || suit == Hearts ? red : black;
}

void deck::paintSuit(QPainter& p, int suit, QPointF centre, double size, const QColor& ink) {
    // Negating both axes is a half turn. A centre at exactly 0 stays upright, as the middle pip of
    // a five must.
    const double turn = centre.y() > 0 ? -size : size;
    p.fillPath(QTransform(turn, 0, 0, turn, centre.x(), centre.y()).map(suitShape(suit)), ink);
}

void suit(QPainter& p, const QVariantMap& args) {
    const int which = args["suit"].toInt();
    paintSuit(p, which, {}, 96, args.contains("color") ? colorOf(args["color"]) : inkOf(which));
}

/// `value` is 13 times the suit (clubs, diamonds, hearts, spades) plus the rank less one. Any other
/// value gives a blank face. A `compact` face has only one large rank and suit.
void card(QPainter& p, const QVariantMap& args) {
    const QRectF outline(-69, -98, 138, 196);
    p.setPen(QPen(QColor("#9d957f"), 1.5));
    QLinearGradient sheen(outline.topLeft(), outline.bottomRight());
    sheen.setStops({{0, Qt::white}, {0.5, paper}, {1, QColor("#f1ead6")}});
    p.setBrush(sheen);
    p.drawRoundedRect(outline, 11, 11);
    p.setPen(Qt::NoPen);

    // For example, 38 is 2 * 13 + 12: hearts, rank 13, the king.
    const int value = args["value"].toInt(), which = value / 13, rank = value % 13 + 1;
    // Comes before the range check, since a back needs no valid value.
    if (args["faceDown"].toBool())
        return paintBack(p, outline);
    if (value < 0 || value > 51)
        return;

    const QColor ink = inkOf(which);
    const QString name = rankName(rank - 1);
    if (args["compact"].toBool()) {
        p.fillPath(lettering(name, 76).translated(0, -42), ink);
        // Moving the painter keeps the suit upright; given as a centre, a y of 48 would make
        // paintSuit() turn it over.
        p.translate(0, 48);
        return paintSuit(p, which, {}, 38, ink);
    }
    if (rank > 10)
        paintCourt(p, which, rank);
    else if (rank == 1)
        paintAce(p, which);
    else
        for (const QPointF pip : pipsOf(rank))
            paintSuit(p, which, pip, rank > 8 ? 14 : 15.5, ink);
    // The second pass, half a turn on, prints the opposite corner. The wider "10" sits a little
    // further in.
    for (int half = 0; half < 2; ++half, p.rotate(180)) {
        p.fillPath(lettering(name, 27).translated(rank == 10 ? -52 : -54.5, -75), ink);
        paintSuit(p, which, {-54.5, -47}, 9.5, ink);
    }
}

} // namespace vesk::art
