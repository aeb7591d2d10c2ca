/*
 * Works out where the rings of a wheel stand at a given moment and moves them from one resting
 * pose to the next. A spin copies the starting angles, and pose() derives each ring from that copy
 * and the time, so no error adds up from frame to frame. Rings and sector lists share one index,
 * and there must be at least one ring.
 */
#include "table/wheel_spin.h"

#include "engine/sound.h"
#include "engine/tween.h"

#include <cmath>

namespace vesk {
namespace {

/// Within 0 and `period`, also for a negative value.
double wrapped(double value, double period) {
    return value - period * std::floor(value / period);
}

/// The share of its way that a wheel has made: a short push, then a long run-out.
double travelled(double t) {
    // The eased time is t * t / 0.12 up to 0.06 and t - 0.03 after it. Both give 0.03 at the joint
    // with the same slope, so the speed does not jump, and t = 1 gives 0.97 / 0.97, the whole way.
    constexpr double push = 0.06;
    const double eased = t < push ? t * t / (2 * push) : t - push / 2;
    return 1 - std::pow(1 - eased / (1 - push / 2), 2.4);
}

} // namespace

double RingMotion::restAngle(int sector) const {
    return wrapped(-360.0 * sector / sectors, 360);
}

double RingMotion::angleAt(double from, int sector, double time) const {
    if (time >= seconds)
        return restAngle(sector);
    // Five turns make a way of 1800 to just under 2160 degrees; minus five make one from -1800 to
    // just under -1440, so both directions end on the same rest angle.
    const double way = wrapped(restAngle(sector) - from, 360) + 360 * turns;
    return wrapped(from + way * travelled(time / seconds), 360);
}

int RingMotion::sectorUnderPointer(double angle) const {
    // Undoes restAngle(): sector 3 of 10 rests at 252 degrees, -252 * 10 / 360 is -7, and wrapping
    // by 10 gives 3.
    return static_cast<int>(wrapped(std::round(-angle * sectors / 360), sectors));
}

void WheelSpin::rest(const std::vector<int>& sectors, int multiplier) {
    for (std::size_t i = 0; i < rings_.size(); ++i)
        angles_[i] = rings_[i].restAngle(sectors.at(i));
    setMultiplier(multiplier);
    emit moved();
}

engine::Steps WheelSpin::spin(std::vector<int> sectors, int multiplier) {
    const double seconds = std::ranges::max(rings_, {}, &RingMotion::seconds).seconds;
    // The callback refers to `sectors` and `seconds` across the co_await, so the sectors are taken
    // by value and live in the coroutine.
    const engine::Clip clip(seconds, [&, from = angles_](double time) {
        pose(from, sectors, time);
        // The sphere runs through the usual multipliers, slower and slower.
        setMultiplier(1 + static_cast<int>(travelled(time / seconds) * seconds * 3) % 4);
    });

    setMoving(true);
    const bool loops = sounds_.spinLoops && !sounds_.spin.empty();
    if (loops)
        engine::Sound::loop(sounds_.spin);
    else if (!sounds_.spin.empty())
        engine::Sound::play(sounds_.spin);
    co_await clip.play();
    if (loops)
        engine::Sound::stop(sounds_.spin);
    // Comes before setMoving(false), so that a listener to movingChanged already reads the final
    // multiplier.
    setMultiplier(multiplier);
    setMoving(false);
}

void WheelSpin::pose(const QList<double>& from, const std::vector<int>& sectors, double time) {
    bool ticked = false;
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        const RingMotion& ring = rings_[i];
        const double before = std::exchange(angles_[i], ring.angleAt(from[i], sectors.at(i), time));
        ticked |= ring.sectorUnderPointer(before) != ring.sectorUnderPointer(angles_[i]);
    }
    if (ticked && sounds_.ticks)
        engine::Sound::play("tick");
    emit moved();
}

double WheelSpin::pointerTilt() const {
    // Each stud between two sectors of the outer ring lifts the pointer as it passes, and lets it drop.
    const RingMotion& outer = rings_.front();
    const double direction = outer.turns < 0 ? -1 : 1;
    // Grows in the direction of travel: 0 is the middle of a sector, 0.5 the stud.
    const double inSector = wrapped(direction * angles_.front() * outer.sectors / 360, 1);
    return -direction * 24 * (engine::fraction(inSector, 0.4, 0.56) - engine::fraction(inSector, 0.56, 0.62));
}

void WheelSpin::setMultiplier(int multiplier) {
    if (std::exchange(multiplier_, multiplier) != multiplier)
        emit multiplierChanged();
}

void WheelSpin::setMoving(bool moving) {
    moving_ = moving;
    emit movingChanged();
}

} // namespace vesk
