#include "links/trdb.h"

#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::catalogue;
using Globals::currentGame;
using Globals::login;
using Globals::money;
using Globals::pays;

constexpr const char* connectionFailed = "TRDB Connection Failed!!";

wire::Writer query(wire::QueryCode code) {
    return wire::Writer().i16(code);
}

wire::Writer queryAbout(wire::QueryCode code, std::string_view lt_code, std::size_t width = 5) {
    return query(code).text(lt_code, width, '\0');
}

wire::Writer queryAboutToday(wire::QueryCode code, std::string_view lt_code) {
    wire::Writer request = queryAbout(code, lt_code);
    wire::b_date::of(Globals::GetServerTime()).write(request);
    return request;
}

std::optional<double> balanceIn(const wire::Bytes& reply) {
    wire::Reader in(reply);
    const bool told = in.i16() == 0;
    const double balance = in.amount();
    return told && in.good() ? std::optional(balance) : std::nullopt;
}

} // namespace

const TRDB::Query TRDB::levelLimits{[] { return queryAbout(wire::GET_LEVEL_LIMIT, currentGame().lt_code); },
                                    [](const wire::Bytes& reply) {
                                        if (auto levels = wire::decodeLimits(reply))
                                            pays.limit = std::move(*levels);
                                    }};

const TRDB::Query TRDB::playerLevel{
    [] { return queryAbout(wire::GET_PLAYER_LEVEL, currentGame().lt_code, 6); },
    [](const wire::Bytes& reply) {
        wire::Reader in(reply);
        if (in.i16() != 0)
            pays.currentGameLevel = -1;
        else if (const std::string level = in.text(2);
                 in.good() && Globals::traitsOf(currentGame().lt_type).remembersLevel)
            pays.currentGameLevel = wire::parseInt(level).value_or(-1);
    }};

const TRDB::Query TRDB::payoutScheme{[] { return queryAbout(wire::GET_SCHEME, currentGame().lt_code); },
                                     [](const wire::Bytes& reply) {
                                         if (auto scheme = wire::decodeScheme(reply))
                                             pays.scheme = std::move(*scheme);
                                     }};

const TRDB::Query TRDB::dayStakes{
    [] { return queryAboutToday(wire::GET_SALE, currentGame().lt_code).zeros(1); },
    [](const wire::Bytes& reply) {
        if (const auto stakes = wire::decodeStakes(reply))
            for (const auto& [index, amount] : *stakes)
                pays.stakesOfTheDay[index] = amount;
    }};

const TRDB::Query TRDB::results{[] { return queryAboutToday(wire::GET_RESULTS, currentGame().lt_code); },
                                [](const wire::Bytes& reply) {
                                    Globals::round.DrawResultList =
                                        wire::decodeResults(reply).value_or(std::vector<wire::Draw>());
                                }};

const TRDB::Query TRDB::series{[] { return queryAbout(wire::GET_SERIES, currentGame().lt_code); },
                               [](const wire::Bytes& reply) {
                                   pays.GetGameSeriesList =
                                       wire::decodeSeries(reply).value_or(std::vector<std::string>());
                               }};

TRDB::TRDB() {
    objTrdb = this;
}

TRDB::~TRDB() {
    objTrdb = nullptr;
}

engine::Steps TRDB::ConnectToTRDB(std::string password, bool& connected) {
    repliesOwed_ = 0;
    Reply reply;
    bool whole = false;
    bool linked = false;
    co_await link_.connect(Globals::deployment.server.trdb_port, linked);
    if (linked) {
        // The server's greeting counts as part of the login, which has one deadline.
        const auto deadline = Link::deadlineFromNow();
        std::optional<wire::Frame> welcome;
        co_await link_.await(welcome, deadline);
        const wire::Bytes user =
            wire::encodeLogin(login.machine, login.UserName, wire::paddedPassword(password));
        if (welcome && link_.send(wire::TRDB_LOGIN, wire::encodeTrdbLogin(Globals::deployment.loginTag,
                                                                          Globals::GetServerTime(), user)))
            co_await awaitReply(deadline, reply, whole, wire::TRDB_LOGIN);
    }
    const bool refused = whole && wire::Reader(reply.data).i16() != 0;
    connected = whole && !refused;
    if (!connected) {
        // A refusal is the server's answer, which the login panel takes without a word; a link that
        // could not be made, or that did not answer in time, is explained.
        if (refused)
            login.Server_Error = connectionFailed;
        else
            MessageBox::ShowError(connectionFailed);
        TRDBDisconnect();
        co_return;
    }

    link_.keepAlive([this] {
        if (fetching())
            return;
        // What has not come after so long a silence has been lost.
        while (link_.poll()) {
        }
        repliesOwed_ = 0;
        link_.send(wire::TRDB_NONEREQ);
    });
}

void TRDB::TRDBDisconnect() {
    link_.close();
}

bool TRDB::discardIfStale(const wire::Frame& frame) {
    // Only an answer to a query is a reply. A frame of another kind, the echo of a keep-alive or a frame
    // of the game server's sent on this link, would otherwise stand in for the next query's answer.
    if (frame.tran_type != wire::TRDB_TRAN)
        return true;
    if (repliesOwed_ == 0)
        return false;
    repliesOwed_ -= frame.iscontinue ? 0 : 1;
    return true;
}

bool TRDB::gather(Reply& reply, const wire::Frame& frame, std::uint16_t answer) {
    if (answer == wire::TRDB_TRAN ? discardIfStale(frame) : frame.tran_type != answer)
        return false;
    reply.data.insert(reply.data.end(), frame.data.begin(), frame.data.end());
    reply.begun |= frame.iscontinue != 0;
    return !frame.iscontinue;
}

void TRDB::giveUp(const Reply& reply) {
    // The rest of a reply that has begun could come at any time, and be taken for a later answer. A link
    // that the server has closed answers nothing more, and is lost as surely.
    if (reply.begun || link_.midFrame() || link_.peerClosed())
        TRDBDisconnect();
    else
        ++repliesOwed_;
}

engine::Steps TRDB::awaitReply(std::chrono::nanoseconds deadline, Reply& reply, bool& whole,
                               std::uint16_t answer) {
    std::optional<wire::Frame> frame;
    while (!whole) {
        co_await link_.await(frame, deadline);
        if (!frame)
            co_return;
        whole = gather(reply, *frame, answer);
    }
}

bool TRDB::send(const wire::Writer& request) {
    // Whatever has come before the question cannot be its answer.
    while (const auto frame = link_.poll())
        discardIfStale(*frame);
    if (link_.stalled())
        TRDBDisconnect();
    return link_.send(wire::TRDB_TRAN, request.bytes());
}

wire::Bytes TRDB::finish(std::optional<wire::Bytes> reply) {
    if (!reply)
        ++unanswered_;
    if (!reply || reply->empty())
        login.Server_Error = connectionFailed;
    return std::move(reply).value_or(wire::Bytes());
}

/// A query from the moment it is asked until it ends: in line for its turn, then sent and awaiting its
/// reply. It gives its query up when it ends unanswered after it was sent: when the sequence that runs
/// it is stopped, too.
class TRDB::Fetching {
public:
    explicit Fetching(TRDB& trdb) : trdb_(trdb), place_(trdb.line_.insert(trdb.line_.end(), this)) {}
    ~Fetching() {
        trdb_.line_.erase(place_);
        if (sent && !answered && !givenUp)
            trdb_.giveUp(reply);
    }
    Fetching(const Fetching&) = delete;
    Fetching& operator=(const Fetching&) = delete;

    bool hasTurn() const { return trdb_.line_.front() == this; }

    bool sent = false;
    Reply reply;
    bool answered = false;
    bool givenUp = false;

private:
    TRDB& trdb_;
    std::list<const Fetching*>::iterator place_;
};

engine::Steps TRDB::ask(wire::Writer request, wire::Bytes& reply) {
    reply.clear();
    Fetching fetch(*this);
    while (!fetch.hasTurn())
        co_await engine::nextFrame();
    if (!send(request)) {
        if (link_.peerClosed())
            TRDBDisconnect();
        finish(std::nullopt);
        co_return;
    }
    fetch.sent = true;
    co_await awaitReply(Link::deadlineFromNow(), fetch.reply, fetch.answered, wire::TRDB_TRAN);
    if (!fetch.answered) {
        fetch.givenUp = true;
        giveUp(fetch.reply);
        finish(std::nullopt);
        co_return;
    }
    reply = finish(std::move(fetch.reply.data));
}

engine::Steps TRDB::fetch(Query query) {
    wire::Writer request = query.request();
    wire::Bytes reply;
    co_await ask(std::move(request), reply);
    query.apply(reply);
}

engine::Steps TRDB::Init() {
    wire::Bytes data;
    co_await ask(query(wire::INIT_TRDB), data);
    wire::InitReply reply = wire::decodeInit(data);
    catalogue.MenuItems = std::move(reply.menus);
    catalogue.readWhole = reply.whole;
    if (!reply.account)
        co_return;
    // The games reckon the balance from these two, so the lobby must too, or the two could differ.
    money.MaxDebitBalance = reply.account->maxDebit;
    Globals::setDebitTotal(money.MaxDebitBalance - Globals::get2Decimal(reply.account->balance));
    Globals::refreshBalance();
}

engine::Steps TRDB::fetchBalance(std::optional<double>& balance) {
    wire::Bytes reply;
    co_await ask(query(wire::GET_BALANCE), reply);
    balance = balanceIn(reply);
}

engine::Steps TRDB::Get_Games(wire::game_menu menu, Listing& listing) {
    wire::Writer request = query(wire::GET_GAME).i16(std::ssize(menu.menuitems));
    for (const wire::game_menu_item& item : menu.menuitems)
        request.text(item.lt_code, 5);
    wire::Bytes reply;
    const int unanswered = unanswered_;
    co_await ask(std::move(request), reply);
    auto games = wire::decodeGames(reply);
    wire::Reader status(reply);
    const bool refused = unanswered_ != unanswered || (status.i16() != 0 && status.good());
    listing = games ? Listing::Read : refused ? Listing::Refused : Listing::Unreadable;
    if (games)
        catalogue.GameList = std::move(*games);
}

engine::Steps TRDB::Get_Bet_Status(std::optional<bool>& open) {
    wire::Bytes reply;
    co_await ask(queryAbout(wire::GET_BET_STATUS, currentGame().lt_code, 6).zeros(4), reply);
    wire::Reader in(reply);
    const bool status = in.i16() == 0;
    open = in.good() ? std::optional(status) : std::nullopt;
}

engine::Steps TRDB::Get_Payout_Scheme(std::string lt_code, wire::PayoutScheme& scheme) {
    wire::Bytes reply;
    co_await ask(queryAbout(wire::GET_SCHEME, lt_code), reply);
    scheme = wire::decodeScheme(reply).value_or(wire::PayoutScheme());
}

engine::Steps TRDB::Get_Results(std::string lt_code, std::vector<wire::Draw>& draws) {
    const wire::b_date today = wire::b_date::of(Globals::GetServerTime());
    co_await Get_Results(std::move(lt_code), today, draws);
}

engine::Steps TRDB::Get_Results(std::string lt_code, wire::b_date day, std::vector<wire::Draw>& draws) {
    wire::Writer request = queryAbout(wire::GET_RESULTS, lt_code);
    day.write(request);
    wire::Bytes reply;
    co_await ask(std::move(request), reply);
    draws = wire::decodeResults(reply).value_or(std::vector<wire::Draw>());
}

engine::Steps TRDB::GetGameWinning(int serverTranNo, std::optional<double>& win) {
    wire::Bytes reply;
    co_await ask(query(wire::GET_WINNING).i16(1).i32(serverTranNo), reply);
    win = wire::decodeTicketWinnings(reply);
}

} // namespace vesk
