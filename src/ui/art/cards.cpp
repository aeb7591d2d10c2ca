#include "ui/art/art.h"

#include <QPainterPath>

namespace vesk::art {
namespace {

enum Suit { Clubs, Diamonds, Hearts, Spades };

const QColor red("#c4162c"), black("#17161c"), gold("#dcae45"), blue("#1f4b9e"), paper("#fffdf6");

QColor inkOf(int suit) {
    return suit == Diamonds || suit == Hearts ? red : black;
}

/// Two units high, around the origin.
QPainterPath suitShape(int suit) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (suit == Diamonds) {
        path.moveTo(0, -1);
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
        path = QTransform(0.92, 0, 0, -0.84, 0, -0.2).map(path);
    }
    path.moveTo(0, 0);
    path.quadTo(0.04, 0.8, 0.36, 1);
    path.lineTo(-0.36, 1);
    path.quadTo(-0.04, 0.8, 0, 0);
    return path;
}

void paintSuit(QPainter& p, int suit, QPointF centre, double size, const QColor& ink) {
    const double turn = centre.y() > 0 ? -size : size;
    p.fillPath(QTransform(turn, 0, 0, turn, centre.x(), centre.y()).map(suitShape(suit)), ink);
}

std::vector<QPointF> pipsOf(int rank) {
    constexpr double side = 22, top = 60;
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

    const std::vector<double> middles[] = {{},    {0},       {-top, top}, {-top, 0, top}, {}, {0}, {},
                                           {-30}, {-30, 30}, {0},         {-40, 40}};
    for (const double y : middles[rank])
        pips.emplace_back(0, y);
    return pips;
}

/// The upper half of a court figure.
void paintCourtHalf(QPainter& p, int suit, int rank) {
    const bool queen = rank == 12, king = rank == 13;
    const QColor robe = inkOf(suit) == red ? red : blue, trim = inkOf(suit) == red ? blue : red;
    const auto shape = [&](const QColor& fill, const QPolygonF& points) {
        p.setBrush(fill);
        p.drawPolygon(points);
    };
    p.setPen(QPen(black, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    p.setBrush(king ? QColor("#d8d5cf") : queen ? gold : QColor("#8a5426"));
    p.drawRoundedRect(QRectF(-17, -60, 34, queen ? 40 : 29), 10, 10);
    shape(robe, {{-38, 0}, {-36, -17}, {-14, -29}, {14, -29}, {36, -17}, {38, 0}});
    shape(gold, {{-22, -25}, {-14, -29}, {0, -13}, {14, -29}, {22, -25}, {5, 0}, {-5, 0}});
    shape(trim, {{-14, -29}, {14, -29}, {0, -13}});
    p.setBrush(QColor("#f8dcbc"));
    p.drawEllipse(QPointF(0, -44), 11.5, 15);
    if (king)
        shape(QColor("#d8d5cf"),
              {{-11, -40}, {-5, -38}, {0, -40}, {5, -38}, {11, -40}, {8, -28}, {0, -21}, {-8, -28}});

    if (king || queen) {
        const double height = king ? -77 : -73;
        shape(gold,
              {{-14, -55}, {-19, height + 3}, {-8, -64}, {0, height}, {8, -64}, {19, height + 3}, {14, -55}});
    } else {
        shape(paper, {{6, -66}, {16, -77}, {30, -74}, {18, -66}});
        shape(robe, {{-17, -54}, {-21, -63}, {-6, -70}, {16, -67}, {18, -54}});
    }
    p.drawLine(QLineF(0, -46, -1.5, -41));
    for (const double side : {-1.0, 1.0}) {
        fillDisc(p, 1.4, black, {side * 5, -47});
        fillDisc(p, 1.8, paper, {side * 29, -11});
        fillDisc(p, 1.8, paper, {side * 20, -7});
    }
    fillDisc(p, 2.4, trim, {0, -61});
    p.setBrush(red);
    p.drawEllipse(QPointF(0, -35.5), 3.4, 1.2);
    paintSuit(p, suit, {-29, -66}, 7.5, inkOf(suit));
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
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(5, 5, -5, -5));
    fillDisc(p, 28, QColor("#5c0a18"));
    strokeCircle(p, 28, 3, brass());
    p.fillPath(lettering("V", 30), gold);
}

} // namespace

void suit(QPainter& p, const QVariantMap& args) {
    const int which = args["suit"].toInt();
    paintSuit(p, which, {}, 96, args.contains("color") ? colorOf(args["color"]) : inkOf(which));
}

/// `value` is 13 times the suit (clubs, diamonds, hearts, spades) plus the rank less one. Any other
/// value gives a blank face.
void card(QPainter& p, const QVariantMap& args) {
    const QRectF outline(-69, -98, 138, 196);
    p.setPen(QPen(QColor("#9d957f"), 1.5));
    p.setBrush(paper);
    p.drawRoundedRect(outline, 11, 11);
    p.setPen(Qt::NoPen);

    const int value = args["value"].toInt(), which = value / 13, rank = value % 13 + 1;
    if (args["faceDown"].toBool())
        return paintBack(p, outline);
    if (value < 0 || value > 51)
        return;

    const QColor ink = inkOf(which);
    const QString name = QString("A 2 3 4 5 6 7 8 9 10 J Q K").section(' ', rank - 1, rank - 1);
    if (rank > 10) {
        p.setPen(QPen(gold.darker(130), 1.2));
        p.setBrush(QColor("#fbf0cf"));
        p.drawRect(QRectF(-39, -80, 78, 160));
    } else {
        for (const QPointF pip : pipsOf(rank))
            paintSuit(p, which, pip, rank == 1 ? 36 : 15, ink);
    }
    for (int half = 0; half < 2; ++half, p.rotate(180)) {
        p.fillPath(lettering(name, 27).translated(-53, -75), ink);
        paintSuit(p, which, {-53, -46}, 10, ink);
        if (rank > 10)
            paintCourtHalf(p, which, rank);
    }
}

} // namespace vesk::art
