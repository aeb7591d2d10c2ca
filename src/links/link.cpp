#include "links/link.h"

#include "state/deployment.h"

namespace vesk {
namespace {

using namespace std::chrono;

constexpr int keepAliveSeconds = 55;

std::int32_t scrambleKey() {
    return static_cast<std::int32_t>(floor<seconds>(system_clock::now()).time_since_epoch().count());
}

} // namespace

bool Link::connect(int port) {
    close();
    return socket_.connect(Globals::deployment.server.ip, port, Globals::deployment.patience);
}

void Link::close() {
    socket_.close();
    incoming_ = wire::FrameAssembler(replyHeader_);
    keepAlive_.stop();
}

bool Link::send(std::uint16_t tran_type, wire::Bytes data) {
    restartIdleCount();
    const wire::Bytes bytes = encodeFrame({tran_type, std::move(data)}, wire::Header::cheader, scrambleKey());
    return !peerClosed() && socket_.write(bytes, Globals::deployment.patience);
}

std::optional<wire::Frame> Link::poll() {
    if (auto frame = incoming_.next())
        return frame;
    incoming_.feed(socket_.read(0ms));
    return incoming_.next();
}

std::optional<wire::Frame> Link::await() {
    const auto deadline = steady_clock::now() + Globals::deployment.patience;
    for (;;) {
        if (auto frame = poll())
            return frame;
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms || !socket_.connected())
            return std::nullopt;
        incoming_.feed(socket_.read(left));
    }
}

bool Link::peerClosed() {
    incoming_.feed(socket_.read(0ms));
    return !socket_.connected();
}

void Link::keepAlive(std::function<void()> sendNullRequest) {
    restartIdleCount();
    keepAlive_.start(engine::every(1, [this, sendNullRequest = std::move(sendNullRequest)] {
        if (++idleSeconds_ >= keepAliveSeconds)
            sendNullRequest();
    }));
}

} // namespace vesk
