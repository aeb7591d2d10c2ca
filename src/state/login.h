#pragma once

#include <cstdint>
#include <string>

namespace vesk::Globals {

/// Who is at the terminal. The password is not here: it lives only as long as a login attempt.
struct Login {
    std::string UserName;
    /// -1 before any login, 0 once a login was accepted, 1 once a user was refused.
    int UserType = -1;
    /// The status letter of the login reply; "R" marks a terminal that prints.
    char TempCh = 0;
    /// The terminal number.
    std::uint32_t machine = 0;
    bool isLoggedIn = false;
    /// The server still demands a new password.
    bool changePasswd = true;
    /// The server has confirmed a password change.
    bool ispasssetReq = false;
    /// The last receive poll ended without an error.
    bool isDataAvailabel = false;
    std::string Server_Error;
};

inline Login login;

} // namespace vesk::Globals
