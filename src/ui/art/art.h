#pragma once

#include <QPainter>
#include <QQuickImageProvider>
#include <QVariantMap>

/// Pictures that are painted from geometry at the size they are shown at. Items that ask for the same
/// picture share one texture. QML reaches them through the part `Art`.
namespace vesk::art {

/// A painter draws around the origin, in units in which the picture is 200 high.
using Painter = void(QPainter& p, const QVariantMap& args);

Painter backdrop, glow, arc, clock, star, icon;
Painter ring, rim, gloss, pointer, sphere;
Painter chip, jersey, die, card, suit;

class Provider final : public QQuickImageProvider {
public:
    Provider();
    /// `id` is the painter's name, "/" and its arguments as percent-encoded JSON.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

QColor colorOf(const QVariant& value);
QColor withAlpha(QColor color, double alpha);
/// Turned brass, for rings around the origin.
QBrush brass();
void fillDisc(QPainter& p, double radius, const QBrush& brush, QPointF centre = {});
void strokeCircle(QPainter& p, double radius, double width, const QBrush& brush);
/// The outline of a text in the display face, centred on the origin, with capitals `height` high.
QPainterPath lettering(const QString& text, double height);

} // namespace vesk::art
