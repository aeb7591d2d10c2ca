/*
 * Paints the kings, queens and jacks as layered vector figures. Paths are written as short SVG
 * texts that traced() turns into outlines, and a Figure lays them over each other in its suit's
 * colours, so the order of the calls decides what hides what. A figure covers only the upper half
 * of the card; paintCourt() paints it twice, half a turn apart, and hides the seam under a band.
 * Coordinates are those of the whole card, with the origin in its middle and y negative upwards.
 */
#include "ui/art/cards.h"

#include <QTextStream>

namespace vesk::art {
namespace {

using namespace deck;

const QColor skin("#fbdfc0"), steel("#dfe6ee"), line("#2a2030");

// The tunic colour also serves for the cap of king and jack, some jewels and the studs of the
// middle band, so a change shows in all of them.
struct Livery {
    QColor robe, tunic, hair, ground;
};

/// By suit.
const Livery liveries[] = {{"#17694a", red, "#5b3418", "#eef3dc"},
                           {"#d0501c", blue, "#c98a2b", "#fdf0d2"},
                           {"#b8142b", "#17694a", "#e6b84e", "#fde9dd"},
                           {"#1c3f8f", red, "#33272b", "#e6edf6"}};

/// Reads the absolute moves, lines and curves of an SVG path.
QPainterPath traced(QString text) {
    // The stream reads from the by-value copy of the text, which has to outlive it. Numbers must
    // be parted by spaces, not commas, and each segment needs its own letter.
    QTextStream in(&text);
    const auto point = [&] {
        double x = 0, y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    QPainterPath path;
    // Reading a QChar does not skip spaces, so they are taken off first. This also lets spaces at
    // the end of the text count as its end.
    for (QChar step; !(in >> Qt::ws).atEnd();) {
        in >> step;
        // Z has no coordinates, so it is handled before point() is called, which would eat into
        // the next segment.
        if (step == 'Z') {
            path.closeSubpath();
        } else if (const QPointF first = point(); step == 'Q') {
            // The control point is already read when point() fetches the end: "Q-38 -29 -11 -35"
            // bends towards (-38, -29) and ends at (-11, -35).
            path.quadTo(first, point());
        } else if (step == 'L') {
            path.lineTo(first);
        } else {
            // Any letter other than Z, Q and L lands here and is taken as a move.
            path.moveTo(first);
        }
    }
    return path;
}

/// Paints the upper half of a figure, from the back to the front.
class Figure {
public:
    // The suit indexes the liveries unchecked, so it must be 0 to 3. The reference kept here
    // points into a static table and outlives every figure.
    Figure(QPainter& p, int suit) : p_(p), suit_(suit), livery_(liveries[suit]) {}

    void king() {
        // Locks and beard use this grey, so the livery's hair colour shows only in the king's
        // brows.
        const QColor grey("#e4e1da");
        // The blade comes first, so that the robe covers its lower end. Guard and grip follow
        // after the robe, and the hand closes over them last.
        shape("M27 -24 L27 -75 L30.5 -83 L34 -75 L34 -24 Z", steel);
        stroke("M30.5 -76 L30.5 -28", "#8f9bab");
        locks("M0 -64 L13 -63 Q20 -54 18 -45 Q24 -38 18 -32 L0 -32", grey);
        robe();
        both([&] {
            shape("M10 -35 L22 -31 Q17 -14 18 0 L7 0 Q6 -18 10 -35 Z", paper);
            for (const QPointF tail :
                 {QPointF(15, -27), QPointF(11.5, -19), QPointF(14, -11), QPointF(11, -4)})
                paintSuit(p_, Spades, tail, 1.7, line);
        });
        face();
        // The beard has to follow face(), which would otherwise paint the chin over it; the mouth
        // then goes on top of the beard.
        shape("M-12 -48 Q-9 -40 -5 -41 L5 -41 Q9 -40 12 -48 Q15 -30 0 -19 Q-15 -30 -12 -48 Z", grey);
        shape("M-3 -39 Q0 -35.5 3 -39 Z", red);
        both([&] {
            stroke("M3 -34 Q4 -29 1.5 -24 M7.5 -37 Q8 -31 5.5 -27", "#98938a");
            shape("M0 -43 Q5 -44.5 7 -41 Q9 -39.5 11 -41.5 Q9 -36 4 -39 Q1 -39.5 0 -41 Z", paper);
        });
        shape("M-14 -64 Q-16 -78 0 -78 Q16 -78 14 -64 Z", livery_.tunic);
        crown("M-13 -62 L-19 -77 Q-13 -68 -10 -68 L-9 -77 Q-5 -68 -4 -68 L0 -80 L4 -68 Q5 -68 9 -77 L10 -68 "
              "Q13 -68 19 -77 L13 -62 Z",
              {{0, -80}, {9, -77}, {19, -77}});
        shape("M21 -28 Q30.5 -25 40 -28 L40 -24 Q30.5 -21 21 -24 Z", gilt());
        shape("M28.5 -23 L32.5 -23 L32.5 -7 L28.5 -7 Z", gilt());
        hand();
    }

    void queen() {
        locks("M0 -67 Q17 -67 17 -50 Q17 -42 22 -36 Q25 -28 18 -24 L0 -24", livery_.hair);
        robe();
        both([&] {
            shape("M7 -33 L24 -40 Q22 -35 26 -33 Q22 -30 24 -26 Q19 -25 19 -20 Q14 -20 12 -15 L0 -15", paper);
            stroke("M10 -29 L22 -34 M10 -26 L21 -27 M9 -23 L17 -21", "#b9b19a");
        });
        shape("M-4.5 -38 L-5 -33 L-12 -29 Q-9 -17 0 -15 Q9 -17 12 -29 L5 -33 L4.5 -38 Z", skin);
        // The square makes the row hang in an arc: the middle pearl is at -26, the outer ones at x
        // = -6.9 and 6.9 are at about -31.
        for (int i = -3; i <= 3; ++i)
            jewel({i * 2.3, -26 - i * i * 0.55}, 1.2, paper);
        jewel({0, -22}, 2.2, livery_.tunic);
        face();
        shape("M-3.8 -40.5 Q-1.5 -42.6 0 -41.5 Q1.5 -42.6 3.8 -40.5 Q0 -36.6 -3.8 -40.5 Z", red, false);
        both([&] {
            shape("M0 -65 L0 -62 Q5 -56 12 -52 L13.5 -46 Q17 -63 0 -65 Z", livery_.hair);
            stroke("M7.6 -51.2 L9.4 -52.4", line);
            jewel({12.6, -42}, 1.6, gold);
        });
        crown("M-12 -65 L-16 -74 Q-10 -69 -8 -77 Q-3 -69 0 -80 Q3 -69 8 -77 Q10 -69 16 -74 L12 -65 Z",
              {{0, -80}, {8, -77}, {16, -74}}, -3);
        stroke("M30 -8 Q34 -32 31 -54", "#1f6b34", 1.6);
        shape("M32 -34 Q33 -43 39 -45 Q40 -37 32 -34 Z", QColor("#3f9a50"));
        // Six petals, 60 degrees apart, stand 4.6 from the flower's centre. With a radius of 3.4
        // they overlap, and the gold middle painted afterwards covers where they meet.
        for (int petal = 0; petal < 6; ++petal)
            jewel(QPointF(31, -58) + QLineF::fromPolar(4.6, 60 * petal).p2(), 3.4, red);
        jewel({31, -58}, 2.8, gold);
        hand();
    }

    void jack() {
        locks("M0 -64 L14 -62 Q16 -50 17 -44 Q22 -38 16 -35 L0 -37", livery_.hair);
        robe();
        // The sash belongs to one side only, so it stays outside both(). Its four jewels step
        // along it from (-17, -26) to about (2.2, -5.9).
        shape("M-26 -29 L-17 -32 L14 0 L2 0 Z", gilt());
        for (int i = 0; i < 4; ++i)
            jewel({-17 + 6.4 * i, -26 + 6.7 * i}, 1.7, livery_.tunic);
        // The collar covers the upper end of the sash, and the face painted after it covers the
        // collar's middle.
        both([&] { shape("M0 -36 L10 -38 L16 -29 L6 -24 L0 -31", paper); });
        face();
        shape("M-3.6 -40.6 Q0 -40 3.6 -40.6 Q0 -37.4 -3.6 -40.6 Z", QColor("#c9554d"), false);
        shape("M-13 -53 L-13 -63 L13 -63 L13 -53 Q11 -58 6 -59.5 Q0 -56.5 -4 -59.5 Q-11 -58 -13 -53 Z",
              livery_.hair);
        shape("M-14 -62 Q-25 -68 -17 -73 Q-4 -80 12 -75 Q23 -70 14 -62 Z", livery_.tunic);
        shape("M7 -65 Q5 -80 24 -83 Q21 -80 23 -78 Q18 -77 19 -73 Q14 -72 14 -68 Z", paper);
        stroke("M8 -66 Q11 -77 21 -81", "#b9b19a");
        crown("", {});
        shape("M29.3 -4 L29.3 -68 L31.7 -68 L31.7 -4 Z", QColor("#8a5426"));
        shape("M30.5 -83 L34 -72 L30.5 -66 L27 -72 Z", steel);
        shape("M31.7 -63 Q36 -63 38 -68 Q42 -59 38 -50 Q36 -56 31.7 -56 Z", steel);
        hand();
    }

private:
    static QBrush gilt() {
        // The gradient is fixed in the figure's coordinates and not in each shape's box, so
        // separate gilt parts look lit by the same light.
        QLinearGradient sheen(-20, -80, 30, 0);
        sheen.setStops(
            {{0, QColor("#ffe9a0")}, {0.3, gold}, {0.6, QColor("#f6d77a")}, {1, gold.darker(112)}});
        return sheen;
    }

    // Leaves its pen and brush set on the painter; the other helpers set their own or pass them
    // along, and new drawing code here must do so too.
    void shape(const QString& path, const QBrush& fill, bool outlined = true) {
        p_.setPen(outlined ? QPen(line, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p_.setBrush(fill);
        p_.drawPath(traced(path));
    }

    void stroke(const QString& path, const QColor& color, double width = 0.7) {
        p_.strokePath(traced(path), QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    }

    void jewel(QPointF centre, double radius, const QColor& color) {
        p_.setPen(QPen(line, 0.45));
        p_.setBrush(color);
        p_.drawEllipse(centre, radius, radius);
    }

    /// Paints the right side, and its mirror image.
    void both(const std::function<void()>& paint) {
        // Two flips cancel out, so the painter leaves as it came. Outlines that meet the middle
        // line, such as the tunic's, are left open there: the fill closes itself, but no line is
        // drawn down the middle.
        for (int side = 0; side < 2; ++side, p_.scale(-1, 1))
            paint();
    }

    void locks(const QString& outline, const QColor& color) {
        both([&] {
            shape(outline, color);
            stroke("M14 -56 Q14 -46 17.5 -39 M12 -46 Q12 -41 15 -37", color.darker(160));
        });
    }

    void robe() {
        // Ends at y = 1, just past the middle, so that no gap opens between the two halves. The
        // path stays open, which keeps a line off its lower edge.
        const QString outline = "M-41 1 L-41 -15 Q-38 -29 -11 -35 L11 -35 Q38 -29 41 -15 L41 1";
        shape(outline, livery_.robe);
        p_.save();
        // The diamonds run beyond the robe and are cut to it. The clip is intersected with one
        // that may already be set, and restore() brings that one back.
        p_.setClipPath(traced(outline), Qt::IntersectClip);
        for (int row = 0; row < 7; ++row)
            for (int column = -6; column <= 6; ++column)
                paintSuit(p_, Diamonds, {column * 7 + row % 2 * 3.5, -2.0 - row * 5}, 1.5,
                          withAlpha(gold, 0.9));
        p_.restore();
        both([&] {
            shape("M41 -15 Q38 -29 16 -34 L16 -30 Q35 -25 37.5 -14 L37.5 1 L41 1 Z", gilt());
            shape("M0 -35 L13 -34 Q12 -16 15 1 L0 1", livery_.tunic);
            stroke("M13 -34 Q12 -16 15 0", gold, 2);
            stroke("M0 -12 L10 -18 M0 -7 L11 -13 M0 -2 L11 -8", gold, 1.1);
        });
    }

    // Shared by all three ranks and without a mouth, which each figure adds afterwards. The nose
    // is a single stroke outside both(), so it is not mirrored.
    void face() {
        shape("M-12 -56 Q-12 -65 0 -65 Q12 -65 12 -56 Q13 -38 0 -34.5 Q-13 -38 -12 -56 Z", skin);
        both([&] {
            fillDisc(p_, 3, QColor(235, 110, 100, 60), {7, -44.5});
            shape("M2.4 -50.6 Q5.2 -53.8 8.2 -50.8 Q5.2 -48.9 2.4 -50.6 Z", QColor(Qt::white));
            fillDisc(p_, 1.35, line, {5.1, -51.1});
            stroke("M2.2 -54.6 Q5.6 -56.8 9 -54.2", livery_.hair.darker(170), 0.9);
        });
        stroke("M-0.8 -51 Q-1 -47 -2.2 -45 Q0 -43.4 2 -44.8", "#a5673f");
    }

    /// A band round the brow, under points that end in pearls.
    void crown(const QString& points, std::initializer_list<QPointF> pearls, double lift = 0) {
        shape(points, gilt());
        // Pearls are listed for the middle and the right side only; one at x = 0 is painted twice
        // on the same spot.
        both([&] {
            for (const QPointF pearl : pearls)
                jewel(pearl, 1.6, paper);
        });
        // Lifts only the band and its stones, not the points and pearls above: the queen's -3
        // raises her band by three units.
        p_.translate(0, lift);
        shape("M-13.5 -59.5 L-14 -64.5 Q0 -67 14 -64.5 L13.5 -59.5 Q0 -62 -13.5 -59.5 Z", gilt());
        // The stones alternate red, blue, red, blue, red, and the square lowers the outer two by
        // 0.8 to follow the curve of the band.
        for (int i = -2; i <= 2; ++i)
            jewel({i * 5.2, -63.3 + i * i * 0.2}, 1.5, i % 2 ? blue : red);
        p_.translate(0, -lift);
    }

    void hand() {
        shape("M26 -20 Q31 -22.5 35 -20 Q37 -15 35 -11 Q30 -9 26 -11 Q24 -15 26 -20 Z", skin);
        stroke("M29 -18 L35.4 -18 M29 -15.5 L35.8 -15.5 M29 -13 L35.4 -13", "#a5673f", 0.5);
        // Upright in the figure's own coordinates; the half turn in paintCourt() puts the second
        // sign in the opposite corner, on its head.
        paintSuit(p_, suit_, {-30, -71}, 8, inkOf(suit_));
    }

    QPainter& p_;
    int suit_;
    const Livery& livery_;
};

} // namespace

void deck::paintCourt(QPainter& p, int suit, int rank) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(-41, -86, 82, 172), 4, 4);
    p.fillPath(frame, liveries[suit].ground);
    for (int half = 0; half < 2; ++half, p.rotate(180)) {
        Figure figure(p, suit);
        // Any rank other than 13 and 12 gives a jack.
        rank == 13 ? figure.king() : rank == 12 ? figure.queen() : figure.jack();
    }
    p.setPen(QPen(line, 0.7));
    p.setBrush(gold);
    // Reaches 2.2 to each side of the middle and so hides the robes' ends, which overlap up to 1.
    p.drawRect(QRectF(-41, -2.2, 82, 4.4));
    for (int x = -36; x <= 36; x += 6)
        fillDisc(p, 1, liveries[suit].tunic, QPointF(x, 0));
    // Covers the studs at -6, 0 and 6, so the loop need not leave them out.
    fillDisc(p, 7, paper);
    strokeCircle(p, 7, 1.8, brass());
    paintSuit(p, suit, {}, 4.2, inkOf(suit));
    // Drawn last, because the robes reach the frame's sides at -41 and 41 and would paint over its
    // line.
    p.strokePath(frame, QPen(gold.darker(140), 1.3));
}

} // namespace vesk::art
