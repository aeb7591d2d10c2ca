/*
 * Logs the terminal in to the game server, sends its requests, and once polling takes the incoming
 * frames and routes them by transaction type to their handlers. ConnectToServer() comes first and
 * startPolling() after it; until `login.isLoggedIn` is raised the poll does nothing. Requests go
 * out through WriteData() and frames come in through CheckData(), and either one finding the link
 * lost goes to linkClosed(), which raises `ending_` and starts the quit timer. Results that come
 * before the game can take them wait in `heldResults_`, which is emptied ahead of newer frames.
 */
#include "links/client.h"

#include "engine/platform.h"
#include "links/broadcast.h"
#include "links/pushes.h"
#include "links/replies.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/error_texts.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::deployment;
using Globals::login;

// Counted from the first call of ApplicationQuitForce(); until it has passed, callOffQuit() can
// still keep the terminal running.
constexpr double quitDelay = 2;
/// What the poll may spend of a frame, so that a burst of frames is drained in seconds while the screen
/// keeps its thirty frames a second.
constexpr auto pollBudget = std::chrono::milliseconds(4);
constexpr const char* connectionFailed = "Connection Failed...";

// Returns false so that a check can tell the player and give up in one statement.
bool fail(const std::string& message) {
    MessageBox::ShowError(message);
    return false;
}

// Nothing means that the player has already been told why, so callers stop without a message of
// their own.
std::optional<std::string> scrambled(std::string_view password) {
    auto result = wire::Encrypt(password, deployment.passwordScramble);
    if (!result)
        fail("A password has at most 8 plain characters");
    return result;
}

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

} // namespace

Client::Client(TRDB& results) : results_(results) {
    clientObj = this;
}

// Cleared without asking whose pointer it is, so two clients must not overlap in time.
Client::~Client() {
    clientObj = nullptr;
}

// The password is taken by value because the login runs on over later frames, while `connected` is
// the caller's and must outlive the sequence.
engine::Steps Client::ConnectToServer(std::string password, bool& connected) {
    connected = false;
    const auto usr_pw = scrambled(password);
    bool linked = false;
    if (usr_pw)
        co_await link_.connect(deployment.server.server_port, linked);
    if (usr_pw && !linked)
        fail(connectionFailed);
    else if (usr_pw) {
        // The server's greeting counts as part of the login, which has one deadline.
        const auto deadline = Link::deadlineFromNow();
        std::optional<wire::Frame> frame;
        co_await link_.await(frame, deadline);
        // One deadline covers both waits: were the frame wait 30 s and the greeting 20 s late, the
        // reply would have 10 s at most. A greeting that fails CnC() means that no login is sent.
        if (CnC(frame) && WriteData(wire::LOGIN, wire::encodeLogin(login.machine, login.UserName, *usr_pw))) {
            co_await link_.await(frame, deadline);
            connected = logIn(frame);
        }
    }
    // Each failure above ends here, so a failed login leaves neither an open link nor a running
    // poll.
    if (!connected)
        ServerDisconnect();
}

bool Client::CnC(const std::optional<wire::Frame>& frame) {
    if (!frame && link_.peerClosed())
        return fail("Could not be connect to sever\nPlease check your connection!!");
    if (frame && frame->tran_type == wire::LOGOUT)
        return fail("Server is Offline!!\nPlease Try After Sometime!!");
    // No frame in time and a greeting that cannot be decoded end alike, with the general message.
    const auto welcome = frame ? wire::decodeWelcome(frame->data) : std::nullopt;
    if (!welcome)
        return fail(connectionFailed);

    // The clock is set before the version is compared, so a terminal of the wrong version has the
    // server's time too.
    login.Server_Error.clear();
    Globals::setServerTime(welcome->serverTime);
    if (welcome->MinorVer == deployment.server.m_minVersion)
        return true;
    MessageBox::MsgPopup();
    return false;
}

bool Client::logIn(const std::optional<wire::Frame>& frame) {
    // A peer that closes instead of answering counts as a lost link and ends the terminal; a reply
    // that is merely late, below, only fails this login.
    if (!frame && link_.peerClosed()) {
        linkClosed("Read");
        return false;
    }
    if (!frame)
        return fail(connectionFailed);

    const bool refused = frame->srv_trno < 0;
    // The header alone says that the operation failed; the login panel stays, without a word.
    if (frame->srv_trno == wire::OPERATION_FAIL) {
        login.Server_Error = wire::systran_err(frame->srv_trno);
        return false;
    }
    // The first byte settles these cases before anything is decoded, so `login.machine` keeps its
    // old value.
    if (!frame->data.empty() && isOneOf(static_cast<char>(frame->data[0]), "MSU")) {
        login.TempCh = static_cast<char>(frame->data[0]);
        login.UserType = 1;
        return fail("Invalid Login ");
    }
    const auto reply = wire::decodeLoginReply(frame->data);
    // A refusal may come with data that does not decode; its number still yields the server's own
    // reason.
    if (!reply)
        return fail(refused ? wire::systran_err(frame->srv_trno) : connectionFailed);

    login.TempCh = reply->status;
    login.machine = reply->machine;
    if (isOneOf(reply->status, "ERW"))
        login.UserType = 0;
    if (refused)
        return fail(wire::systran_err(frame->srv_trno));
    // Only ever lowers the flag; a password that is not current leaves it as it was.
    if (reply->passwordIsCurrent)
        login.changePasswd = false;
    return true;
}

// Closing the link also ends its keep-alive. A quit already under way goes on, since only
// callOffQuit() stops that.
void Client::ServerDisconnect() {
    poll_.stop();
    link_.close();
}

// With `ending_` lowered, WriteData() sends again and the next lost link can start a new quit.
void Client::callOffQuit() {
    quit_.stop();
    ending_ = false;
}

void Client::startPolling() {
    link_.keepAlive([this] { WriteData(wire::NONE_REQUEST); });
    // Held results go first, so that draws reach the game in the order they came. If one cannot be
    // read, drain() is skipped for this frame.
    poll_.start(engine::every(0, [this] {
        if (login.isLoggedIn)
            login.isDataAvailabel = deliverHeldResults() && drain();
    }));
}

// The clock is looked at only after a handled frame, so at least one frame is tried, and a handler
// that takes 6 ms overruns the 4 ms and ends the loop. An empty link is a success.
bool Client::drain() {
    const auto until = std::chrono::steady_clock::now() + pollBudget;
    for (;;) {
        switch (CheckData()) {
        case Polled::Nothing: return true;
        case Polled::Failed: return false;
        case Polled::Handled:
            // A handler may have logged out or ended the terminal; what follows waits for the next frame.
            if (!login.isLoggedIn || ending_ || std::chrono::steady_clock::now() >= until)
                return true;
        }
    }
}

bool Client::Submit_Data() {
    auto request = game_ ? sales_.build(*game_) : std::nullopt;
    if (!request || !WriteData(wire::SALETRAN, std::move(*request)))
        return false;
    // Reached only when the request was written, so a failed write is not counted as a sale under
    // way.
    sales_.sent();
    return true;
}

bool Client::Set_Player_Level_Request() {
    const wire::lottery& game = Globals::currentGame();
    wire::Writer request;
    request.i32(login.machine).text(game.lt_code, 5);
    // The level's two places are filled either way, with zeros for games that send none, so that
    // the request keeps one layout.
    if (Globals::traitsOf(game.lt_type).sendsLevel)
        request.text(wire::rightAligned(std::to_string(Globals::pays.currentGameLevel), 2), 2);
    else
        request.zeros(2);
    return WriteData(wire::SET_PLAYER_LEVEL, request.bytes());
}

void Client::setbrowserReq() {
    WriteData(wire::WEB_TRAN_TYPE);
}

void Client::WinningClaimRequest(std::uint32_t srvNo) {
    WriteData(wire::CRWINNING2, wire::Writer().i32(srvNo).bytes());
}

void Client::Resetpassword(std::string_view oldpwd, std::string_view newpwd) {
    login.ispasssetReq = false;
    // Both are scrambled before either is tested; if one is refused, no request goes out.
    const auto oldpassword = scrambled(oldpwd), newpassword = scrambled(newpwd);
    if (oldpassword && newpassword)
        WriteData(wire::CHG_PW, wire::encodePasswordChange(login.UserName, *oldpassword, *newpassword));
}

// With no link in use or the terminal ending, the request is dropped silently. Only a send that
// fails on a link in use counts as a lost link.
bool Client::WriteData(std::uint16_t tran_type, wire::Bytes data) {
    if (!link_.inUse() || ending_)
        return false;
    if (link_.send(tran_type, std::move(data)))
        return true;
    linkClosed("Write");
    return false;
}

Client::Polled Client::CheckData() {
    // Asked first, so that a frame which came just before the close is still handled.
    const bool closed = link_.peerClosed();
    const auto frame = link_.poll();
    // If two frames came before the close, two calls handle them and the third, finding none,
    // reports the loss.
    if (!frame) {
        // Keep-alives would go on, but nothing the server sends could be read again.
        const bool lost = closed || link_.stalled();
        if (lost)
            linkClosed("Check");
        return lost ? Polled::Failed : Polled::Nothing;
    }

    // Frames received count as traffic as well as frames sent, which puts off the next null
    // request.
    link_.restartIdleCount();
    const bool failed = frame->srv_trno == wire::OPERATION_FAIL;
    // A failed sale still goes to its handler, which has to settle the sale that waits for it; the
    // frame counts as failed whatever the handler returns.
    if (failed && frame->tran_type == wire::SALETRAN)
        SubmitDataResponseHandler(*frame);
    else if (!failed && dispatch(*frame))
        return Polled::Handled;
    login.Server_Error =
        failed ? wire::systran_err(wire::OPERATION_FAIL) : "The server's reply cannot be read";
    return Polled::Failed;
}

// False means that the data could not be read. Types not listed are ignored and count as handled,
// so they do not stop the drain.
bool Client::dispatch(const wire::Frame& frame) {
    switch (frame.tran_type) {
    case wire::CHG_PW: return ResetpasswordHandler(frame);
    case wire::CRWINNING2: return WinningAmountClaim(frame);
    case wire::WEB_TRAN_TYPE: return setbrowserReqHandler(frame);
    case wire::SALETRAN: return SubmitDataResponseHandler(frame);
    case wire::AUTO_CRWINNING: return auto_crwinning(frame.data);
    case wire::SET_LIMIT_BYSVR:
    case wire::SET_LIMIT_BYSVR4S: return BalanceHandler(frame.data);
    case wire::SET_ONLN_AMT: return RecPayHandler(frame.data);
    case wire::IMMD_BALANCE_AMT: return debitTotalHandler(frame.data);
    case wire::BET_STARTSTOP: return BetsStartStopHandler(frame.data);
    case wire::BROADCAST_BET_STARTSTOP: return BroadcastBetsStartStopHandler(frame.data, game_);
    case wire::BROADCAST_RESULT:
    case wire::SPIN_RESULT_ENTRY: return resultFrame(frame.data);
    default: return true;
    }
}

bool Client::resultFrame(const wire::Bytes& data) {
    // While older results are held, a new one queues behind them instead of overtaking them.
    if (game_ && game_->takesResults() && heldResults_.empty())
        return BroadcastResultHandler(data, *game_, winnings_);
    // Between the game's entry and its screen's start the result is the screen's, for its strip, its
    // history and the draw it awaits. Without an entered game there is nobody to show it to.
    constexpr std::size_t mostHeld = 16;
    // A seventeenth result is dropped, yet counts as handled.
    if (!Globals::isGameOpen() || heldResults_.size() >= mostHeld)
        return true;
    // Decoded only as a test, so that unreadable data fails now and not at delivery.
    if (!wire::decodeBroadcast(data))
        return false;
    heldResults_.push_back(data);
    return true;
}

bool Client::deliverHeldResults() {
    // Results held for a game that has been left must not reach the next one.
    if (!Globals::isGameOpen())
        heldResults_.clear();
    if (!game_ || !game_->takesResults() || heldResults_.empty())
        return true;
    // Emptied before delivery, so that an unreadable result is not met again in the next frame.
    // Delivery stops at it, and those behind it go too.
    const std::vector<wire::Bytes> held = std::exchange(heldResults_, {});
    const bool readable = std::ranges::all_of(
        held, [this](const wire::Bytes& data) { return BroadcastResultHandler(data, *game_, winnings_); });
    if (!readable)
        login.Server_Error = "The server's reply cannot be read";
    return readable;
}

// A time mismatch ends the terminal but was readable, so it returns true.
bool Client::SubmitDataResponseHandler(const wire::Frame& frame) {
    const Sales::Outcome outcome = sales_.handleReply(frame, game_);
    if (outcome == Sales::Outcome::TimeMismatch)
        ApplicationQuitForce();
    return outcome != Sales::Outcome::Unreadable;
}

// `step` opens the message, as in "Write data Connection Failed!!".
void Client::linkClosed(const std::string& step) {
    login.Server_Error = step + " data Connection Failed!!\nPlease check your connection!!";
    MessageBox::ShowServerBox(login.Server_Error);
    ApplicationQuitForce();
}

void Client::ApplicationQuitForce() {
    login.isLoggedIn = false;
    // Only the first call starts the timer; repeated failures do not put the quit off.
    if (!std::exchange(ending_, true))
        quit_.start(engine::after(quitDelay, engine::platform().quit));
}

} // namespace vesk
