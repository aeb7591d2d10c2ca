#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QTcpSocket;
struct addrinfo;

namespace vesk::engine {

/// A TCP connection on which no call waits longer than it is told to, and whose making waits for nothing.
class Socket {
public:
    using Patience = std::chrono::milliseconds;
    /// Looks a host up, as the system's getaddrinfo() does, and may wait as long as the name servers take.
    using Resolver = int (*)(const char* host, const char* port, const addrinfo* hints, addrinfo** found);
    /// Tests give one that stalls, as a name server that does not answer makes the system's do.
    static inline Resolver resolver = nullptr;

    Socket();
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Begins to connect, and returns at once; false when it cannot even begin. A host given by name
    /// rather than by address is looked up by a thread of its own, which the connection then awaits.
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
    struct Lookup;
    /// Begins to connect to the first address found.
    bool begin(const addrinfo& address);

    std::unique_ptr<QTcpSocket> socket_;
    /// A host name being looked up; left to end alone when the connection is given up meanwhile.
    std::shared_ptr<Lookup> lookup_;
    /// The descriptor of a connection being made, or -1.
    int pending_ = -1;
};

} // namespace vesk::engine
