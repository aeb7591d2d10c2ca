/*
 * Turns a change of the open flag into a roll that moves the height one step per frame.
 */
#include "ui/unroll.h"

namespace vesk {

void Unroll::setOpen(bool open) {
    if (std::exchange(open_, open) == open)
        return;
    rolling_.start(roll());
}

engine::Steps Unroll::roll() {
    moving_ = true;
    if (open_) {
        shown_ = true;
        // A roll starts from the present height. From 0 to 300 takes 15 steps; a limit of 310
        // would end at 320.
        while (height_ < fullHeight_) {
            height_ += step;
            emit changed();
            co_await engine::nextFrame();
        }
    } else {
        while (height_ > rolledUp) {
            height_ -= step;
            emit changed();
            co_await engine::nextFrame();
        }
        shown_ = false;
    }
    moving_ = false;
    emit changed();
}

} // namespace vesk
