#pragma once

#include "house/books.h"
#include "house/network.h"

#include <functional>
#include <list>

namespace vesk::house {

/// What the two servers have in common: a port, the terminals on it, and the faults that a test can ask for.
class Server {
public:
    struct Peer {
        Connection connection;
        /// Empty until the login.
        std::string player;
        std::deque<wire::Frame> unanswered;
    };

    Server(Books& books, int port, wire::Header replyHeader)
        : books_(books), listener_(port), replyHeader_(replyHeader) {}
    virtual ~Server() = default;

    /// Greets new terminals and answers what has arrived.
    void serve();
    std::vector<int> descriptors() const;
    int port() const { return listener_.port(); }
    std::size_t connections() const { return peers_.size(); }

    void sendToAll(const wire::Frame& frame);
    void sendBytesToAll(wire::ByteView bytes);
    void dropAll();

    /// Accepts connections and reads requests, but says nothing.
    bool silent = false;
    /// Requests wait for their answers until this is cleared.
    bool delaying = false;
    Line line;
    /// Sees each request first, and keeps it from the server by returning true.
    std::function<bool(Peer&, const wire::Frame&)> intercept;
    /// Kept only while `recording`.
    std::vector<wire::Frame> requests;
    bool recording = false;

protected:
    virtual void greet(Peer& peer) = 0;
    virtual void answer(Peer& peer, const wire::Frame& request) = 0;
    void sendTo(const std::string& player, const wire::Frame& frame);

    Books& books_;

private:
    Listener listener_;
    wire::Header replyHeader_;
    std::list<Peer> peers_;
};

} // namespace vesk::house
