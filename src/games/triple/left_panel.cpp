/*
 * Moves the boards between home and out, one step per frame. A click or a hold sets a new goal,
 * and `slideTo` carries every board there from wherever it stands.
 */
#include "games/triple/left_panel.h"

#include "engine/tween.h"

#include <cmath>

namespace vesk {
namespace {

constexpr double journeyLength = 630;
constexpr double speed = 1500;

} // namespace

void LeftPanelScript::pointerDown() {
    pressedAt_ = switchable() ? std::optional(engine::now()) : std::nullopt;
}

void LeftPanelScript::ButtonClick(int board) {
    // The stored time is used up here, so a later click without a press of its own starts from
    // now.
    const double startedAt = std::exchange(pressedAt_, std::nullopt).value_or(engine::now());
    // While the boards are held shut a toggle takes the press, but its board stays home.
    if (switchable() && !held_)
        slide_.start(slideTo(board == openBoard_ ? none : board, startedAt));
}

void LeftPanelScript::holdShut(bool held) {
    if (std::exchange(held_, held) == held)
        return;
    if (held && openBoard_ != none)
        slide_.start(slideTo(none, engine::now()));
    emit moved();
}

engine::Steps LeftPanelScript::slideTo(int board, double startedAt) {
    openBoard_ = board;
    sliding_ = true;
    const QList<double> from = positions_;
    for (;;) {
        // A full slide lasts 630 / 1500 = 0.42 seconds, so a press held longer than that gives a
        // share of 1 in the first pass.
        const double share = engine::fraction(engine::now() - startedAt, 0, journeyLength / speed);
        // Opening board 1 sends the boards to 0, 1, 1; `none` sends all to 0.
        for (int panel = 0; panel < from.size(); ++panel)
            positions_[panel] = std::lerp(from[panel], board != none && panel >= board ? 1.0 : 0.0, share);
        sliding_ = share < 1;
        emit moved();
        if (!sliding_)
            co_return;
        co_await engine::nextFrame();
    }
}

} // namespace vesk
