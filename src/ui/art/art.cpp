/*
 * Serves pictures by painting them on request, and holds the drawing helpers that the painters
 * share. A request picks its painter by the text before the first slash, sets up an image with the
 * origin in the middle and a fixed height of 200 units, and hands over the decoded arguments.
 * Painters therefore never deal with pixels.
 */
#include "ui/art/art.h"

#include <QFontDatabase>
#include <QJsonDocument>
#include <QPainterPath>

namespace vesk::art {

Provider::Provider() : QQuickImageProvider(Image) {
    // A static initializer runs once, so a second provider does not register the fonts again.
    [[maybe_unused]] static const bool fontsLoaded = [] {
        for (const QString name : {"Inter-Medium", "Inter-Bold", "BebasNeue-Bold"})
            QFontDatabase::addApplicationFont(":/fonts/" + name + ".otf");
        return true;
    }();
}

QImage Provider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    static const QHash<QString, Painter*> painters{
        {"backdrop", backdrop}, {"glow", glow},       {"arc", arc},       {"clock", clock},
        {"star", star},         {"icon", icon},       {"ring", ring},     {"rim", rim},
        {"gloss", gloss},       {"pointer", pointer}, {"sphere", sphere}, {"chip", chip},
        {"jersey", jersey},     {"die", die},         {"card", card},     {"suit", suit},
    };
    // An unknown name gives a null pointer, and the request ends in a null image with `size` left
    // as it was.
    Painter* paint = painters.value(id.section('/', 0, 0));
    if (!paint)
        return {};

    // An opaque picture is drawn without blending, which matters for one that fills the screen.
    *size = requestedSize.expandedTo({1, 1});
    QImage image(*size, paint == backdrop ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.translate(size->width() / 2.0, size->height() / 2.0);
    // Both axes scale by the height, so shapes keep their proportions: a picture of 300 by 400
    // pixels gets a scale of 2 and reaches from -75 to 75 across.
    p.scale(size->height() / 200.0, size->height() / 200.0);
    // Section 1 runs to the end of the id, so slashes within the arguments survive. Text that is
    // not valid JSON becomes an empty map.
    paint(p, QJsonDocument::fromJson(QByteArray::fromPercentEncoding(id.section('/', 1).toUtf8()))
                 .toVariant()
                 .toMap());
    return image;
}

QColor colorOf(const QVariant& value) {
    return QColor(value.toString());
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QBrush brass() {
    QConicalGradient turned({}, 30);
    const QColor light("#fff1bd"), middle("#d2a545"), dark("#7b5718");
    // The first and last stops have the same colour, or a seam would show where the turn closes.
    turned.setStops({{0, middle},
                     {0.1, dark},
                     {0.27, light},
                     {0.42, middle},
                     {0.55, dark},
                     {0.76, light.darker(108)},
                     {0.9, dark.lighter(130)},
                     {1, middle}});
    return turned;
}

void fillDisc(QPainter& p, double radius, const QBrush& brush, QPointF centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(centre, radius, radius);
}

void strokeCircle(QPainter& p, double radius, double width, const QBrush& brush) {
    // The line lies half on each side of the radius: radius 43 with width 1.4 covers 42.3 to 43.7.
    p.setPen(QPen(brush, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(), radius, radius);
    p.setPen(Qt::NoPen);
}

QPainterPath lettering(const QString& text, double height) {
    QFont font("Bebas Neue");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double capitals = QFontMetricsF(font).capHeight();
    // Across, the outline's own box is centred; upright, the height of the capitals counts, so a
    // glyph that dips below the baseline does not shift the text.
    path.translate(-path.boundingRect().center().x(), capitals / 2);
    return QTransform::fromScale(height / capitals, height / capitals).map(path);
}

} // namespace vesk::art
