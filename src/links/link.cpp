/*
 * Turns a socket's bytes into whole frames and back, and keeps watch over time. What is read
 * passes through feed() into the assembler, and take() brings out one frame at a time, while
 * `frameBegan_` records since when an unfinished frame has been arriving. Waiting is done by
 * giving up the rest of the frame loop's turn, so connect() and await() do not block the screen.
 */
#include "links/link.h"

#include "state/deployment.h"

namespace vesk {
namespace {

using namespace std::chrono;

constexpr int keepAliveSeconds = 55;

std::chrono::nanoseconds uptime() {
    return engine::FrameLoop::current().uptime();
}

std::int32_t scrambleKey() {
    return static_cast<std::int32_t>(floor<seconds>(system_clock::now()).time_since_epoch().count());
}

} // namespace

// Starts from a closed link, so no bytes of an earlier connection are left. `connected` stays
// false on running out of patience.
engine::Steps Link::connect(int port, bool& connected) {
    close();
    connected = false;
    if (!socket_.startConnecting(Globals::deployment.server.ip, port))
        co_return;
    const auto patienceEnds = uptime() + Globals::deployment.patience;
    for (;;) {
        if (const std::optional<bool> made = socket_.connecting()) {
            connected = *made;
            co_return;
        }
        if (uptime() >= patienceEnds) {
            close();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void Link::close() {
    socket_.close();
    // A fresh assembler drops half a frame, which would otherwise be joined to the next
    // connection's first bytes.
    incoming_ = wire::FrameAssembler(replyHeader_);
    frameBegan_.reset();
    keepAlive_.stop();
}

bool Link::send(std::uint16_t tran_type, wire::Bytes data) {
    restartIdleCount();
    const wire::Bytes bytes = encodeFrame({tran_type, std::move(data)}, wire::Header::cheader, scrambleKey());
    // The look at the peer comes first, so nothing is written to a link known to be closed; what
    // it reads is kept for poll().
    return !peerClosed() && socket_.write(bytes, Globals::deployment.patience);
}

std::optional<wire::Frame> Link::poll() {
    // A frame already assembled is taken before the socket is read again.
    if (auto frame = take())
        return frame;
    feed(socket_.read(0ms));
    return take();
}

engine::Steps Link::await(std::optional<wire::Frame>& frame, nanoseconds deadline) {
    const auto patienceEnds = uptime() + Globals::deployment.patience;
    for (;;) {
        // Polled before the clock is looked at, so a frame that has come is taken even after the
        // deadline.
        frame = poll();
        if (frame || !socket_.connected() || stalled())
            co_return;
        if (const auto now = uptime(); now >= deadline || now >= patienceEnds)
            co_return;
        co_await engine::nextFrame();
    }
}

nanoseconds Link::deadlineFromNow() {
    return uptime() + Globals::deployment.frameWait;
}

bool Link::peerClosed() {
    feed(socket_.read(0ms));
    return !socket_.connected();
}

bool Link::stalled() const {
    return frameBegan_ && uptime() - *frameBegan_ >= Globals::deployment.frameWait;
}

void Link::feed(std::span<const std::uint8_t> bytes) {
    incoming_.feed(bytes);
    // Set only once per frame: bytes that trickle in do not renew the time allowed.
    if (!frameBegan_ && incoming_.holdsBytes())
        frameBegan_ = uptime();
}

std::optional<wire::Frame> Link::take() {
    auto frame = incoming_.next();
    // What is left over came with this frame's end, so the next frame has only just begun.
    if (frame)
        frameBegan_ = incoming_.holdsBytes() ? std::optional(uptime()) : std::nullopt;
    return frame;
}

void Link::keepAlive(std::function<void()> sendNullRequest) {
    restartIdleCount();
    keepAlive_.start(engine::every(1, [this, sendNullRequest = std::move(sendNullRequest)] {
        // The count is not reset here but by send(), which the callback is expected to reach.
        if (++idleSeconds_ >= keepAliveSeconds)
            sendNullRequest();
    }));
}

} // namespace vesk
