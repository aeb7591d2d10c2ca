#pragma once

#include "house/rules.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace vesk::house {

/// Money is kept in whole cents, so that the house cannot share a rounding fault with the terminal.
using Cents = std::int64_t;

inline Cents toCents(double amount) {
    return std::llround(amount * 100);
}

inline double fromCents(Cents amount) {
    return static_cast<double>(amount) / 100;
}

struct Account {
    Cents maxDebit = 0;
    Cents debit = 0;

    Cents balance() const { return maxDebit - debit; }
};

/// One game in one draw type.
struct Table {
    const Rules* rules = nullptr;
    std::string code;
    char dr_type = 0;
    /// Each table has its own, so that a seed gives the same draws whatever else is on offer.
    Chance chance;
    bool open = true;
    std::vector<wire::Draw> results;
    /// Outcomes that the coming draws take in place of chance.
    std::deque<Outcome> fixed;

    const Offer& offer() const { return rules->offer(); }
};

struct Ticket {
    struct Line {
        Bet bet;
        Booking booking;
    };

    int number = 0;
    std::string player;
    std::string code;
    std::string dr_time;
    wire::DateTime soldAt;
    std::vector<Line> lines;
    std::optional<Cents> win;
    std::optional<wire::DateTime> claimedAt;

    int points() const;
};

/// What both servers know: games, accounts and tickets.
struct Books {
    /// The day begins with a few draws already made, so that result strips have something to show.
    Books(Games offered, wire::DateTime start, unsigned seed, double startingBalance);

    Account& account(const std::string& player);
    Table* table(std::string_view code);
    Ticket* ticket(int number);

    /// Makes the table's next draw and lists it.
    Outcome draw(Table& table, wire::DateTime time);
    /// Credits what the ticket has won.
    void settle(Ticket& ticket, const Outcome& outcome);

    Games games;
    std::vector<Table> tables;
    std::map<std::string, Account> accounts;
    std::deque<Ticket> tickets;
    wire::DateTime now;
    Cents openingBalance;
};

} // namespace vesk::house
