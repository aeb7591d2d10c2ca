/*
 * Plays one draw on a single clock: the frame callback moves the bowl and the falling balls, while
 * timed cues mark each number as it lands. Marks only add up here, so clearMarks has to come
 * between two draws.
 */
#include "games/keno/boul_script.h"

#include "engine/sound.h"
#include "engine/tween.h"

namespace vesk {
namespace {

constexpr double leadIn = 0.2;
constexpr double firstBall = 0.5;
constexpr double perBall = 0.7;
/// The bowl runs down after the last ball, which leaves time to look at the board.
constexpr double runDown = 2.5;

} // namespace

engine::Steps BoulScript::StartAnimation(std::vector<int> numbers) {
    fallen_ = 0;
    balls_ = {numbers.begin(), numbers.end()};
    emit fallenChanged();
    emit ballsChanged();
    co_await engine::wait(leadIn);

    const auto count = static_cast<double>(numbers.size());
    // Twenty balls land by 0.5 + 20 * 0.7 = 14.5 seconds, and the clip ends at 17.
    const double lastLands = firstBall + count * perBall, end = lastLands + runDown;
    engine::Clip clip(end, [=, this](double time) {
        const double slowing = engine::fraction(time, lastLands, end);
        if (const double fallen = std::clamp((time - firstBall) / perBall, 0.0, count);
            std::exchange(fallen_, fallen) != fallen)
            emit fallenChanged();
        stir_ = engine::ease::inOut(engine::fraction(time, 0, firstBall) * (1 - slowing));
        // The speed is 300 degrees a second until the last ball, then falls evenly to 0. The
        // quadratic term is the sum of that fall, so the run-down adds 375 degrees without a jump.
        turn_ = 300 * (std::min(time, lastLands) + runDown * slowing * (1 - slowing / 2));
        emit moved();
    });
    for (int i = 0; i < balls_.size(); ++i)
        clip.at(firstBall + (i + 1) * perBall, [this, i] {
            engine::Sound::play("keno-ball");
            marked_ << balls_[i];
            emit markedChanged();
        });

    engine::Sound::loop("keno-bowl");
    co_await clip.play();
    engine::Sound::stop("keno-bowl");
}

void BoulScript::clearMarks() {
    marked_.clear();
    emit markedChanged();
}

} // namespace vesk
