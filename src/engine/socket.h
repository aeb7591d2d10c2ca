#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QTcpSocket;

namespace vesk::engine {

/// A TCP connection on which no call waits longer than it is told to.
class Socket {
public:
    using Patience = std::chrono::milliseconds;

    Socket();
    ~Socket();

    bool connect(const std::string& host, int port, Patience patience);
    void close();

    bool write(std::span<const std::uint8_t> bytes, Patience patience);
    /// What has arrived. Waits only while that is nothing.
    std::vector<std::uint8_t> read(Patience patience);

    /// From a successful connect() until close(), whatever the peer does.
    bool inUse() const { return socket_ != nullptr; }
    /// As far as the last read or write could tell.
    bool connected() const;

private:
    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace vesk::engine
