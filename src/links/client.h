#pragma once

#include "links/broadcast.h"
#include "links/link.h"
#include "links/open_game.h"
#include "links/sales.h"
#include "links/trdb.h"

namespace vesk {

/// The link to the game server: login, requests, and the receive poll that hands each frame on.
/// It never reconnects; a link found closed, or stopped in the middle of a frame, ends the terminal.
class Client {
public:
    static inline Client* clientObj = nullptr;

    explicit Client(TRDB& results);
    ~Client();

    /// Connects and logs in as Globals::login.UserName, in the frames that follow; `connected` tells
    /// whether it succeeded. A failure has told the player why. The login as a whole has the frame wait.
    engine::Steps ConnectToServer(std::string password, bool& connected);
    void ServerDisconnect();
    /// The terminal goes on after a lost link, for the player to log in again.
    void callOffQuit();
    /// Starts the receive poll and the keep-alive.
    void startPolling();

    /// Sale replies and results go to this game until it is replaced by none. Results for the entered
    /// game that come while its screen loads, or before it takes results, reach it once it does.
    void setOpenGame(OpenGame* game) { game_ = game; }

    /// Sends the open game's stakes as one sale. False when nothing was written.
    bool Submit_Data();
    bool Set_Player_Level_Request();
    void setbrowserReq();
    void WinningClaimRequest(std::uint32_t srvNo);
    void Resetpassword(std::string_view oldpwd, std::string_view newpwd);

private:
    /// Takes the server's greeting: its clock, and whether this terminal's version is the one it serves.
    bool CnC(const std::optional<wire::Frame>& welcome);
    /// Takes the login's reply.
    bool logIn(const std::optional<wire::Frame>& reply);
    bool WriteData(std::uint16_t tran_type, wire::Bytes data = {});
    enum class Polled { Nothing, Handled, Failed };
    /// Handles at most one frame; `Failed` when that frame failed or the link is closed.
    Polled CheckData();
    /// Handles every whole frame that has come, within the time budget of a drawn frame. False when one
    /// of them failed or the link is closed.
    bool drain();
    bool dispatch(const wire::Frame& frame);
    bool resultFrame(const wire::Bytes& data);
    /// Hands on the results held for the game; false when one of them cannot be read.
    bool deliverHeldResults();
    bool SubmitDataResponseHandler(const wire::Frame& frame);
    void linkClosed(const std::string& step);
    void ApplicationQuitForce();

    TRDB& results_;
    Link link_{wire::Header::sheader};
    OpenGame* game_ = nullptr;
    /// Results for the entered game that came before its screen was there to take them.
    std::vector<wire::Bytes> heldResults_;
    Sales sales_{results_, game_};
    Winnings winnings_{results_};
    engine::Sequence poll_;
    engine::Sequence quit_;
    bool ending_ = false;
};

} // namespace vesk
