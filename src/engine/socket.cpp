#include "engine/socket.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace vesk::engine {

Socket::Socket() = default;
Socket::~Socket() = default;

bool Socket::connect(const std::string& host, int port, Patience patience) {
    socket_ = std::make_unique<QTcpSocket>();
    socket_->setProxy(QNetworkProxy::NoProxy);
    socket_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    if (!socket_->waitForConnected(static_cast<int>(patience.count()))) {
        close();
        return false;
    }
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

void Socket::close() {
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
