#include "links/trdb.h"

#include "state/globals.h"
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

} // namespace

TRDB::TRDB() {
    objTrdb = this;
}

TRDB::~TRDB() {
    objTrdb = nullptr;
}

bool TRDB::ConnectToTRDB(std::string_view password) {
    repliesOwed_ = 0;
    const wire::Bytes user = wire::encodeLogin(login.machine, login.UserName, wire::paddedPassword(password));
    const bool asked = link_.connect(Globals::deployment.server.trdb_port) && link_.await() &&
                       link_.send(wire::TRDB_LOGIN, wire::encodeTrdbLogin(Globals::deployment.loginTag,
                                                                          Globals::GetServerTime(), user));
    const auto reply = asked ? ReadData() : std::nullopt;
    if (!reply || wire::Reader(*reply).i16() != 0) {
        login.Server_Error = connectionFailed;
        TRDBDisconnect();
        return false;
    }

    link_.keepAlive([this] {
        // What has not come after so long a silence has been lost.
        while (link_.poll()) {
        }
        repliesOwed_ = 0;
        link_.send(wire::TRDB_NONEREQ);
    });
    return true;
}

void TRDB::TRDBDisconnect() {
    link_.close();
}

bool TRDB::discardIfStale(const wire::Frame& frame) {
    if (frame.tran_type == wire::TRDB_NONEREQ)
        return true;
    if (repliesOwed_ == 0)
        return false;
    repliesOwed_ -= frame.iscontinue ? 0 : 1;
    return true;
}

std::optional<wire::Bytes> TRDB::ReadData() {
    // The longest real reply, a large menu's draw times, stays far below this.
    constexpr int mostFrames = 4096;
    wire::Bytes data;
    for (int count = 0; count < mostFrames; ++count) {
        const auto frame = link_.await();
        if (!frame)
            break;
        if (discardIfStale(*frame))
            continue;
        data.insert(data.end(), frame->data.begin(), frame->data.end());
        if (!frame->iscontinue)
            return data;
    }
    ++repliesOwed_;
    if (link_.midFrame())
        TRDBDisconnect();
    return std::nullopt;
}

wire::Bytes TRDB::Get_USRRCD(const wire::Writer& request) {
    // Whatever has come before the question cannot be its answer.
    while (const auto frame = link_.poll())
        discardIfStale(*frame);
    if (link_.stalled())
        TRDBDisconnect();

    auto reply = link_.send(wire::TRDB_TRAN, request.bytes()) ? ReadData() : std::nullopt;
    if (!reply)
        ++unanswered_;
    if (!reply || reply->empty())
        login.Server_Error = connectionFailed;
    return std::move(reply).value_or(wire::Bytes());
}

double TRDB::Init() {
    wire::InitReply reply = wire::decodeInit(Get_USRRCD(query(wire::INIT_TRDB)));
    catalogue.MenuItems = std::move(reply.menus);
    catalogue.readWhole = reply.whole;
    if (!reply.account)
        return 0;
    // The games reckon the balance from these two, so the lobby must too, or the two could differ.
    money.MaxDebitBalance = reply.account->maxDebit;
    Globals::setDebitTotal(money.MaxDebitBalance - Globals::get2Decimal(reply.account->balance));
    Globals::refreshBalance();
    return money.userMoney;
}

double TRDB::Get_Balance() {
    const wire::Bytes reply = Get_USRRCD(query(wire::GET_BALANCE));
    wire::Reader in(reply);
    return in.i16() == 0 ? in.amount() : 0;
}

bool TRDB::Get_Games(const wire::game_menu& menu) {
    wire::Writer request = query(wire::GET_GAME).i16(std::ssize(menu.menuitems));
    for (const wire::game_menu_item& item : menu.menuitems)
        request.text(item.lt_code, 5);
    auto games = wire::decodeGames(Get_USRRCD(request));
    if (games)
        catalogue.GameList = std::move(*games);
    return games.has_value();
}

void TRDB::Get_Level_Limit() {
    if (auto levels =
            wire::decodeLimits(Get_USRRCD(queryAbout(wire::GET_LEVEL_LIMIT, currentGame().lt_code))))
        pays.limit = std::move(*levels);
}

void TRDB::Get_Player_Level() {
    const wire::Bytes reply = Get_USRRCD(queryAbout(wire::GET_PLAYER_LEVEL, currentGame().lt_code, 6));
    wire::Reader in(reply);
    if (in.i16() != 0)
        pays.currentGameLevel = -1;
    else if (const std::string level = in.text(2);
             in.good() && Globals::traitsOf(currentGame().lt_type).remembersLevel)
        pays.currentGameLevel = wire::parseInt(level).value_or(-1);
}

bool TRDB::Get_Bet_Status() {
    const wire::Bytes reply = Get_USRRCD(queryAbout(wire::GET_BET_STATUS, currentGame().lt_code, 6).zeros(4));
    wire::Reader in(reply);
    return in.i16() == 0 && in.good();
}

std::optional<wire::PayoutScheme> TRDB::Get_Payout_Scheme(std::string_view lt_code) {
    return wire::decodeScheme(Get_USRRCD(queryAbout(wire::GET_SCHEME, lt_code)));
}

void TRDB::Get_Payout_Scheme() {
    if (auto scheme = Get_Payout_Scheme(currentGame().lt_code))
        pays.scheme = std::move(*scheme);
}

void TRDB::Get_Sale() {
    const auto stakes =
        wire::decodeStakes(Get_USRRCD(queryAboutToday(wire::GET_SALE, currentGame().lt_code).zeros(1)));
    if (stakes)
        for (const auto& [index, amount] : *stakes)
            pays.stakesOfTheDay[index] = amount;
}

std::vector<wire::Draw> TRDB::Get_Results(std::string_view lt_code) {
    return Get_Results(lt_code, wire::b_date::of(Globals::GetServerTime()));
}

std::vector<wire::Draw> TRDB::Get_Results(std::string_view lt_code, wire::b_date day) {
    wire::Writer request = queryAbout(wire::GET_RESULTS, lt_code);
    day.write(request);
    return wire::decodeResults(Get_USRRCD(request)).value_or(std::vector<wire::Draw>());
}

void TRDB::Get_Results() {
    Globals::round.DrawResultList = Get_Results(currentGame().lt_code);
}

double TRDB::GetGameWinning(int serverTranNo) {
    return wire::decodeTicketWinnings(Get_USRRCD(query(wire::GET_WINNING).i16(1).i32(serverTranNo)))
        .value_or(0);
}

void TRDB::Get_Series() {
    pays.GetGameSeriesList =
        wire::decodeSeries(Get_USRRCD(queryAbout(wire::GET_SERIES, currentGame().lt_code)))
            .value_or(std::vector<std::string>());
}

} // namespace vesk
