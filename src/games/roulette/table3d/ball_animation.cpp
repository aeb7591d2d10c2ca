#include "games/roulette/table3d/ball_animation.h"

#include "engine/sound.h"
#include "engine/tween.h"
#include "games/roulette/wheel.h"

namespace vesk::roulette {

engine::Steps BallAnimation::roll(BallThrow spin, bool closeUp) {
    const double rest = spin.restTime();
    // The camera goes round the shorter way.
    const double wholeTurns = 360 * std::round(spin.pocketAngleAt(rest) / 360);
    engine::Clip clip(std::max(spin.wheelStopTime(), rest + 1), [=, this](double time) {
        pose_ = spin.poseAt(time);
        atRest_ = time >= rest;
        approach_ = closeUp ? engine::ease::inOut(engine::fraction(time, rest - 2, rest + 1)) : 0;
        pocketBearing_ = spin.pocketAngleAt(time) - wholeTurns;
        emit moved();
    });
    clip.at(spin.releaseTime(), [] { engine::Sound::play("ball-circling"); });
    for (const double time : spin.strikeTimes())
        clip.at(time, [] { engine::Sound::play("ball-strike"); });

    atRest_ = false;
    turning_.start(clip.play());
    while (!atRest_)
        co_await engine::nextFrame();
}

void BallAnimation::focusIn() {
    moveFocus(1);
}

void BallAnimation::focusOut() {
    moveFocus(0);
}

void BallAnimation::moveFocus(double to) {
    const auto move = [this, from = focus_, to](double share) {
        focus_ = std::lerp(from, to, share);
        emit moved();
    };
    focusing_.start(engine::tween(0.7, move, engine::ease::inOut));
}

void BallAnimation::removeBall() {
    turning_.stop();
    pose_.ballShown = atRest_ = false;
    emit moved();
}

void BallAnimation::fitAspect(double aspect) {
    struct Band {
        double from, to, fieldOfView;
    };
    constexpr Band bands[] = {{0.9, 1.1, 44},   {1.19, 1.21, 38}, {1.24, 1.26, 36},
                              {1.32, 1.34, 34}, {1.36, 1.38, 32}, {1.49, 1.51, 32},
                              {1.59, 1.61, 32}, {1.65, 1.67, 28}, {1.76, 1.78, 28}};
    for (const Band& band : bands)
        if (aspect >= band.from && aspect <= band.to)
            fieldOfView_ = band.fieldOfView;
    emit moved();
}

QString BallAnimation::pocketText() const {
    const int place = atRest_ ? placeUnderBall(pose_, pockets_) : -1;
    return place < 0 ? QString() : QString::fromStdString(numberName(wheelOrder(pockets_)[place]));
}

} // namespace vesk::roulette
