#include "games/matka/result_image.h"

#include "engine/sound.h"
#include "engine/tween.h"
#include "games/matka/matka_rules.h"

namespace vesk {
namespace {

constexpr std::array reelSeconds{2.0, 2.5, 3.0};

int digitOf(const std::string& panna, int reel) {
    return panna.empty() ? 0 : panna.at(reel) - '0';
}

} // namespace

void Resultimage::place(const std::string& panna) {
    blank_ = panna.empty();
    for (int reel = 0; reel < positions_.size(); ++reel)
        positions_[reel] = digitOf(panna, reel);
    emit moved();
}

engine::Steps Resultimage::TweenPLAY(std::string panna) {
    // A strip has forty cells above the drawn digit's own. The run begins in the last ten, on the digit
    // that stands there now.
    std::array<int, 3> cells{};
    for (int reel = 0; reel < positions_.size(); ++reel)
        cells[reel] = 30 + (qRound(positions_[reel]) - digitOf(panna, reel) + 10) % 10;

    spinning_ = true;
    blank_ = panna.empty();
    // A tick as the reels set off, then one for each digit that passes the units reel's mark.
    engine::Sound::play("tick");
    engine::Clip clip(reelSeconds.back(), [this, panna, cells](double time) {
        const int passed = qRound(positions_.back());
        for (int reel = 0; reel < positions_.size(); ++reel) {
            const double left = 1 - engine::ease::out(engine::fraction(time, 0, reelSeconds[reel]));
            positions_[reel] = digitOf(panna, reel) + cells[reel] * left;
        }
        if (qRound(positions_.back()) != passed)
            engine::Sound::play("tick");
        emit moved();
    });
    co_await clip.play();
    spinning_ = false;
    emit moved();
}

QString Resultimage::text() const {
    QString digits;
    for (const double position : positions_)
        digits += blank_ ? "-" : QString::number(qRound(position) % 10);
    return spinning_ ? "" : digits;
}

QString Resultimage::akda() const {
    return QString::fromStdString(matka::akdaOf(text().toStdString()));
}

} // namespace vesk
