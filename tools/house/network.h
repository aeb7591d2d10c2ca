#pragma once

#include "wire/frame.h"

#include <functional>

namespace vesk::house {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

/// Counts what a server sends, and breaks the line at a byte that a test has chosen.
struct Line {
    std::size_t sent = 0;
    std::optional<std::size_t> breaksAt;
    /// At the break the connection closes; otherwise it only falls silent.
    bool closes = true;
    /// Told the byte at which each frame begins, and its size.
    std::function<void(std::size_t, std::size_t)> onFrame;
};

/// One terminal's end of a link. Nothing here blocks.
class Connection {
public:
    Connection(Descriptor socket, wire::Header replyHeader, Line& line);

    void send(const wire::Frame& frame);
    void sendBytes(wire::ByteView bytes);
    /// Also writes what earlier sends could not.
    std::optional<wire::Frame> receive();
    void close() { socket_ = Descriptor(); }

    bool open() const { return static_cast<bool>(socket_); }
    int fd() const { return socket_.fd(); }

private:
    void flush();

    Descriptor socket_;
    wire::Header replyHeader_;
    Line& line_;
    wire::FrameAssembler incoming_{wire::Header::cheader};
    wire::Bytes outgoing_;
    std::uint32_t key_ = 0x5EED'1234;
};

/// Listens on the loopback address only.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::system_error when the port cannot be had.
    explicit Listener(int port);

    Descriptor accept() const;
    int port() const;
    int fd() const { return socket_.fd(); }

private:
    Descriptor socket_;
};

void waitForInput(const std::vector<int>& fds, int milliseconds);

} // namespace vesk::house
