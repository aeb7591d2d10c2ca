/*
 * Plays one race from the gates to the podium. The clip hands its seconds to the Programme, pose()
 * keeps the resulting Moment together with its camera shot, and the getters work out from these
 * two what the view shows. The phase goes from race to replay to podium, and showPodium() empties
 * it.
 */
#include "games/derby/race/race.h"

#include "engine/sound.h"
#include "engine/tween.h"
#include "games/derby/race/track.h"
#include "state/clock.h"

#include <QtMath>

namespace vesk {
namespace {

using derby::Programme;
using engine::Sound;

void startRunningSounds() {
    Sound::loop("race-hooves");
    Sound::loop("race-crowd");
}

void stopRunningSounds() {
    Sound::stop("race-hooves");
    Sound::stop("race-crowd");
}

} // namespace

Race::~Race() {
    stopRunningSounds();
}

engine::Steps Race::run(derby::Places winners) {
    // Date and time notify through phaseChanged, so they must be set before setPhase().
    DerbyDrawDate = QString::fromStdString(wire::Get_HDR_Date(wire::b_date::of(Globals::GetServerTime())));
    DerbyDrawTime = QString::fromStdString(wire::clockText(Globals::GetServerTime()));
    const Programme programme(winners);
    pose(programme.at(0));
    setPhase("race");

    // The programme lives in the coroutine frame, so the reference to it holds across co_await.
    engine::Clip clip(programme.length(), [&](double seconds) { pose(programme.at(seconds)); });
    clip.at(Programme::gateSoundAt, [] { Sound::play("race-gate"); });
    clip.at(Programme::offAt, startRunningSounds);
    clip.at(programme.replayAt(), [this] {
        stopRunningSounds();
        setPhase("replay");
    });
    co_await clip.play();
    setPhase("podium");
    Sound::play("race-clap");
}

engine::Steps Race::showPodium() {
    co_await engine::wait(3);
    setPhase("");
}

void Race::setPhase(const QString& phase) {
    phase_ = phase;
    emit phaseChanged();
}

void Race::pose(Programme::Moment now) {
    // Compared before the move, which overwrites the old order.
    const bool reordered = now.ranking != now_.ranking || now.placed != now_.placed;
    now_ = std::move(now);
    shot_ = derby::shotOf(now_);
    if (reordered)
        emit orderChanged();
    emit moved();
}

bool Race::boardShown() const {
    return !now_.replay && now_.time >= Programme::boardAt - Programme::offAt;
}

int Race::metresToGo() const {
    // At the start 862.76 m are left, shown as 870. The leader runs on past the line, hence the
    // floor of 0.
    return std::max(0, qCeil((derby::track::finish - now_.lead()) / 10) * 10);
}

/// They stand on the home straight, so they must be gone before the field comes round.
bool Race::gatesShown() const {
    return now_.distances[0] < derby::track::lap / 2;
}

double Race::gateAngle() const {
    return 96 * engine::fraction(now_.time + Programme::offAt - Programme::gatesOpenAt, 0, 0.3);
}

bool Race::lineShown() const {
    return now_.lead() > derby::track::lap / 2;
}

QVector3D Race::gaze() const {
    const QVector3D ahead = (shot_.target - shot_.eye).normalized();
    // An unturned camera looks along -z: ahead = (1, 0, 0) gives a yaw of -90.
    return {qRadiansToDegrees(std::asin(ahead.y())), qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z())),
            0};
}

} // namespace vesk
