#pragma once

#include "engine/sequence.h"

#include <QObject>

#include <string>

namespace vesk {

/// One ring of equal sectors under a pointer at the top. Angles are degrees clockwise; at 0 sector 0
/// stands under the pointer.
struct RingMotion {
    /// When it comes to rest.
    double seconds = 8;
    /// Whole turns on the way; negative for a ring that turns against the clock.
    int turns = 5;
    int sectors = 10;

    double restAngle(int sector) const;
    /// Where the ring stands `time` seconds after it left `from` for `sector`.
    double angleAt(double from, int sector, double time) const;
    int sectorUnderPointer(double angle) const;
};

/// What a wheel is heard doing.
struct WheelSounds {
    /// Starts as the wheel sets off; empty for none.
    std::string spin = "wheel-spin";
    /// The spin sound runs on until the last ring stands; otherwise it sounds once, as it is.
    bool spinLoops = true;
    /// A tick as a stud of any ring passes its pointer.
    bool ticks = true;
};

/// The rings of a wheel, outermost first, with its pointer and its jackpot sphere.
class WheelSpin : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<double> angles READ angles NOTIFY moved)
    Q_PROPERTY(double pointerTilt READ pointerTilt NOTIFY moved)
    Q_PROPERTY(int multiplier READ multiplier NOTIFY multiplierChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)

public:
    explicit WheelSpin(std::vector<RingMotion> rings, WheelSounds sounds = {})
        : rings_(std::move(rings)), sounds_(std::move(sounds)), angles_(rings_.size(), 0) {}

    void rest(const std::vector<int>& sectors, int multiplier);
    /// Ends when the last ring stands, with one sector for each ring under the pointer.
    engine::Steps spin(std::vector<int> sectors, int multiplier);

    QList<double> angles() const { return angles_; }
    double pointerTilt() const;
    int multiplier() const { return multiplier_; }
    bool moving() const { return moving_; }

signals:
    void moved();
    void multiplierChanged();
    void movingChanged();

private:
    void pose(const QList<double>& from, const std::vector<int>& sectors, double time);
    void setMultiplier(int multiplier);
    void setMoving(bool moving);

    std::vector<RingMotion> rings_;
    WheelSounds sounds_;
    QList<double> angles_;
    int multiplier_ = 1;
    bool moving_ = false;
};

} // namespace vesk
