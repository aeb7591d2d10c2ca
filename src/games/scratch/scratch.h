#pragma once

#include "engine/sequence.h"

#include <QImage>
#include <QObject>

namespace vesk {

/// The cover of a card, pixel by pixel: what has been rubbed away, and what is left.
class Scratch : public QObject {
    Q_OBJECT
    /// Nothing of the cover is left.
    Q_PROPERTY(bool bare READ bare NOTIFY changed)

public:
    static constexpr int width = 520;
    static constexpr int height = 170;
    static constexpr int brushSize = 30;

    /// Rubs along a line, given in shares of the width and height: the brush touches the cover at every
    /// pixel of the way, so that a quick stroke leaves no gaps.
    void PainTexture(QPointF from, QPointF to);
    /// How many pixels have been rubbed bare since the cover was whole.
    int rubbed() const { return rubbedPixels_; }
    bool halfRubbed() const { return rubbedPixels_ > width * height / 2; }
    /// Wipes the rest away from left to right: slowly when nobody has rubbed.
    engine::Steps SetScratchedTexture(bool isAuto);
    void ResetTexture();

    /// How much cover each pixel has, as its alpha.
    const QImage& cover() const { return cover_; }
    bool bare() const { return wipedColumns_ == width; }

signals:
    void changed();

private:
    static QImage wholeCover();
    /// One touch of the brush, at a point given in pixels from the cover's bottom left corner.
    void touch(float u, float v);

    QImage cover_ = wholeCover();
    int rubbedPixels_ = 0;
    int wipedColumns_ = 0;
};

} // namespace vesk
