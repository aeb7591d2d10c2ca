#pragma once

#include "engine/sequence.h"
#include "engine/socket.h"
#include "wire/frame.h"

namespace vesk {

/// A connection to one of the two servers, in whole frames, with its keep-alive.
class Link {
public:
    explicit Link(wire::Header replyHeader) : replyHeader_(replyHeader), incoming_(replyHeader) {}

    bool connect(int port);
    void close();

    bool send(std::uint16_t tran_type, wire::Bytes data = {});
    /// The next frame if all of it has come. Never waits.
    std::optional<wire::Frame> poll();
    /// The next frame; nothing when the peer has closed or the patience has run out.
    std::optional<wire::Frame> await();
    /// The same, but also nothing once `deadline` has passed.
    std::optional<wire::Frame> await(std::chrono::steady_clock::time_point deadline);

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
