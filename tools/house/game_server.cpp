/*
 * Plays the game server to the terminals: it answers their requests and, by the clock in the
 * shared Books, opens and closes tables, draws, and announces results. A peer must log in before
 * its other requests are answered. A sale is read and checked in full before it is charged and
 * kept as tickets; a later draw, or the sale itself for an instant game, settles them and may push
 * the win. The members that script the next refusal, number or reply are cleared as they are used.
 */
#include "house/game_server.h"

#include "wire/error_texts.h"
#include "wire/text.h"

#include <set>
#include <utility>

namespace vesk::house {
namespace {

using wire::Frame;
using wire::Writer;

constexpr std::uint32_t terminalNumber = 70412;

// A table's round, in seconds from its start.
constexpr int tableCloses = 40;
// This must come after the close, so that no sale falls between the two, and both must be less
// than the game's interval, or runSchedule never reaches them.
constexpr int tableDraws = 43;

// Reads one bet record, whose layout depends on the game's form. With Numbers, 8 bytes come before
// the numbers of 4 bytes each, so a bet on two numbers takes 16. The other forms take a fixed 16
// bytes for Card and 12 otherwise. A wrong size here would shift every record after it.
Bet readBet(wire::Reader& in, Offer::Form form) {
    Bet bet;
    if (form == Offer::Form::Numbers) {
        const int count = in.u8();
        in.skip(3);
        bet.qty = in.i32();
        bet.numbers = in.list(count, [](wire::Reader& number) { return number.text(4); });
    } else {
        bet.code = in.text(4);
        in.skip(form == Offer::Form::Card ? 8 : 4);
        bet.qty = in.i32();
    }
    return bet;
}

// The quantity is passed apart from the bet because a refused line carries an error code in its
// place.
void writeLine(Writer& out, int ticket, const Ticket::Line& line, int qty) {
    out.i32(ticket).text(line.booking.match_pattern, 4).text(line.booking.slno, 4).text(line.booking.fno, 8);
    out.i32(qty).u8(line.bet.numbers.size()).zeros(3);
    for (const std::string& number : line.bet.numbers)
        out.text(number, 4);
}

Cents priceOf(const Ticket& ticket, const Table& table) {
    return toCents(ticket.points() * table.offer().mrp);
}

// The code travels in the field that holds the ticket number when a sale is answered, and there is
// no data.
Frame refusal(std::uint16_t tran_type, int code) {
    return {.tran_type = tran_type, .srv_trno = code};
}

} // namespace

void GameServer::greet(Peer& peer) {
    Writer welcome;
    welcome.i32(books_.now.time_since_epoch().count()).zeros(12).i16(16).i16(login.minorVersion);
    peer.connection.send({login.offline ? wire::LOGOUT : wire::WELCOME, welcome.bytes()});
}

void GameServer::answer(Peer& peer, const Frame& request) {
    if (request.tran_type == wire::LOGIN)
        return peer.connection.send(logIn(peer, request.data));
    // Requests before a login are dropped without an answer.
    if (peer.player.empty())
        return;

    switch (request.tran_type) {
    case wire::SALETRAN:
        lastSaleReply_ = sell(peer.player, request.data);
        // The altered reply is the one that is stored, so the echo, a later repeat and the ticket
        // lookup below all work with it.
        if (const auto spoil = std::exchange(spoilsNextSaleReply, nullptr))
            spoil(lastSaleReply_);
        peer.connection.send(lastSaleReply_);
        if (echoesSales)
            peer.connection.send(lastSaleReply_);
        // A refused sale kept no ticket, so the lookup finds none under its code or unused number.
        // An instant game is settled here against the table's latest listed result, or an empty
        // outcome if there is none, and the win goes out after the sale's reply.
        if (Ticket* ticket = books_.ticket(lastSaleReply_.srv_trno))
            if (const Table& table = *books_.table(ticket->code); table.offer().instant)
                pay(*ticket, table.results.empty() ? Outcome() : table.results.back().details);
        break;
    case wire::CRWINNING2: peer.connection.send(claim(request.data)); break;
    case wire::CHG_PW:
        peer.connection.send(
            {.tran_type = wire::CHG_PW, .srv_trno = std::exchange(refuseNextPassword, {}).value_or(0)});
        break;
    case wire::WEB_TRAN_TYPE:
        peer.connection.send(
            {wire::WEB_TRAN_TYPE, Writer().i32(books_.now.time_since_epoch().count()).bytes()});
        break;
    default: break;
    }
}

Frame GameServer::logIn(Peer& peer, wire::ByteView request) {
    // Returning before the player's name is set keeps the peer logged out after a refusal.
    if (login.refusal < 0)
        return refusal(wire::LOGIN, login.refusal);
    wire::Reader in(request);
    in.skip(4);
    peer.player = wire::trimmed(in.text(15));
    return {wire::LOGIN,
            Writer().u8(login.status).u8(login.demandsNewPassword ? '0' : '1').i32(terminalNumber).bytes()};
}

Frame GameServer::claim(wire::ByteView request) {
    const int number = wire::Reader(request).i32();
    // A ticket for several draws has won what its settled draws have won.
    std::vector<Ticket*> entries;
    for (Ticket& ticket : books_.tickets)
        if (ticket.number == number)
            entries.push_back(&ticket);
    Cents won = 0;
    bool settled = false;
    // Entries still waiting for their draw count as 0, and one settled entry is enough: with 5.00
    // won in the first draw and the second to come, the claim tells 5.00.
    for (const Ticket* ticket : entries) {
        settled |= ticket->win.has_value();
        won += ticket->win.value_or(0);
    }
    // The first entry can speak for all of them, because a successful claim stamps every entry
    // with the same time.
    const std::optional<wire::DateTime> claimedAt = entries.empty() ? std::nullopt : entries[0]->claimedAt;
    // The order matters: an unknown number is ruled out first, then a ticket without any result,
    // and only then a repeated claim.
    const int status = entries.empty() ? wire::INVALID_TRANSACTION
                       : !settled      ? wire::RESULT_NOT_PRESENT
                       : claimedAt     ? wire::PWT_CLAIMED
                                       : 0;
    if (status == 0)
        for (Ticket* ticket : entries)
            ticket->claimedAt = books_.now;

    // The win reached the account at the draw; a claim only tells it, once.
    Writer reply;
    // The amount is filled in only for a successful claim, and the time below only for a repeated
    // one, where it tells when the first was made.
    reply.u8(status).zeros(3).i32(status).amount(status == 0 ? fromCents(won) : 0).zeros(4);
    reply.i32(status == wire::PWT_CLAIMED ? claimedAt.value_or(wire::DateTime()).time_since_epoch().count()
                                          : 0);
    return {.tran_type = wire::CRWINNING2, .data = reply.bytes(), .srv_trno = status};
}

// Reads the whole request before it touches accounts or tickets, so a refusal on the way leaves
// both as they were. The ticket number and the table's chance may have moved on by then, so
// numbers can have gaps.
Frame GameServer::sell(const std::string& player, wire::ByteView request) {
    wire::Reader in(request);
    in.skip(14);
    const int draws = in.i16();
    if (draws < 1 || draws > maxDrawsPerTicket)
        return refusal(wire::SALETRAN, wire::INVALID_REQUEST_SIZE);
    const int number = numbersNextSale ? *std::exchange(numbersNextSale, {}) : nextTicket_++;
    // A ticket for several draws is kept as one entry per draw, under one number.
    std::vector<Ticket> entries;
    // Runs parallel to the entries: quantities[d][i] belongs to line i of entry d, and holds the
    // quantity sold or an error code.
    std::vector<std::vector<int>> quantities;
    for (int d = 0; d < draws && in.good(); ++d) {
        Ticket& ticket = entries.emplace_back(Ticket{.number = number,
                                                     .player = player,
                                                     .code = in.text(5),
                                                     .dr_time = in.text(6),
                                                     .soldAt = books_.now});
        in.skip(1);
        Table* table = books_.table(ticket.code);
        // All draws of one ticket must be for the same table, since the price and the checks below
        // use the first entry's table for all of them.
        if (!table || ticket.code != entries.front().code)
            return refusal(wire::SALETRAN, wire::INVALID_LOTTERY);
        std::vector<int>& booked = quantities.emplace_back();
        for (Bet& bet :
             in.list(in.i16(), [&](wire::Reader& record) { return readBet(record, table->offer().form); })) {
            // A record that was cut short or has no positive quantity is not offered to the rules.
            const auto booking =
                in.good() && bet.qty > 0 ? table->rules->book(bet, table->chance) : std::nullopt;
            // A scripted refusal hits the first line that is read and overrides its booking, even
            // a good one.
            const auto scripted = std::exchange(refuseNextLine, {});
            // The codes must not be above zero, because the test for acceptance takes any positive
            // value as a line sold.
            booked.push_back(scripted.value_or(booking ? bet.qty : wire::INVALID_LOTTERY));
            // Refused lines stay on the ticket too, so that the reply can list every line in the
            // order it was sent.
            ticket.lines.push_back({bet, booking.value_or(Booking{bet.code})});
        }
        // An entry without lines must not pass, as the search for the smallest quantity below
        // needs at least one value.
        if (ticket.lines.empty())
            return refusal(wire::SALETRAN, wire::INVALID_REQUEST_SIZE);
    }
    // This must come before the first entry is used: if the reader failed before the loop, there
    // are no entries at all.
    if (!in.good())
        return refusal(wire::SALETRAN, wire::INVALID_REQUEST_SIZE);
    const Table& table = *books_.table(entries.front().code);
    if (const auto code = refusalOf(table, entries))
        return refusal(wire::SALETRAN, *code);

    Account& account = books_.account(player);
    // One refused line stops the whole sale: nothing is charged or kept, yet the reply still lists
    // each line with its quantity or code, so the terminal can tell which one failed.
    const bool accepted =
        std::ranges::all_of(quantities, [](const auto& booked) { return std::ranges::min(booked) > 0; });
    for (const Ticket& ticket : entries) {
        if (!accepted)
            break;
        account.debit += priceOf(ticket, table);
        books_.tickets.push_back(ticket);
    }

    Writer reply;
    wire::b_date::of(books_.now).write(reply.zeros(4));
    // The amount is the player's total debit after the sale, not the price of this ticket.
    reply.zeros(2).i16(std::ssize(entries)).amount(fromCents(account.debit));
    for (std::size_t d = 0; d < entries.size(); ++d) {
        const Ticket& ticket = entries[d];
        reply.text(ticket.code, 5).text(ticket.dr_time, 6).zeros(1).i16(std::ssize(ticket.lines));
        for (std::size_t i = 0; i < ticket.lines.size(); ++i)
            writeLine(reply, ticket.number, ticket.lines[i], quantities[d][i]);
    }
    return {.tran_type = wire::SALETRAN, .data = reply.bytes(), .srv_trno = number};
}

// Checks a sale that has been read without errors, and returns the first reason against it, or
// nothing. A scripted refusal comes before the real checks, and a malformed request, refused
// earlier, leaves it for the next sale.
std::optional<int> GameServer::refusalOf(const Table& table, std::span<const Ticket> entries) {
    if (refuseNextSale)
        return std::exchange(refuseNextSale, {});
    if (!table.open)
        return wire::BET_NOT_STARTED;
    const std::chrono::seconds interval(table.offer().interval);
    // The current interval's start plus one interval: at 10:02:30 with 300 seconds this is 10:05,
    // and at exactly 10:05 it is 10:10, since the draw of that second no longer counts.
    const wire::DateTime nextDraw = books_.now - wire::timeOfDay(books_.now) % interval + interval;
    // Each draw of a ticket, one or several, must be a draw of the day that is still to come: a player may
    // buy a single later draw as well as the awaited one.
    const auto comes = [&](const Ticket& ticket) {
        const auto time = wire::parseDrawTime(ticket.dr_time);
        // With an interval of 300 seconds, 10:10 is a draw and 10:07 is not. The count refuses a
        // ticket that names the same draw twice.
        return time && *time % interval == std::chrono::seconds(0) && *time >= wire::timeOfDay(nextDraw) &&
               std::ranges::count(entries, ticket.dr_time, &Ticket::dr_time) == 1;
    };
    if (table.dr_type == 'F' && !table.offer().instant && !std::ranges::all_of(entries, comes))
        return wire::INVALID_DRAWTIME;
    // Tables without timed draws sell for their next draw only, so a second entry has nothing to
    // refer to.
    if (table.dr_type != 'F' && entries.size() > 1)
        return wire::INVALID_REQUEST_SIZE;
    Cents price = 0;
    for (const Ticket& ticket : entries)
        price += priceOf(ticket, table);
    // The draws are paid together: two at 5.00 need a balance of 10.00, and exactly 10.00 is
    // enough.
    if (price > books_.account(entries.front().player).balance())
        return wire::OUTLET_DRAMT_EXCEED;
    return std::nullopt;
}

// Does what is due at the present second. Events are matched by equality, so this must run once
// for each second of the books' clock: a skipped second loses its draws, and a second call within
// it repeats them.
void GameServer::runSchedule() {
    while (!late_.empty() && late_.front().due <= books_.now) {
        // Moved out first, because pop_front destroys the element.
        const LateBroadcast due = std::move(late_.front());
        late_.pop_front();
        broadcast(*due.table, due.dr_time, due.outcome);
    }
    const auto secondOfDay = wire::timeOfDay(books_.now).count();
    for (Table& table : books_.tables) {
        // The results are cleared at midnight before the draws below, so the draw of 00:00 is the
        // first of the new day.
        if (secondOfDay == 0)
            table.results.clear();
        const auto second = secondOfDay % table.offer().interval;
        const auto waiting = [&](const Ticket& ticket) { return !ticket.win && ticket.code == table.code; };

        if (table.dr_type == 'T' && (second == 0 || second == tableCloses))
            setTableOpen(table, second == 0);
        // With an interval of 60, a 'T' table opens at second 0, closes at 40 and draws at 43. An
        // 'O' table has no timetable and draws as soon as an unsettled ticket waits for it.
        if ((table.dr_type == 'F' && second == 0) || (table.dr_type == 'T' && second == tableDraws) ||
            (table.dr_type == 'O' && std::ranges::any_of(books_.tickets, waiting)))
            runDraw(table);
    }
}

// Draws, announces and then pays. The broadcast has to come before the payments, because it finds
// the players of a spin by their unsettled tickets; paid first, they would be gone and the spin
// would go to everyone.
void GameServer::runDraw(Table& table) {
    const Outcome outcome = books_.draw(table, books_.now);
    const std::string dr_time = wire::drawTimeText(books_.now);
    // Only the announcement is delayed; the tickets are paid at once. The queue keeps a pointer to
    // the table, so the list of tables must not grow or move meanwhile.
    if (table.dr_type == 'F' && broadcastsLate > 0)
        late_.push_back({books_.now + std::chrono::seconds(broadcastsLate), &table, dr_time, outcome});
    else
        broadcast(table, dr_time, outcome);
    // A timed ticket is settled by its own draw; the others by the table's next one.
    for (Ticket& ticket : books_.tickets)
        if (!ticket.win && ticket.code == table.code && (table.dr_type != 'F' || ticket.dr_time == dr_time))
            pay(ticket, outcome);
}

void GameServer::broadcast(const Table& table, const std::string& dr_time, const Outcome& outcome) {
    Writer out;
    wire::b_date::of(books_.now).write(out);
    out.text(table.code, 5).u8(table.offer().lt_type).text(dr_time, 6).i16(std::ssize(outcome));
    for (const Detail& detail : outcome)
        out.text(detail.prize_no, 2).text(detail.res_no, 4).text(detail.slno, 4).text(detail.t_no, 8);

    const bool spin = table.dr_type == 'O';
    const Frame frame{spin ? wire::SPIN_RESULT_ENTRY : wire::BROADCAST_RESULT, out.bytes()};
    // Stored by table, so that repeatLastBroadcast can send the same bytes again.
    lastBroadcasts_[table.code] = frame;
    // A spin concerns only those who asked for it.
    std::set<std::string> players;
    // The set sends a player with several waiting tickets the result just once. It stays empty for
    // other draws, which go to all.
    for (const Ticket& ticket : books_.tickets)
        if (spin && !ticket.win && ticket.code == table.code)
            players.insert(ticket.player);
    if (players.empty())
        sendToAll(frame);
    for (const std::string& player : players)
        sendTo(player, frame);
}

void GameServer::pay(Ticket& ticket, const Outcome& outcome) {
    books_.settle(ticket, outcome);
    // The account is credited by now in either case; this only decides whether the player is told.
    if (*ticket.win == 0 || !pushesWins)
        return;
    Writer out;
    wire::b_date::of(books_.now).write(out.text(ticket.code, 5));
    out.text(ticket.dr_time, 6)
        .zeros(1)
        .i16(1)
        .i32(ticket.number)
        .amount(fromCents(*ticket.win))
        .u8('3')
        .zeros(3);
    sendTo(ticket.player, {wire::AUTO_CRWINNING, out.bytes()});
}

void GameServer::setTableOpen(Table& table, bool open) {
    table.open = open;
    // On the wire 0 means that betting starts and 1 that it stops.
    sendToAll({wire::BROADCAST_BET_STARTSTOP, Writer().text(table.code, 5).i16(open ? 0 : 1).bytes()});
}

void GameServer::pushLimit(const std::string& player, double maxDebit) {
    books_.account(player).maxDebit = toCents(maxDebit);
    sendTo(player, {wire::SET_LIMIT_BYSVR, Writer().zeros(8).amount(0).amount(maxDebit).bytes()});
}

// A positive amount raises the debit and so lowers the balance: 10 takes 10.00 away. The player is
// sent the change first and then the new total debit.
void GameServer::pushOnlineAmount(const std::string& player, double amount) {
    Account& account = books_.account(player);
    account.debit += toCents(amount);
    sendTo(player, {wire::SET_ONLN_AMT, Writer().amount(amount).bytes()});
    sendTo(player, {wire::IMMD_BALANCE_AMT, Writer().amount(fromCents(account.debit)).bytes()});
}

// Goes to all, even for a spin that first went to its players alone; a table without a broadcast
// so far sends nothing.
void GameServer::repeatLastBroadcast(const std::string& code) {
    if (lastBroadcasts_.contains(code))
        sendToAll(lastBroadcasts_.at(code));
}

// The stored reply itself is changed, so raises add up: two calls with 1 send counts one and two
// above the first. With 0 it is an exact duplicate.
void GameServer::repeatLastSaleReply(int raise) {
    lastSaleReply_.send_count += raise;
    sendToAll(lastSaleReply_);
}

} // namespace vesk::house
