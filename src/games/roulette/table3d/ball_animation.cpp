#include "games/roulette/table3d/ball_animation.h"

#include "engine/sound.h"
#include "engine/tween.h"
#include "games/roulette/wheel.h"

#include <cmath>
#include <numbers>

namespace vesk::roulette {
namespace {

struct CameraPlace {
    double distance = 0;
    /// Of the point at which it looks, over the wheel's middle and in front of it.
    double lift = 0;
    double pivot = 5;
    /// Down from the level, in degrees.
    double pitch = 0;
    /// Vertical, in degrees.
    double fieldOfView = 0;
};

/// Where a point of the wheel's lies before the camera: across, up, each in halves of the view's height from
/// its middle, and how far ahead. The camera's yaw turns it about the wheel's axis, which changes nothing of
/// what is round about that axis, and is left out.
struct Seen {
    double across, up, depth;
};

Seen seenBy(const CameraPlace& camera, double x, double height, double z) {
    const double pitch = camera.pitch * std::numbers::pi / 180;
    const double spread = std::tan(camera.fieldOfView * std::numbers::pi / 360);
    const double y = height - camera.lift, towards = z - camera.pivot;
    const double depth = camera.distance - y * std::sin(pitch) - towards * std::cos(pitch);
    return {x / depth / spread, (y * std::cos(pitch) - towards * std::sin(pitch)) / depth / spread, depth};
}

/// The highest and lowest points of the wheel's rim on screen, in halves of the view's height above its
/// middle. The rim's profile is that of its mesh; its extremes lie on the far and near side.
std::pair<double, double> rimSpan(const CameraPlace& camera) {
    constexpr std::pair<double, double> profile[] = {{97, -12}, {105, -2}, {106, 11}, {100, 17}};
    double top = -1e9, bottom = 1e9;
    for (const auto& [radius, height] : profile) {
        for (const double z : {-radius, radius}) {
            const double up = seenBy(camera, 0, height, z).up;
            top = std::max(top, up);
            bottom = std::min(bottom, up);
        }
    }
    return {top, bottom};
}

/// The lift that puts the rim's middle on screen at `middle`. The higher the camera looks, the lower the
/// wheel stands.
double liftCentring(CameraPlace camera, double middle) {
    double low = -80, high = 80;
    for (int step = 0; step < 40; ++step) {
        camera.lift = (low + high) / 2;
        const auto [top, bottom] = rimSpan(camera);
        ((top + bottom) / 2 > middle ? low : high) = camera.lift;
    }
    return camera.lift;
}

/// Where the animation has its camera now.
CameraPlace placeOf(const BallAnimation& animation, double fieldOfView) {
    return {.distance = animation.cameraDistance(),
            .lift = animation.cameraLift(),
            .pivot = animation.cameraPivot(),
            .pitch = animation.cameraPitch(),
            .fieldOfView = fieldOfView};
}

} // namespace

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
    // Each start position has its own run of the ball, and a sound of its own.
    const std::string run = "ball-" + std::to_string(spin.startPosNumber());
    clip.at(spin.releaseTime(), [run] { engine::Sound::play(run); });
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

void BallAnimation::fitView(double width, double height, double freeTop, double freeBottom) {
    if (width <= 0 || height <= 0)
        return;
    view_ = {width, height};
    struct Band {
        double from, to, fieldOfView;
    };
    constexpr Band bands[] = {{0.9, 1.1, 44},   {1.19, 1.21, 38}, {1.24, 1.26, 36},
                              {1.32, 1.34, 34}, {1.36, 1.38, 32}, {1.49, 1.51, 32},
                              {1.59, 1.61, 32}, {1.65, 1.67, 28}, {1.76, 1.78, 28}};
    const double aspect = width / height;
    for (const Band& band : bands)
        if (aspect >= band.from && aspect <= band.to)
            fieldOfView_ = band.fieldOfView;

    // The band, with a margin, in halves of the view's height above its middle.
    constexpr double margin = 12;
    const double half = height / 2;
    const double upper = (half - freeTop - margin) / half;
    const double lower = (half - freeBottom + margin) / half;
    // The wheel is never drawn larger than where the band leaves room enough, and never further than the
    // camera's first place.
    CameraPlace camera{.distance = nearestFocus, .pitch = focusPitch, .fieldOfView = fieldOfView_};
    for (; camera.distance < farDistance; camera.distance += 1) {
        camera.lift = liftCentring(camera, (upper + lower) / 2);
        const auto [top, bottom] = rimSpan(camera);
        if (top <= upper && bottom >= lower)
            break;
    }
    focusDistance_ = camera.distance;
    focusLift_ = camera.lift;
    emit moved();
}

double BallAnimation::cameraDistance() const {
    return farDistance - (farDistance - focusDistance_) * focus_ -
           (focusDistance_ - closeUpDistance) * closeness();
}

double BallAnimation::cameraPitch() const {
    return tablePitch + (focusPitch - tablePitch) * focus_ + closeUpPitch * closeness();
}

QRectF BallAnimation::wheelArea() const {
    const QRectF whole({}, view_);
    if (view_.isEmpty())
        return whole;
    const CameraPlace camera = placeOf(*this, fieldOfView_);
    // Rings about the rim's top and its foot, and about the shadow, which lies a little off the middle. Each
    // is a polygon whose sides touch its circle, so that what the camera sees of it holds the circle.
    struct Ring {
        double radius, height;
    };
    constexpr Ring rings[] = {{106, 17}, {106, -12}, {126 + 4, -13}};
    constexpr int sides = 32;
    double left = 1e9, right = -1e9, top = -1e9, bottom = 1e9;
    for (const Ring& ring : rings) {
        const double corner = ring.radius / std::cos(std::numbers::pi / sides);
        for (int side = 0; side < sides; ++side) {
            const double angle = 2 * std::numbers::pi * side / sides;
            const Seen seen = seenBy(camera, corner * std::sin(angle), ring.height, corner * std::cos(angle));
            // A point behind the camera: the wheel may stand anywhere.
            if (seen.depth <= 1)
                return whole;
            left = std::min(left, seen.across);
            right = std::max(right, seen.across);
            top = std::max(top, seen.up);
            bottom = std::min(bottom, seen.up);
        }
    }
    const double half = view_.height() / 2, middle = view_.width() / 2;
    return QRectF(QPointF(middle + left * half, half - top * half),
                  QPointF(middle + right * half, half - bottom * half))
        .intersected(whole);
}

QRectF BallAnimation::opaqueEllipse() const {
    if (view_.isEmpty())
        return {};
    // The rim's top is rounded at its edge, at 100 from the middle; every ray through this circle meets the
    // wheel.
    constexpr double radius = 96, height = 17;
    constexpr int steps = 180;
    const CameraPlace camera = placeOf(*this, fieldOfView_);
    // Its highest and lowest points lie on the far and the near side; its widest, in between.
    const Seen far = seenBy(camera, 0, height, -radius), near = seenBy(camera, 0, height, radius);
    double across = 0;
    for (int step = 0; step <= steps; ++step) {
        const double angle = std::numbers::pi * step / steps;
        const Seen seen = seenBy(camera, radius * std::sin(angle), height, radius * std::cos(angle));
        if (seen.depth <= 1)
            return {};
        across = std::max(across, seen.across);
    }
    if (far.depth <= 1 || near.depth <= 1)
        return {};
    const double half = view_.height() / 2, middle = view_.width() / 2;
    return QRectF(QPointF(middle - across * half, half - far.up * half),
                  QPointF(middle + across * half, half - near.up * half));
}

QString BallAnimation::pocketText() const {
    const int place = atRest_ ? placeUnderBall(pose_, pockets_) : -1;
    return place < 0 ? QString() : QString::fromStdString(numberName(wheelOrder(pockets_)[place]));
}

} // namespace vesk::roulette
