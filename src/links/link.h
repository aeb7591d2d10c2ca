#pragma once

#include "engine/sequence.h"
#include "engine/socket.h"
#include "wire/frame.h"

namespace vesk {

/// A connection to one of the two servers, in whole frames, with its keep-alive.
class Link {
public:
    explicit Link(wire::Header replyHeader) : replyHeader_(replyHeader), incoming_(replyHeader) {}

    /// Connects over the frames that follow, given up after the deployment's patience by the engine's clock.
    engine::Steps connect(int port, bool& connected);
    void close();

    bool send(std::uint16_t tran_type, wire::Bytes data = {});
    /// The next frame if all of it has come. Never waits.
    std::optional<wire::Frame> poll();
    /// Awaits the next frame in the frames that follow, and takes it at once if it has come. Nothing when
    /// the peer has closed, a frame has stalled, the patience has run out with no frame, or the engine's
    /// clock has passed `deadline`.
    engine::Steps await(std::optional<wire::Frame>& frame, std::chrono::nanoseconds deadline);

    /// When a question asked now is given up, its answer with it: after the deployment's frame wait, by
    /// the engine's clock.
    static std::chrono::nanoseconds deadlineFromNow();

    bool inUse() const { return socket_.inUse(); }
    /// Looks afresh. Frames that came before the peer closed can still be polled.
    bool peerClosed();
    /// Part of a frame has come and not its rest, once poll() or await() have found no frame.
    bool midFrame() const { return incoming_.holdsBytes(); }
    /// A frame began to arrive longer ago than the deployment's frame wait, by the engine's clock, and
    /// is still not whole. Nothing that comes after it could be told apart from its rest.
    bool stalled() const;

    /// Calls `sendNullRequest` whenever the link has been idle for 55 s, until it is closed.
    void keepAlive(std::function<void()> sendNullRequest);
    void restartIdleCount() { idleSeconds_ = 0; }

private:
    void feed(std::span<const std::uint8_t> bytes);
    std::optional<wire::Frame> take();

    wire::Header replyHeader_;
    engine::Socket socket_;
    wire::FrameAssembler incoming_;
    /// When the bytes that the assembler holds began to arrive.
    std::optional<std::chrono::nanoseconds> frameBegan_;
    int idleSeconds_ = 0;
    engine::Sequence keepAlive_;
};

} // namespace vesk
