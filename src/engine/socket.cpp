#include "engine/socket.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace vesk::engine {

Socket::Socket() = default;

Socket::~Socket() {
    close();
}

bool Socket::startConnecting(const std::string& host, int port) {
    close();
    // Qt's own socket makes its connection only in an event loop or in a call that waits for it; this one
    // is made by the system while the frames go on, and handed to Qt once it stands.
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        return false;
    const int descriptor = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool begun = descriptor >= 0 && (::connect(descriptor, found->ai_addr, found->ai_addrlen) == 0 ||
                                           errno == EINPROGRESS);
    freeaddrinfo(found);
    if (!begun) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    pending_ = descriptor;
    return true;
}

std::optional<bool> Socket::connecting() {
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
