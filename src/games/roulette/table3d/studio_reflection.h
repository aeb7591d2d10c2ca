#pragma once

#include <QQmlEngine>
#include <QQuick3DTextureData>

namespace vesk::roulette {

/// The studio's light around the wheel, as a polished surface mirrors it, in a square picture of all
/// directions (the room folded flat). A material looks it up per pixel, which costs a software renderer far
/// less than a light probe.
class StudioReflection : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    /// In degrees: how rough the surface is that mirrors it.
    Q_PROPERTY(double blur MEMBER blur_)
    /// What a matt surface facing each way receives, in place of what it mirrors.
    Q_PROPERTY(bool diffuse MEMBER diffuse_)

public:
    /// The brightest light that the picture holds, in the studio's units; the materials read it back with the
    /// same figure. The studio's lamps, mirrored sharp, come to just under it.
    static constexpr double brightest = 8;

protected:
    void componentComplete() override;

private:
    double blur_ = 0;
    bool diffuse_ = false;
};

} // namespace vesk::roulette
