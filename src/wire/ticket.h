#pragma once

#include "wire/bytes.h"

namespace vesk::wire {

using TicketLines = std::vector<std::string>;

struct Ticket {
    struct Group {
        /// "HH:mm:ss"; it heads the group's bets on a ticket for several draws.
        std::string draw;
        TicketLines bets;
        std::int64_t total = 0;
        std::uint32_t srv_trno = 0;
    };

    bool duplicate = false;
    std::string player;
    std::string draw;
    std::string game;
    std::vector<Group> groups;

    TicketLines lines() const;
};

/// One bet as it stands on a ticket: its label right-aligned in `width`, " *" and the stake.
std::string ticketPiece(std::string_view label, std::size_t width, int stake);
/// Three pieces to a line. An unfinished line keeps its last separator.
TicketLines inThrees(std::span<const std::string> pieces);

/// The ESC/POS stream of the lines; the last one is printed as a CODE39 barcode.
Bytes printStream(const TicketLines& lines);

} // namespace vesk::wire
