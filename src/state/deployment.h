#pragma once

#include "wire/login.h"

namespace vesk::Globals {

/// One entry of the built-in server table.
struct socketdetl {
    std::string ip;
    int server_port = 0;
    int trdb_port = 0;
    std::string reportLink;
    int m_minVersion = 0;
    int m_majorVersion = 0;
};

/// What the operator chose when the terminal was built.
struct Deployment {
    /// The brand layout.
    int m_gameIndex = 0;
    socketdetl server;
    std::string printProgram;
    wire::PasswordScramble passwordScramble;
    std::string loginTag;
    bool screenKeyboard = true;
    bool showTermWindow = true;
    /// How long any one wait on a socket may last.
    std::chrono::milliseconds patience{5000};
    /// How long a frame that has begun to arrive may take to arrive whole. A link whose frame stops
    /// halfway can never again tell where the next one begins.
    std::chrono::seconds frameWait{10};
    /// How long a sale may go unanswered before the server is asked what it holds and the board reopens.
    std::chrono::seconds saleWait{30};

    /// The CMake settings, for their own brand layout or for another.
    static Deployment built(std::optional<int> brandLayout = std::nullopt);

    /// The name of this brand's login-and-lobby screen.
    std::string lobbyScreen() const;
    /// Brand layouts 1 and 3 speak of points where the others speak of totals, in the tickets' details,
    /// and throw the roulette ball from fewer places.
    bool pointsLayout() const { return m_gameIndex == 1 || m_gameIndex == 3; }
};

inline Deployment deployment = Deployment::built();

} // namespace vesk::Globals
