#include "games/triple/left_panel.h"

#include "engine/tween.h"

#include <cmath>

namespace vesk {
namespace {

constexpr double journeyLength = 630;
constexpr double speed = 1500;

} // namespace

void LeftPanelScript::ButtonClick(int board) {
    if (switchable())
        slide_.start(slideTo(board == openBoard_ ? none : board));
}

void LeftPanelScript::holdShut(bool held) {
    if (std::exchange(held_, held) == held)
        return;
    if (held && openBoard_ != none)
        slide_.start(slideTo(none));
    emit moved();
}

engine::Steps LeftPanelScript::slideTo(int board) {
    openBoard_ = board;
    sliding_ = true;
    const auto move = [this, board, from = positions_](double share) {
        for (int panel = 0; panel < from.size(); ++panel)
            positions_[panel] = std::lerp(from[panel], board != none && panel >= board ? 1.0 : 0.0, share);
        sliding_ = share < 1;
        emit moved();
    };
    return engine::tween(journeyLength / speed, move);
}

} // namespace vesk
