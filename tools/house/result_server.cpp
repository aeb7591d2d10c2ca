/*
 * Answers a terminal's queries from the books, in records of fixed-width text and binary numbers.
 * greet() speaks first, answer() notes the player's name at login, and later requests go through
 * query(), which picks the writer for the reply. Queries are ignored until a login has set the
 * name. Some members change replies on purpose, such as refusesLogin and menusFault, so that a
 * terminal can be shown odd answers.
 */
#include "house/result_server.h"

#include "wire/queries.h"
#include "wire/text.h"

#include <algorithm>
#include <limits>

namespace vesk::house {
namespace {

using wire::Writer;

Writer refused() {
    return Writer().i16(-1);
}

std::string field(int number, std::size_t width) {
    return wire::rightAligned(std::to_string(number), width);
}

void writeGame(Writer& out, const Table& table) {
    const Offer& offer = table.offer();
    out.text(table.code, 6, '\0').text(offer.name, 20).zeros(1).u8(offer.lt_type).zeros(4);
    out.amount(offer.max_rate).u8(table.dr_type).zeros(15);
    // The list of draw times follows only for this type. It starts at midnight, and an interval of
    // 900 seconds gives 96 times, the second of them a quarter past twelve at night.
    if (table.dr_type != 'F')
        return;
    const int count = 24 * 3600 / offer.interval;
    out.i16(count);
    for (int i = 0; i < count; ++i)
        out.text(wire::drawTimeText(wire::DateTime(std::chrono::seconds(i * offer.interval))), 6);
}

Writer scheme(const Table& table, std::size_t rows, bool tellsPrice) {
    // The scheme is cut to `rows` prizes, and the count sent is that of the cut list, so the
    // record agrees with itself.
    const auto sent = std::span(table.offer().scheme).first(std::min(rows, table.offer().scheme.size()));
    Writer out;
    out.text(table.code, 5).zeros(1).i16(std::ssize(sent)).amount(tellsPrice ? table.offer().mrp : 0);
    for (const Prize& prize : sent)
        out.text(prize.prize_no, 2).text(prize.nprizes, 7).text(prize.nres, 4).zeros(3).amount(prize.win_amt);
    return out;
}

/// The house keeps today's draws only, so another day has none.
Writer results(const Table& table, bool today) {
    // The count goes in front of the rows but is known only after them, so they are gathered in a
    // writer of their own.
    Writer rows;
    int count = 0;
    for (const wire::Draw& draw : today ? table.results : std::vector<wire::Draw>()) {
        for (const Detail& detail : draw.details) {
            rows.text(draw.draw_time, 6).text(detail.prize_no, 2).text(detail.res_no, 4);
            rows.text(detail.slno, 4).text(detail.t_no, 8);
            ++count;
        }
    }
    return Writer().i16(count).zeros(9).append(rows.bytes());
}

Writer series(const Table& table) {
    std::vector<std::string> slots = table.offer().series;
    // The record has room for exactly four series: fewer are filled up with empty ones, and more
    // are cut off.
    slots.resize(4);
    Writer out;
    out.text(table.code, 6, '\0').zeros(20);
    // First come the four lengths, then the four texts. A series of ten characters gives " 10",
    // while an empty one leaves its length blank rather than 0.
    for (const std::string& slot : slots)
        out.text(slot.empty() ? "" : field(static_cast<int>(slot.size()), 3), 3).zeros(1);
    for (const std::string& slot : slots)
        out.text(slot, 36).zeros(1);
    return out;
}

} // namespace

void ResultServer::greet(Peer& peer) {
    peer.connection.send({wire::TRDB_LOGIN});
}

void ResultServer::answer(Peer& peer, const wire::Frame& request) {
    wire::Reader in(request.data);
    if (request.tran_type == wire::TRDB_LOGIN) {
        in.skip(20);
        // A refused login also clears the name, so a player who was logged in before gets no more
        // answers.
        peer.player = refusesLogin ? "" : wire::trimmed(in.text(15));
        peer.connection.send({wire::TRDB_LOGIN, Writer().i16(refusesLogin ? 103 : 0).bytes()});
    }
    // A login ends here too, since its answer has already gone out.
    if (request.tran_type != wire::TRDB_TRAN || peer.player.empty())
        return;

    constexpr std::size_t frameSize = 4096;
    const Writer reply = query(peer.player, in);
    // The last argument of a frame tells whether more follow. A reply of 10000 bytes goes out as
    // 4096, 4096 and 1808, with the mark on the first two.
    for (wire::ByteView rest(reply.bytes()); !rest.empty();) {
        const wire::ByteView piece = rest.first(std::min(frameSize, rest.size()));
        rest = rest.subspan(piece.size());
        peer.connection.send({wire::TRDB_TRAN, {piece.begin(), piece.end()}, !rest.empty()});
    }
}

Writer ResultServer::query(const std::string& player, wire::Reader in) {
    const auto code = in.u16();
    switch (code) {
    case wire::INIT_TRDB: return menus(player);
    // These first queries name no single game, so they must be handled before the game's code is
    // read below.
    case wire::GET_BALANCE: return Writer().i16(0).amount(fromCents(books_.account(player).balance()));
    case wire::GET_GAME: return games(in);
    case wire::GET_WINNING: {
        in.skip(2);
        const Ticket* ticket = books_.ticket(in.i32());
        // A ticket that is unknown or still waits for its draw gets a bare 0. One that was drawn
        // without a prize gets 1 and an amount of zero.
        return ticket && ticket->win ? Writer().i16(1).i32(ticket->number).amount(fromCents(*ticket->win))
                                     : Writer().i16(0);
    }
    default: break;
    }

    const Table* table = books_.table(in.text(5));
    // An unknown game replaces the query by 0, which leads to the refusal, so the cases can use
    // the table without a check.
    switch (table ? code : 0) {
    case wire::GET_BET_STATUS: return table->open ? Writer().i16(0) : refused();
    case wire::GET_PLAYER_LEVEL:
        return playerLevel ? Writer().i16(0).text(field(*playerLevel, 2), 2) : refused();
    case wire::GET_LEVEL_LIMIT: return limits();
    case wire::GET_SALE: return stakes(player, *table);
    case wire::GET_RESULTS: {
        // The date follows the game's code in the request and is compared with the day of the
        // house's clock, not the computer's.
        const bool today = wire::b_date::read(in) == wire::b_date::of(books_.now);
        return results(*table, today);
    }
    case wire::GET_SCHEME: return scheme(*table, schemeRows, tellsPrice);
    case wire::GET_SERIES: return series(*table);
    default: return refused();
    }
}

std::optional<ResultServer::MenusFault> ResultServer::menusFaultNamed(std::string_view name) {
    const std::pair<std::string_view, MenusFault> names[] = {
        {"none", MenusFault::none},
        {"nan-balance", MenusFault::nanBalance},
        {"infinite-max-debit", MenusFault::infiniteMaxDebit},
        {"menu-count", MenusFault::menuCountTooHigh},
        {"entry-count", MenusFault::entryCountTooHigh},
        {"foreign-name", MenusFault::foreignName},
        {"blank-letters", MenusFault::blankLetters},
    };
    const auto found = std::ranges::find(names, name, &std::pair<std::string_view, MenusFault>::first);
    // An unknown name gives nothing, which differs from "none", the name for menus without a
    // fault.
    return found == std::end(names) ? std::nullopt : std::optional(found->second);
}

Writer ResultServer::menus(const std::string& player) {
    std::vector<std::string> names;
    // Menus are listed in the order in which their first table appears.
    for (const Table& table : books_.tables)
        if (!std::ranges::count(names, table.offer().menu))
            names.push_back(table.offer().menu);

    Writer out;
    // The comparison adds 1 for this fault, so the terminal is told of one menu more than follows.
    out.i16(std::ssize(names) + (menusFault == MenusFault::menuCountTooHigh));
    for (const std::string& name : names) {
        const auto listed = [&](const Table& table) { return table.offer().menu == name; };
        // The second menu claims an entry more than it has.
        const bool overstated = menusFault == MenusFault::entryCountTooHigh && name == names.at(1);
        const bool blank = menusFault == MenusFault::blankLetters && name == names.at(1);
        // The first menu's name, in a code page beyond ASCII.
        const std::string shown =
            menusFault == MenusFault::foreignName && name == names.at(0) ? name + "\xAE" : name;
        // An overstated count has no entry behind it, but the blank entry is really written below,
        // so its count is true.
        out.text(shown, 30).i16(std::ranges::count_if(books_.tables, listed) + overstated + blank);
        if (blank)
            out.text(blankCode, 5).zeros(3).i16(0).i16(0);
        for (const Table& table : books_.tables) {
            // An entry must stay as long as the blank one above: five characters, three bytes and
            // two 16-bit numbers.
            const Offer& offer = table.offer();
            if (listed(table))
                out.text(table.code, 5)
                    .u8(offer.lt_type)
                    .u8(table.dr_type)
                    .u8(offer.isrolling)
                    .i16(offer.totalno)
                    .i16(offer.combination);
        }
    }
    const Account& account = books_.account(player);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return out.i16(0)
        .amount(menusFault == MenusFault::nanBalance ? nan : fromCents(account.balance()))
        .amount(menusFault == MenusFault::infiniteMaxDebit ? infinity : fromCents(account.maxDebit));
}

Writer ResultServer::games(wire::Reader& in) {
    const auto codes = in.list(in.i16(), [](wire::Reader& entry) { return entry.text(5); });
    Writer out;
    out.i16(0).i16(std::ssize(codes));
    for (const std::string& code : codes) {
        const Table* table = books_.table(code);
        // The blank entry from menus() can be asked for like a game, and a real table of that code
        // goes first. The zeros match the layout of writeGame() field by field, with 0 as the draw
        // type, so no draw times follow.
        if (code == blankCode && !table) {
            out.text(code, 6, '\0').zeros(21 + 1 + 4).amount(0).zeros(1 + 15);
            continue;
        }
        // One unknown code refuses the whole request, whatever has been written for the codes
        // before it.
        if (!table)
            return refused();
        writeGame(out, *table);
    }
    return out;
}

Writer ResultServer::limits() const {
    Writer out;
    out.i16(0).i16(std::ssize(levels));
    for (const auto& [min, max] : levels)
        for (int kind = 0; kind < 7; ++kind)
            out.text(field(min, 7), 7).text(field(max, 7), 7);
    return out;
}

Writer ResultServer::stakes(const std::string& player, const Table& table) const {
    // Only what still waits for its draw counts against a limit.
    std::map<int, int> totals;
    // A drawn ticket adds 0 but still creates its index. Two waiting tickets of 5 and 10 on one
    // bet report 15, and after the draw that bet is still listed, with 0.
    for (const Ticket& ticket : books_.tickets)
        if (ticket.player == player && ticket.code == table.code)
            for (const Ticket::Line& line : ticket.lines)
                if (const auto index = table.rules->stakeIndex(line.bet))
                    totals[*index] += ticket.win ? 0 : line.bet.qty;

    Writer out;
    out.i16(std::ssize(totals));
    // The map hands out the indices in ascending order, whatever the order of the tickets.
    for (const auto& [index, total] : totals)
        out.text(field(index, 4), 4).text(field(total, 7), 7);
    return out;
}

} // namespace vesk::house
