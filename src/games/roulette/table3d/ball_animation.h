#pragma once

#include "engine/sequence.h"
#include "games/roulette/table3d/ball_throw.h"

#include <QObject>
#include <QRectF>

namespace vesk::roulette {

/// Plays a BallThrow on the frame clock, with its sounds and the camera's moves. `Wheel3D` draws it.
class BallAnimation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pockets MEMBER pockets_ CONSTANT)
    Q_PROPERTY(double wheelAngle READ wheelAngle NOTIFY moved)
    Q_PROPERTY(double ballAngle READ ballAngle NOTIFY moved)
    Q_PROPERTY(double ballRadius READ ballRadius NOTIFY moved)
    Q_PROPERTY(double ballHeight READ ballHeight NOTIFY moved)
    Q_PROPERTY(double floorHeight READ floorHeight NOTIFY moved)
    Q_PROPERTY(bool ballShown READ ballShown NOTIFY moved)
    Q_PROPERTY(QString pocketText READ pocketText NOTIFY moved)
    Q_PROPERTY(double focus MEMBER focus_ NOTIFY moved)
    Q_PROPERTY(double closeness READ closeness NOTIFY moved)
    Q_PROPERTY(double cameraYaw READ cameraYaw NOTIFY moved)
    Q_PROPERTY(double fieldOfView MEMBER fieldOfView_ NOTIFY moved)
    /// How far the camera stands from the wheel once it has come to it, and how high it then looks.
    Q_PROPERTY(double focusDistance MEMBER focusDistance_ NOTIFY moved)
    Q_PROPERTY(double focusLift MEMBER focusLift_ NOTIFY moved)
    /// Where the camera stands: it turns about a point `cameraPivot` in front of the wheel's middle and
    /// `cameraLift` above it, looks `cameraPitch` degrees down from the level, and stands `cameraDistance`
    /// back from that point.
    Q_PROPERTY(double cameraDistance READ cameraDistance NOTIFY moved)
    Q_PROPERTY(double cameraLift READ cameraLift NOTIFY moved)
    Q_PROPERTY(double cameraPivot READ cameraPivot NOTIFY moved)
    Q_PROPERTY(double cameraPitch READ cameraPitch NOTIFY moved)
    /// Where the wheel and its shadow stand in the view last fitted, in its coordinates; around them, the
    /// view shows nothing.
    Q_PROPERTY(QRectF wheelArea READ wheelArea NOTIFY moved)
    /// In that view the wheel is opaque within an ellipse: what the camera sees of a circle a little inside
    /// the rim's edge. The camera looks along the wheel's plane of symmetry, so that the ellipse stands
    /// upright; this is the rectangle around it, empty where a part of the circle lies behind the camera.
    Q_PROPERTY(QRectF opaqueEllipse READ opaqueEllipse NOTIFY moved)

public:
    explicit BallAnimation(int pockets) : pockets_(pockets) {}

    /// Returns when the ball is at rest; the wheel and the camera may still be moving then. With
    /// `closeUp` the camera ends over the drawn pocket.
    engine::Steps roll(BallThrow spin, bool closeUp);
    /// Brings the wheel before the table, and takes it away again.
    void focusIn();
    void focusOut();
    void removeBall();

    /// The camera's distance from the wheel while the table is in view, and its pitch once it has come to
    /// the wheel, in degrees down from the level, as `Wheel3D` has them. It comes no nearer than
    /// `nearestFocus`.
    static constexpr double farDistance = 520;
    static constexpr double tablePitch = 47;
    static constexpr double focusPitch = 54;
    static constexpr double nearestFocus = 425;
    /// Over the drawn pocket, the camera stands that far back and looks that much further down.
    static constexpr double closeUpDistance = 250;
    static constexpr double closeUpPitch = 9;

    /// Fits the camera to a view of that size, whose band from `freeTop` to `freeBottom` the bars leave
    /// free: its field of view to the screen's shape, and once it has come to the wheel, the wheel's whole
    /// rim into that band, with its middle in the band's.
    Q_INVOKABLE void fitView(double width, double height, double freeTop, double freeBottom);

    double wheelAngle() const { return pose_.wheelAngle; }
    double ballAngle() const { return pose_.ballAngle; }
    double ballRadius() const { return pose_.ballRadius; }
    double ballHeight() const { return pose_.ballHeight; }
    double floorHeight() const { return pose_.floorHeight; }
    bool ballShown() const { return pose_.ballShown; }
    /// The number of the pocket in which the ball has come to rest.
    QString pocketText() const;
    double closeness() const { return approach_ * focus_; }
    double cameraYaw() const { return pocketBearing_ * closeness(); }
    double cameraDistance() const;
    double cameraLift() const { return focusLift_ * (focus_ - closeness()); }
    /// From a little in front of the wheel's middle to the drawn pocket's side of it.
    double cameraPivot() const { return 5 - 41 * closeness(); }
    double cameraPitch() const;
    QRectF wheelArea() const;
    QRectF opaqueEllipse() const;

signals:
    void moved();

private:
    void moveFocus(double to);

    int pockets_;
    WheelPose pose_;
    bool atRest_ = false;
    double focus_ = 0;
    double approach_ = 0;
    double pocketBearing_ = 0;
    double fieldOfView_ = 28;
    double focusDistance_ = nearestFocus;
    double focusLift_ = 0;
    QSizeF view_;
    engine::Sequence turning_;
    engine::Sequence focusing_;
};

} // namespace vesk::roulette
