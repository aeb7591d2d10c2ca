/*
 * Wraps non-blocking sockets for the servers. Connection::send() encodes a frame and queues its
 * bytes, flush() writes as much as the socket takes, and receive() first writes the rest and then
 * reads what has arrived. The Line decides how many of the queued bytes go out, and it must
 * outlive the connections that refer to it.
 */
#include "house/network.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace vesk::house {
namespace {

void enable(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.fd(), level, option, &on, sizeof on);
}

bool wouldBlock() {
    // Has to follow the failed call at once, before anything else changes errno. An interrupted
    // call counts as one to repeat later.
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // The old descriptor moves into `other` and is closed with it. In Connection::close() that is
    // a temporary, so the socket closes within the same statement.
    std::swap(fd_, other.fd_);
    return *this;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) {
        // Another thread may be polling it, which would hold a plain close back.
        shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
    }
}

Connection::Connection(Descriptor socket, wire::Header replyHeader, Line& line)
    : socket_(std::move(socket)), replyHeader_(replyHeader), line_(line) {
    // Small frames leave at once instead of waiting to be joined with later ones.
    enable(socket_, IPPROTO_TCP, TCP_NODELAY);
}

void Connection::send(const wire::Frame& frame) {
    // A new key for every frame, so that a terminal which keeps an old one is found out.
    key_ = key_ * 1'664'525 + 1'013'904'223;
    sendBytes(encodeFrame(frame, replyHeader_, static_cast<std::int32_t>(key_)));
}

void Connection::sendBytes(wire::ByteView bytes) {
    if (line_.onFrame)
        line_.onFrame(line_.sent, bytes.size());
    // With 100 bytes sent and the break at 120, a frame of 50 passes on its first 20. From then on
    // `sent` equals the break, so later frames shrink to nothing. A break must not be set below
    // `sent`, as the difference is unsigned.
    const bool breaks = line_.breaksAt && line_.sent + bytes.size() > *line_.breaksAt;
    if (breaks)
        bytes = bytes.first(*line_.breaksAt - line_.sent);
    line_.sent += bytes.size();
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
    flush();
    if (breaks && line_.closes)
        close();
}

void Connection::flush() {
    if (!open() || outgoing_.empty())
        return;
    // The socket may take a part, and the rest stays queued for the next flush. MSG_NOSIGNAL turns
    // a write to a closed peer into an error instead of a signal that ends the process.
    const auto sent = ::send(fd(), outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (sent >= 0)
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + sent);
    else if (!wouldBlock())
        close();
}

std::optional<wire::Frame> Connection::receive() {
    flush();
    std::array<std::uint8_t, 4096> buffer;
    while (open()) {
        // Zero means that the peer has closed its end. Reading until the socket runs dry relies on
        // its being non-blocking, as accept() makes it.
        const auto count = recv(fd(), buffer.data(), buffer.size(), 0);
        if (count > 0)
            incoming_.feed(std::span(buffer).first(count));
        else if (count < 0 && wouldBlock())
            break;
        else
            close();
    }
    // One frame a call, even after the line has closed, so frames that arrived before the close
    // are still delivered.
    return incoming_.next();
}

Listener::Listener(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // Lets a restarted server take its port again while old connections are still timing out.
    enable(socket_, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd(), 16) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "cannot listen on port " + std::to_string(port));
}

Descriptor Listener::accept() const {
    // With nobody waiting the call gives -1, which makes an empty Descriptor that tests as false.
    return Descriptor(accept4(fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

int Listener::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void waitForInput(const std::vector<int>& fds, int milliseconds) {
    std::vector<pollfd> watched;
    watched.reserve(fds.size());
    for (const int fd : fds)
        watched.push_back({.fd = fd, .events = POLLIN});
    // The result is not looked at, because the sockets can be tried without blocking. With no
    // descriptors this is a plain sleep.
    poll(watched.data(), watched.size(), milliseconds);
}

} // namespace vesk::house
