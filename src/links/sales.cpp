#include "links/sales.h"

#include "links/printing.h"
#include "links/pushes.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/error_texts.h"

#include <QCryptographicHash>

namespace vesk {
namespace {

using Globals::history_struct;
using Globals::login;
using Globals::money;

constexpr const char* unreadableReply = "The server's reply cannot be read";
constexpr const char* notAnswered = "The server has not answered the sale";
constexpr const char* numberInUse = "The server gave this sale the number of another ticket";

bool isTimed(const wire::lottery& game) {
    return game.dr_type == Globals::DRTYPE_TIMER;
}

/// Whether a chosen draw is over by the server clock.
bool isOver(const std::string& time) {
    const auto draw = Globals::drawOnAwaitedDay(time);
    return draw && *draw <= Globals::GetServerTime();
}

/// The draw times that the sale is for; none when its draw has passed. A chosen draw that is over is
/// taken off the list rather than sold, and a list of nothing but such draws sells nothing.
std::vector<std::string> drawsOfSale(const wire::lottery& game) {
    if (!isTimed(game))
        return {"      "};
    if (auto& chosen = Globals::round.listTimeSelected; !chosen.empty()) {
        std::erase_if(chosen, isOver);
        std::vector<std::string> times = chosen;
        for (std::string& time : times)
            std::erase(time, ':');
        return times;
    }
    if (!Globals::traitsOf(game.lt_type).instant && Globals::clock.timeLastDraw <= Globals::GetServerTime())
        return {};
    return {wire::drawTimeText(Globals::clock.timeLastDraw)};
}

struct Refusals {
    int count = 0;
    std::string text;
    bool timeMismatch = false;
};

Refusals refusedLines(const wire::SaleReply& reply) {
    Refusals refusals;
    for (const wire::SaleGroup& group : reply.groups) {
        for (const wire::sale_result_detail& line : group.lines) {
            if (line.qty >= 0)
                continue;
            MessageBox::Show(wire::sale_err(line.qty));
            refusals.text += " " + std::to_string(++refusals.count) + " : " + group.lt_code + " " +
                             line.match_pattern + " " + wire::sale_err(line.qty) + "\n";
            refusals.timeMismatch |= line.qty == wire::TIME_MISMATCH;
        }
    }
    return refusals;
}

/// The row of the current draw that a new sale's row takes the place of: a second sale for a timed draw
/// takes the first one's, unless either ticket is for several draws. Nothing when the row is added.
history_struct* rowReplacedBy(const history_struct& row, bool ofSeveralDraws) {
    const wire::lottery& game = Globals::currentGame();
    const bool onePerDraw = isTimed(game) && !Globals::traitsOf(game.lt_type).instant;
    history_struct* earlier = onePerDraw ? Globals::rowOfCurrentDraw() : nullptr;
    // A ticket for several draws keeps each of its rows: a later sale takes no draw away from it.
    if (!earlier || earlier->play_draw != row.play_draw || ofSeveralDraws ||
        Globals::hasRowsForSeveralDraws(earlier->trans_id))
        return nullptr;
    return earlier;
}

/// Whether another row holds the ticket number and draw of a new sale's row, and would stand beside it:
/// a win for that ticket and draw could not be told to which of them it belongs.
bool heldApart(const history_struct& row, bool ofSeveralDraws) {
    const history_struct* replaced = rowReplacedBy(row, ofSeveralDraws);
    return std::ranges::any_of(Globals::round.listHistory, [&](const history_struct& old) {
        return &old != replaced && old.isSale() && old.trans_id == row.trans_id &&
               old.play_draw == row.play_draw;
    });
}

/// A digest of a draw's lines that tells two replies apart as surely as their lines would.
QByteArray digestOf(const std::vector<wire::sale_result_detail>& lines) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each text goes in with its length, so that no two different lines give the same bytes.
    const auto add = [&](std::string_view text) {
        const auto size = static_cast<std::uint64_t>(text.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    };
    for (const wire::sale_result_detail& line : lines) {
        add(std::to_string(line.srv_trno) + ' ' + std::to_string(line.qty) + ' ' +
            std::to_string(line.numbers.size()));
        add(line.match_pattern);
        add(line.slno);
        add(line.fno);
        for (const std::string& number : line.numbers)
            add(number);
    }
    return hash.result();
}

/// Enters a ticket's row. A draw that was booked before finds its own row, whose draw may be over by now.
void enterRow(history_struct row, bool booked, bool ofSeveralDraws) {
    auto& rows = Globals::round.listHistory;
    if (booked) {
        const auto own = std::ranges::find_if(rows, [&](const history_struct& old) {
            return old.isSale() && old.trans_id == row.trans_id &&
                   (!isTimed(Globals::currentGame()) || old.play_draw == row.play_draw);
        });
        if (own != rows.end()) {
            own->bets = std::move(row.bets);
            own->total_bet = row.total_bet;
        }
        return;
    }
    history_struct* earlier = rowReplacedBy(row, ofSeveralDraws);
    if (!earlier) {
        rows.push_back(std::move(row));
        return;
    }
    row.open_bal = earlier->open_bal;
    row.bal_cr_dr = earlier->bal_cr_dr;
    row.rolling_com = earlier->rolling_com;
    *earlier = std::move(row);
}

} // namespace

std::optional<wire::Bytes> Sales::build(const OpenGame& game) {
    const wire::lottery& open = Globals::currentGame();
    std::vector<wire::SaleDraw> draws;
    for (const std::string& dr_time : drawsOfSale(open))
        game.writeBets(draws.emplace_back(wire::SaleDraw{dr_time}).bets);

    const auto unsound = [](const wire::SaleDraw& draw) {
        return !draw.bets.sound() || draw.dr_time.size() < 6;
    };
    wire::Bytes request =
        encodeSale(login.machine, wire::b_date::of(Globals::clock.timeLastDraw), open.lt_code, draws);
    if (draws.empty()) {
        MessageBox::Show("Draw Time Over, Request Can't be send . . .");
    } else if (draws.back().bets.count() == 0) {
        login.Server_Error = "No bet is placed!!";
    } else if (std::ranges::any_of(draws, unsound)) {
        MessageBox::ShowError(game.unsentSaleText().value_or("This bet cannot be sent"));
    } else if (request.size() > wire::maxRequestData) {
        MessageBox::ShowError(game.unsentSaleText().value_or("Too many bets for one ticket"));
    } else {
        soldGame_ = open;
        soldDraws_.clear();
        for (const wire::SaleDraw& draw : draws)
            soldDraws_.push_back(draw.dr_time);
        awaitingReply_ = true;
        return request;
    }
    return std::nullopt;
}

void Sales::sent() {
    const double seconds = std::chrono::duration<double>(Globals::deployment.saleWait).count();
    replyDue_.start(engine::after(seconds, [this] { unanswered(); }));
}

void Sales::unanswered() {
    if (!std::exchange(awaitingReply_, false))
        return;
    MessageBox::ShowError(notAnswered);
    askWhatIsHeld(soldGameOnScreen());
}

Sales::Outcome Sales::handleReply(const wire::Frame& frame, OpenGame* game) {
    if (Globals::currentGame().lt_code != soldGame_.lt_code)
        game = nullptr;
    const bool awaited = std::exchange(awaitingReply_, false);
    replyDue_.stop();

    if (frame.srv_trno < 0) {
        MessageBox::ShowError(wire::sale_err(frame.srv_trno));
        if (game) {
            Globals::round.ecount = 1;
            game->saleRefused();
        }
        return frame.srv_trno == wire::TIME_MISMATCH ? Outcome::TimeMismatch : Outcome::Handled;
    }

    auto reply = wire::decodeSaleReply(frame.data);
    if (reply && !answersTheSale(*reply))
        reply.reset();
    const Refusals refusals = reply ? refusedLines(*reply) : Refusals();
    const Acceptance acceptance = !reply               ? Acceptance::Unreadable
                                  : refusals.count > 0 ? Acceptance::Booked
                                                       : accept(frame, *reply, game);
    if (acceptance != Acceptance::Booked) {
        // The server may or may not hold the sale: the player is told at once, and the board waits for
        // what the server says it holds.
        MessageBox::ShowError(acceptance == Acceptance::Unreadable ? unreadableReply : numberInUse);
        if (awaited)
            askWhatIsHeld(game);
        return acceptance == Acceptance::Unreadable ? Outcome::Unreadable : Outcome::Handled;
    }
    if (refusals.count > 0) {
        login.Server_Error = refusals.text;
        if (game) {
            Globals::round.ecount = refusals.count + 1;
            game->saleRefused();
        }
    }
    // A sale refused line by line may have changed the day's stakes as much as one that stands.
    ask({.dayStakes = true});

    if (login.UserType == 1)
        WriteSaleResult(frame.data, soldGame_.lt_type);
    const bool spin = soldGame_.dr_type == Globals::DRTYPE_SPIN;
    if ((!spin || refusals.count > 0) && (!game || game->announcesSale()))
        MessageBox::ShowTransactionMsg(login.Server_Error);
    return refusals.timeMismatch ? Outcome::TimeMismatch : Outcome::Handled;
}

bool Sales::answersTheSale(const wire::SaleReply& reply) const {
    return std::ranges::all_of(reply.groups, [&](const wire::SaleGroup& group) {
        if (group.lt_code == soldGame_.code() &&
            (!isTimed(soldGame_) || std::ranges::count(soldDraws_, group.dr_time) > 0))
            return true;
        // A reply that comes again may be for an earlier sale; it books nothing.
        if (group.lines.empty())
            return false;
        const std::string draw =
            isTimed(soldGame_) ? wire::Get_HDR_Time(group.dr_time) : std::string(history_struct::undrawn);
        const auto held = booked_.find({static_cast<std::uint32_t>(group.lines.back().srv_trno), draw});
        return held != booked_.end() && held->second == digestOf(group.lines);
    });
}

Sales::Acceptance Sales::accept(const wire::Frame& frame, const wire::SaleReply& reply, OpenGame* game) {
    wire::Ticket ticket{.duplicate = frame.send_count == 1,
                        .player = login.UserName,
                        .draw = wire::clockText(Globals::clock.timeLastDraw),
                        .game = soldGame_.lt_name};
    std::vector<history_struct> rows;
    std::vector<std::vector<SoldBet>> earlierDraws;
    for (const wire::SaleGroup& group : reply.groups) {
        history_struct& row = rows.emplace_back(
            history_struct{.play_draw = isTimed(soldGame_) ? wire::Get_HDR_Time(group.dr_time)
                                                           : std::string(history_struct::undrawn),
                           .date = wire::shortDateText(reply.date),
                           .open_bal = Globals::accountBalance(),
                           .lt_code = group.lt_code,
                           .lt_name = soldGame_.name()});
        wire::Ticket::Group& printed = ticket.groups.emplace_back(wire::Ticket::Group{.draw = row.play_draw});
        printed.srv_trno = group.lines.empty() ? frame.srv_trno : group.lines.back().srv_trno;
        row.trans_id = std::to_string(printed.srv_trno);
        for (const wire::sale_result_detail& line : group.lines)
            printed.total += line.qty;
        if (!game)
            continue;

        row.bets.reserve(group.lines.size());
        for (const wire::sale_result_detail& line : group.lines) {
            auto bet = game->readLine(line);
            if (!bet)
                return Acceptance::Unreadable;
            row.bets.push_back(std::move(*bet));
        }
        printed.bets = game->drawLines(earlierDraws, row.bets);
        earlierDraws.push_back(row.bets);
        // The sale books points or tickets; the row keeps what they cost, to the cent.
        row.total_bet = Globals::priceOf(printed.total);
        if (!wire::showable(row.total_bet))
            return Acceptance::Unreadable;
    }

    // A ticket for several draws says each of them, beginning with the first.
    if (isTimed(soldGame_) && ticket.groups.size() > 1)
        ticket.draw = ticket.groups.front().draw;

    // Only now that the whole reply has been read does anything change. Each draw of a ticket is booked
    // once, however often and with whatever send count its reply comes: a reply that repeats what a draw
    // of the ticket holds was sent again. One that gives a held number and draw to other bets is another
    // sale, and is booked as such, unless its row could not be told from the one that holds them.
    const bool knownTicket = std::ranges::any_of(ticket.groups, [&](const wire::Ticket::Group& group) {
        const auto first = booked_.lower_bound({group.srv_trno, ""});
        return first != booked_.end() && first->first.first == group.srv_trno;
    });
    const bool ofSeveralDraws = reply.groups.size() > 1;
    // By the draw as its row names it: a server's draw times that differ only where the row does not look
    // are one draw, and a ticket without a schedule has one draw whatever its groups say.
    std::vector<std::pair<std::uint32_t, std::string>> draws;
    std::vector<bool> booked;
    std::vector<QByteArray> digests;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& draw = draws.emplace_back(ticket.groups[i].srv_trno, rows[i].play_draw);
        const auto held = booked_.find(draw);
        const QByteArray& digest = digests.emplace_back(digestOf(reply.groups[i].lines));
        booked.push_back(std::ranges::count(draws, draw) > 1 ||
                         (held != booked_.end() && held->second == digest));
        if (game && !booked.back() && heldApart(rows[i], ofSeveralDraws))
            return Acceptance::NumberInUse;
    }
    const bool booksAny = std::ranges::count(booked, false) > 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!booked[i])
            booked_[draws[i]] = digests[i];
    login.Server_Error = "Bet Placed Successfully\n Transaction Id = " + std::to_string(frame.srv_trno);
    if (game)
        for (std::size_t i = 0; i < rows.size(); ++i)
            enterRow(std::move(rows[i]), booked[i], ofSeveralDraws);
    // The original is printed with the first reply that books the ticket; a reply sent again prints
    // the duplicate copy, once.
    const bool prints = frame.send_count == 1 || (frame.send_count == 0 && !knownTicket);
    if (login.TempCh == 'R' && prints && !ticket.groups.empty())
        BarcodePrint(ticket.lines());
    // A repeated reply's debit total is out of date once the ticket has won.
    if (!booksAny)
        return Acceptance::Booked;

    Globals::setDebitTotal(reply.tranamt);
    // The open game's own sale is in the new debit total now, and is shown at once. Another sale's reply
    // must wait, like any change of the account, until betting is open.
    if (game)
        Globals::showBalance();
    else
        Globals::refreshBalance();
    if (game) {
        Globals::round.ecount = 0;
        Globals::round.trans_id = frame.srv_trno;
        game->saleAccepted(reply);
    }
    return Acceptance::Booked;
}

void Sales::ask(Asking what) {
    wanted_.balance |= what.balance;
    wanted_.dayStakes |= what.dayStakes;
    wanted_.reopens |= what.reopens;
    if (!asking_.running())
        asking_.start(asking());
}

void Sales::askWhatIsHeld(const OpenGame* game) {
    ask({.balance = true, .dayStakes = true, .reopens = game != nullptr});
}

engine::Steps Sales::asking() {
    while (wanted_.balance || wanted_.dayStakes) {
        if (std::exchange(wanted_.balance, false)) {
            std::optional<double> balance;
            co_await results_.fetchBalance(balance);
            showBalanceHeld(balance);
        } else if (std::exchange(wanted_.dayStakes, false)) {
            // Only a table of one wheel shows them: a multi-wheel game's day would be another table's.
            const OpenGame* game = soldGameOnScreen();
            if (game && game->keepsDayStakes() && login.UserType == 0)
                co_await results_.fetch(TRDB::dayStakes);
        }
    }
    if (std::exchange(wanted_.reopens, false))
        if (OpenGame* game = soldGameOnScreen()) {
            Globals::round.ecount = 1;
            game->saleRefused();
        }
}

void Sales::showBalanceHeld(std::optional<double> balance) {
    if (!balance)
        return;
    const double before = Globals::accountBalance();
    Globals::setDebitTotal(money.MaxDebitBalance - Globals::get2Decimal(*balance));
    // What the sale took, if the server holds it, shows in the history as the balance's change.
    if (const double change = Globals::get2Decimal(Globals::accountBalance() - before); change != 0)
        recordBalanceChange(change, before, {.trans_id = "0", .result = "0"});
    if (soldGameOnScreen())
        Globals::showBalance();
    else
        Globals::refreshBalance();
}

OpenGame* Sales::soldGameOnScreen() const {
    const bool sold =
        openGame_ && Globals::isGameOpen() && Globals::currentGame().lt_code == soldGame_.lt_code;
    return sold ? openGame_ : nullptr;
}

} // namespace vesk
