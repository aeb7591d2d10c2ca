/*
 * Prints a silver foil once for each size on screen and cuts it to the card's remaining cover
 * whenever the item is painted. The card's change signal asks for the repaint, so rubbing needs no
 * new print.
 */
#include "games/scratch/scratch_foil.h"

#include "engine/random.h"
#include "ui/art/art.h"

#include <QPainterPath>

namespace vesk {
namespace {

const QRectF whole(0, 0, Scratch::width, Scratch::height);

void emboss(QPainter& p, const QPainterPath& shape, const QColor& ink) {
    p.fillPath(shape.translated(1, 1.5), art::withAlpha(Qt::white, 0.7));
    p.fillPath(shape, ink);
}

QImage printFoil(QSize size) {
    QImage foil(size, QImage::Format_ARGB32_Premultiplied);
    foil.fill(Qt::transparent);
    QPainter p(&foil);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in the cover's own units, whatever the pixel size.
    p.scale(size.width() / whole.width(), size.height() / whole.height());

    QLinearGradient silver(whole.topLeft(), whole.bottomRight());
    silver.setStops({{0, "#9da3b0"}, {0.25, "#eef1f6"}, {0.5, "#b4bac6"}, {0.75, "#e4e8ef"}, {1, "#8f95a3"}});
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawRoundedRect(whole, 14, 14);

    // Paints only where there is foil already, so streaks that run over the edge leave the rounded
    // corners clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The fixed seed keeps the grain in place when the foil is printed again at another size.
    engine::Random grain(1);
    for (int i = 0; i < 900; ++i)
        p.fillRect(
            QRectF(grain.real(-30, whole.width()), grain.real(0, whole.height()), grain.real(20, 90), 0.7),
            art::withAlpha(i % 2 ? Qt::white : Qt::black, i % 2 ? 0.16 : 0.05));

    const QPainterPath mark = art::lettering("?", 20);
    // Thirteen marks, from 26 to 494, leave the same margin on both sides.
    for (int x = 26; x < whole.width(); x += 39)
        for (const int y : {26, Scratch::height - 26})
            emboss(p, mark.translated(x, y), "#8d94a3");
    emboss(p, art::lettering("SCRATCH HERE", 54).translated(whole.center()), "#4d5466");
    return foil;
}

} // namespace

void ScratchFoil::setCard(QObject* card) {
    // An object of another type gives null, and then nothing is painted.
    card_ = qobject_cast<Scratch*>(card);
    if (card_)
        connect(card_, &Scratch::changed, this, [this] { update(); });
    emit cardChanged();
}

void ScratchFoil::paint(QPainter* painter) {
    if (!card_)
        return;
    if (const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).toRect().size();
        foil_.size() != pixels)
        foil_ = printFoil(pixels);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), foil_);
    // Keeps the foil in proportion to the cover's alpha; rubbed pixels have none, so the foil
    // vanishes there.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->drawImage(boundingRect(), card_->cover());
}

} // namespace vesk
