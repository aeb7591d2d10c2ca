#include "engine/socket.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace vesk::engine {

/// What a thread of its own finds for a host name. It lives as long as the socket or the thread need it.
struct Socket::Lookup {
    ~Lookup() {
        if (found)
            freeaddrinfo(found);
    }

    std::atomic<bool> done = false;
    /// Written by the thread before `done`, read by the socket after it.
    int error = 0;
    addrinfo* found = nullptr;
};

Socket::Socket() = default;

Socket::~Socket() {
    close();
}

bool Socket::startConnecting(const std::string& host, int port) {
    close();
    // Qt's own socket makes its connection only in an event loop or in a call that waits for it; this one
    // is made by the system while the frames go on, and handed to Qt once it stands.
    const std::string service = std::to_string(port);
    addrinfo hints{
        .ai_flags = AI_NUMERICSERV | AI_NUMERICHOST, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0 && found) {
        const bool begun = begin(*found);
        freeaddrinfo(found);
        return begun;
    }
    // A name waits for the name servers, for as long as they take to answer or to time out.
    hints.ai_flags = AI_NUMERICSERV;
    lookup_ = std::make_shared<Lookup>();
    try {
        std::thread([lookup = lookup_, host, service, hints, resolve = resolver ? resolver : &::getaddrinfo] {
            lookup->error = resolve(host.c_str(), service.c_str(), &hints, &lookup->found);
            lookup->done = true;
        }).detach();
    } catch (const std::system_error&) {
        // No thread can be had just now; the connection fails as one that cannot begin.
        lookup_.reset();
        return false;
    }
    return true;
}

bool Socket::begin(const addrinfo& address) {
    const int descriptor = ::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool begun = descriptor >= 0 && (::connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 ||
                                           errno == EINPROGRESS);
    if (!begun) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    pending_ = descriptor;
    return true;
}

std::optional<bool> Socket::connecting() {
    if (lookup_) {
        if (!lookup_->done)
            return std::nullopt;
        const std::shared_ptr<Lookup> lookup = std::exchange(lookup_, nullptr);
        if (lookup->error != 0 || !lookup->found || !begin(*lookup->found))
            return false;
    }
    if (pending_ < 0)
        return inUse();
    // An interrupted look tells nothing, and is taken again in the next frame.
    pollfd ready{.fd = pending_, .events = POLLOUT};
    if (::poll(&ready, 1, 0) <= 0)
        return std::nullopt;
    int error = 0;
    socklen_t size = sizeof error;
    const int descriptor = std::exchange(pending_, -1);
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        ::close(descriptor);
        return false;
    }
    socket_ = std::make_unique<QTcpSocket>();
    if (!socket_->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        socket_.reset();
        return false;
    }
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

void Socket::close() {
    lookup_.reset();
    if (pending_ >= 0)
        ::close(std::exchange(pending_, -1));
    socket_.reset();
}

bool Socket::write(std::span<const std::uint8_t> bytes, Patience patience) {
    if (!connected() || socket_->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) < 0)
        return false;
    const QDeadlineTimer deadline(patience);
    while (socket_->bytesToWrite() > 0) {
        if (!socket_->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
            // The rest must not go out later, after the caller has been told that it failed.
            socket_->abort();
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> Socket::read(Patience patience) {
    if (connected() && socket_->bytesAvailable() == 0)
        socket_->waitForReadyRead(static_cast<int>(patience.count()));
    if (!socket_ || socket_->bytesAvailable() == 0)
        return {};
    const QByteArray bytes = socket_->readAll();
    return {bytes.begin(), bytes.end()};
}

bool Socket::connected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

} // namespace vesk::engine
