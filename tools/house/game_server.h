#pragma once

#include "house/server.h"

namespace vesk::house {

/// Logs terminals in, sells, draws, pays and broadcasts.
class GameServer final : public Server {
public:
    struct LoginKind {
        char status = 'E';
        bool demandsNewPassword = false;
        /// Below 0, the code with which logins are refused.
        int refusal = 0;
        bool offline = false;
        int minorVersion = 18;
    };

    GameServer(Books& books, int port) : Server(books, port, wire::Header::sheader) {}

    /// Does what is due in the second that the books have just reached.
    void runSchedule();

    void setTableOpen(Table& table, bool open);
    void pushLimit(const std::string& player, double maxDebit);
    /// Takes an amount off the account, or pays one in when it is negative.
    void pushOnlineAmount(const std::string& player, double amount);
    /// Sends the last sale reply again, its send count raised by `raise`.
    void repeatLastSaleReply(int raise = 1);
    void repeatLastBroadcast(const std::string& code);
    void broadcast(const Table& table, const std::string& dr_time, const Outcome& outcome);

    LoginKind login;
    /// Codes that refuse the next sale as a whole, its first line, and the next password change.
    std::optional<int> refuseNextSale;
    std::optional<int> refuseNextLine;
    std::optional<int> refuseNextPassword;
    /// Sends each sale reply twice, byte for byte, as a server that repeats itself does.
    bool echoesSales = false;
    /// The number that the next sale is given, as a server that hands out a number twice does.
    std::optional<int> numbersNextSale;
    /// Changes the reply of the next sale, which is booked all the same, before it goes out.
    std::function<void(wire::Frame&)> spoilsNextSaleReply;
    /// Pays a win by a winnings push as well as in the books; a server that tells wins only when asked does
    /// not.
    bool pushesWins = true;
    /// Seconds by which the broadcasts of timed draws come after their draw; the winnings do not wait.
    int broadcastsLate = 0;
    static constexpr int maxDrawsPerTicket = 100;

private:
    void greet(Peer& peer) override;
    void answer(Peer& peer, const wire::Frame& request) override;
    wire::Frame logIn(Peer& peer, wire::ByteView request);
    wire::Frame claim(wire::ByteView request);
    wire::Frame sell(const std::string& player, wire::ByteView request);
    std::optional<int> refusalOf(const Table& table, std::span<const Ticket> entries);
    void runDraw(Table& table);
    void pay(Ticket& ticket, const Outcome& outcome);

    struct LateBroadcast {
        wire::DateTime due;
        const Table* table;
        std::string dr_time;
        Outcome outcome;
    };

    int nextTicket_ = 100'200'301;
    std::deque<LateBroadcast> late_;
    wire::Frame lastSaleReply_;
    std::map<std::string, wire::Frame> lastBroadcasts_;
};

} // namespace vesk::house
