#pragma once

#include "state/globals.h"
#include "state/message_box.h"

#include <cmath>

namespace vesk::test {

/// A frame loop on a virtual clock, with fresh shared state, for tests without a window.
struct Frames {
    Frames() { Globals::reset(Globals::Deployment::built(0)); }

    void run(double seconds, int framesPerSecond = 30) {
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            clock.advance(engine::FrameLoop::frameSpan * 30 / framesPerSecond);
            loop.runFrame();
        }
    }

    std::string message() const { return messages.isOpen() ? messages.text().toStdString() : ""; }

    engine::VirtualClock clock;
    engine::FrameLoop loop{clock};
    MessageBox messages;
};

} // namespace vesk::test
