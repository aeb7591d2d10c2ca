/*
 * Gives the view one race as properties that follow three signals: phaseChanged for the phase,
 * date and time, orderChanged for the two lists, and moved for whatever shifts with the frames.
 * run() and then showPodium() drive it as coroutines on this object, which must live as long as
 * either may still resume.
 */
#pragma once

#include "engine/sequence.h"
#include "games/derby/race/cameras.h"

#include <QObject>
#include <QVariantList>

namespace vesk {

/// Plays a Programme on the frame clock, with its sounds, and holds what the view draws of it.
class Race : public QObject {
    Q_OBJECT
    /// "race", "replay" or "podium"; empty between races.
    Q_PROPERTY(QString phase MEMBER phase_ NOTIFY phaseChanged)
    Q_PROPERTY(QString date MEMBER DerbyDrawDate NOTIFY phaseChanged)
    Q_PROPERTY(QString time MEMBER DerbyDrawTime NOTIFY phaseChanged)
    Q_PROPERTY(QVariantList ranking READ ranking NOTIFY orderChanged)
    Q_PROPERTY(QVariantList placed READ placed NOTIFY orderChanged)
    Q_PROPERTY(bool frozen READ frozen NOTIFY moved)
    Q_PROPERTY(bool boardShown READ boardShown NOTIFY moved)
    Q_PROPERTY(int metresToGo READ metresToGo NOTIFY moved)
    Q_PROPERTY(bool gatesShown READ gatesShown NOTIFY moved)
    Q_PROPERTY(double gateAngle READ gateAngle NOTIFY moved)
    Q_PROPERTY(bool lineShown READ lineShown NOTIFY moved)
    Q_PROPERTY(QVector3D eye READ eye NOTIFY moved)
    Q_PROPERTY(QVector3D gaze READ gaze NOTIFY moved)
    Q_PROPERTY(double fieldOfView READ fieldOfView NOTIFY moved)

public:
    ~Race() override;

    /// As far as the moment at which the podium appears.
    engine::Steps run(derby::Places winners);
    // Holds for three seconds, then empties the phase. It does not set the podium phase itself;
    // run() ends with that.
    engine::Steps showPodium();

    // A reference to the live state: the next pose() overwrites it.
    const derby::Programme::Moment& now() const { return now_; }

signals:
    void phaseChanged();
    // Sent only when ranking or placed differs from the pose before, whereas moved follows each
    // pose.
    void orderChanged();
    void moved();

private:
    void setPhase(const QString& phase);
    void pose(derby::Programme::Moment now);

    QVariantList ranking() const { return QVariantList(now_.ranking.begin(), now_.ranking.end()); }
    QVariantList placed() const { return QVariantList(now_.placed.begin(), now_.placed.end()); }
    bool frozen() const { return now_.frozen; }
    bool boardShown() const;
    int metresToGo() const;
    bool gatesShown() const;
    double gateAngle() const;
    bool lineShown() const;
    QVector3D eye() const { return shot_.eye; }
    /// The camera's Euler angles.
    QVector3D gaze() const;
    double fieldOfView() const { return shot_.fieldOfView; }

    QString phase_;
    QString DerbyDrawDate;
    QString DerbyDrawTime;
    derby::Programme::Moment now_;
    // Derived from now_ in pose(), so the two change together.
    derby::Shot shot_;
};

} // namespace vesk
