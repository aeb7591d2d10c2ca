#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QTcpSocket;

namespace vesk::engine {

/// A TCP connection on which no call waits longer than it is told to, and whose making waits for nothing.
class Socket {
public:
    using Patience = std::chrono::milliseconds;

    Socket();
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Begins to connect, and returns at once; false when it cannot even begin. A host given by name
    /// rather than by address is looked up first, which waits.
    bool startConnecting(const std::string& host, int port);
    /// How the connection begun is faring, looked at without waiting: nothing while it is being made.
    std::optional<bool> connecting();
    void close();

    bool write(std::span<const std::uint8_t> bytes, Patience patience);
    /// What has arrived. Waits only while that is nothing.
    std::vector<std::uint8_t> read(Patience patience);

    /// From a connection made until close(), whatever the peer does.
    bool inUse() const { return socket_ != nullptr; }
    /// As far as the last read or write could tell.
    bool connected() const;

private:
    std::unique_ptr<QTcpSocket> socket_;
    /// The descriptor of a connection being made, or -1.
    int pending_ = -1;
};

} // namespace vesk::engine
