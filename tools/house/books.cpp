/*
 * Keeps the house's tables, accounts and tickets in memory. The constructor sets up one table per
 * game and draw type; after that, a draw lists its result on the table, and settling a ticket
 * turns the outcome into a credit on its player's account.
 */
#include "house/books.h"

#include <algorithm>

namespace vesk::house {

int Ticket::points() const {
    int sum = 0;
    for (const Line& line : lines)
        sum += line.bet.qty;
    return sum;
}

Books::Books(Games offered, wire::DateTime start, unsigned seed, double startingBalance)
    : games(std::move(offered)), now(start), openingBalance(toCents(startingBalance)) {
    constexpr int earlierDraws = 12;
    for (const auto& rules : games) {
        for (const char dr_type : rules->offer().drawTypes) {
            Table& table = tables.emplace_back(Table{rules.get(), rules->offer().stem + dr_type, dr_type});
            table.chance.seed(seed + std::hash<std::string>()(table.code));
            const std::chrono::seconds interval(rules->offer().interval);
            const wire::DateTime latest = now - wire::timeOfDay(now) % interval;
            // Draws before midnight are left out: at 00:12:30 with an interval of 300 seconds, the
            // latest is 00:10, and only 00:00, 00:05 and 00:10 are drawn.
            for (int ago = earlierDraws - 1; dr_type == 'F' && ago >= 0; --ago)
                if (ago * interval <= wire::timeOfDay(latest))
                    draw(table, latest - ago * interval);
        }
    }
}

Account& Books::account(const std::string& player) {
    return accounts.try_emplace(player, Account{.maxDebit = openingBalance}).first->second;
}

Table* Books::table(std::string_view code) {
    const auto found = std::ranges::find(tables, code, &Table::code);
    return found == tables.end() ? nullptr : &*found;
}

// Entries of one sale share a number; this finds the first of them.
Ticket* Books::ticket(int number) {
    const auto found = std::ranges::find(tickets, number, &Ticket::number);
    return found == tickets.end() ? nullptr : &*found;
}

Outcome Books::draw(Table& table, wire::DateTime time) {
    // Chance is drawn from even when a fixed outcome then replaces the result, so scripting a draw
    // does not hold back the table's random sequence.
    Outcome outcome = table.rules->draw(table.chance);
    if (!table.fixed.empty()) {
        outcome = std::move(table.fixed.front());
        table.fixed.pop_front();
    }
    table.results.push_back({wire::drawTimeText(time), table.rules->listed(outcome)});
    return outcome;
}

void Books::settle(Ticket& ticket, const Outcome& outcome) {
    const Rules& rules = *table(ticket.code)->rules;
    // A point that wins pays its pay at the price of a point, as a server pays it.
    const double price = rules.offer().prizesInMoney ? 1 : rules.offer().mrp;
    Cents win = 0;
    // Each line is rounded to cents by itself: a win of 36 at a price of 0.5 adds 1800.
    for (const Ticket::Line& line : ticket.lines)
        win += toCents(rules.win(line.bet, line.booking, outcome) * price);
    // This is set even when it is 0, since having a value marks the ticket as settled. Each call
    // credits the account again, so a ticket must be settled only once.
    ticket.win = win;
    account(ticket.player).debit -= win;
}

} // namespace vesk::house
