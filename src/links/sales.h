#pragma once

#include "links/open_game.h"
#include "wire/queries.h"

namespace vesk {

/// Turns a board into a sale request, and the server's reply into balance, history rows and a ticket.
class Sales {
public:
    enum class Outcome { Handled, Unreadable, TimeMismatch };

    /// The request's data; nothing, with the reason in the last error text, when there is no sale to send.
    std::optional<wire::Bytes> build(const OpenGame& game);

    /// `game` is absent when the player left before the reply came; balance and ticket are still due.
    Outcome handleReply(const wire::Frame& frame, OpenGame* game);

private:
    bool accept(const wire::Frame& frame, const wire::SaleReply& reply, OpenGame* game);

    wire::lottery soldGame_;
    /// The draws of tickets that have been booked, by ticket number and draw time, so that a reply that
    /// comes again is not counted twice.
    std::set<std::pair<std::uint32_t, std::string>> booked_;
};

} // namespace vesk
