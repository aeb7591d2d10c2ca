/*
 * A round of serve accepts connections, queues each peer's requests, answers them in order and
 * then discards closed peers. The senders walk the same list. Since greet, answer and intercept
 * hold a reference into it, none of them may call dropAll.
 */
#include "house/server.h"

namespace vesk::house {

void Server::serve() {
    while (Descriptor socket = listener_.accept()) {
        Peer& peer = peers_.emplace_back(Peer{Connection(std::move(socket), replyHeader_, line)});
        if (!silent)
            greet(peer);
    }
    for (Peer& peer : peers_) {
        while (auto request = peer.connection.receive()) {
            // Copied before the move below, so silenced and intercepted requests are recorded too.
            if (recording)
                requests.push_back(*request);
            // A request stopped here is never queued, so clearing `silent` later brings no answer
            // to it.
            if (!silent && !(intercept && intercept(peer, *request)))
                peer.unanswered.push_back(std::move(*request));
        }
        // Popped only after answer returns, which still reads the front by reference.
        for (; !delaying && !peer.unanswered.empty(); peer.unanswered.pop_front())
            answer(peer, peer.unanswered.front());
    }
    peers_.remove_if([](const Peer& peer) { return !peer.connection.open(); });
}

std::vector<int> Server::descriptors() const {
    std::vector<int> fds{listener_.fd()};
    for (const Peer& peer : peers_)
        fds.push_back(peer.connection.fd());
    return fds;
}

void Server::sendToAll(const wire::Frame& frame) {
    for (Peer& peer : peers_)
        if (!peer.player.empty())
            peer.connection.send(frame);
}

void Server::sendTo(const std::string& player, const wire::Frame& frame) {
    // An empty name would match the peers that have not logged in.
    for (Peer& peer : peers_)
        if (peer.player == player)
            peer.connection.send(frame);
}

void Server::sendBytesToAll(wire::ByteView bytes) {
    for (Peer& peer : peers_)
        peer.connection.sendBytes(bytes);
}

void Server::dropAll() {
    peers_.clear();
}

} // namespace vesk::house
