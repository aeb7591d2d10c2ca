#pragma once

#include "links/client.h"

namespace vesk {

/// Both links. One exists for the whole run, across all screens.
class Connectivity {
public:
    /// Logs in to both servers, and then fetches the menus and the balance. A failure has told the
    /// player why and left no socket open.
    engine::Steps logIn(std::string user, std::string password, bool& loggedIn);
    /// Closes both links; the next login opens new ones.
    void disconnect();
    /// From the start of logIn() until it ends or is stopped.
    bool loggingIn() const { return loggingIn_; }

    TRDB trdb;
    Client client{trdb};

private:
    bool loggingIn_ = false;
};

} // namespace vesk
