#pragma once

#include "engine/sequence.h"
#include "games/roulette/table3d/ball_throw.h"

#include <QObject>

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

public:
    explicit BallAnimation(int pockets) : pockets_(pockets) {}

    /// Returns when the ball is at rest; the wheel and the camera may still be moving then. With
    /// `closeUp` the camera ends over the drawn pocket.
    engine::Steps roll(BallThrow spin, bool closeUp);
    /// Brings the wheel before the table, and takes it away again.
    void focusIn();
    void focusOut();
    void removeBall();

    /// Widens the camera's view on a narrower screen.
    Q_INVOKABLE void fitAspect(double aspect);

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
    engine::Sequence turning_;
    engine::Sequence focusing_;
};

} // namespace vesk::roulette
