#pragma once

#include "wire/calendar.h"

/// The records with which a terminal meets the two servers.
namespace vesk::wire {

inline constexpr std::size_t USRID_LEN = 15;
inline constexpr std::size_t USRPW_LEN = 8;
inline constexpr std::size_t HWADR_LEN = 12;

struct Welcome {
    DateTime serverTime;
    int MajorVer = 0;
    int MinorVer = 0;
};
std::optional<Welcome> decodeWelcome(ByteView data);

struct LoginReply {
    char status = 0;
    bool passwordIsCurrent = false;
    std::uint32_t machine = 0;
};
std::optional<LoginReply> decodeLoginReply(ByteView data);

/// The two constants that the terminal shares with the game server.
struct PasswordScramble {
    int offset = 0;
    std::uint8_t replacement = 0;
};

/// The password as the result server takes it: filled up with "0".
std::string paddedPassword(std::string_view password);
/// The password as the game server takes it; nothing when it is too long or leaves a byte's range.
std::optional<std::string> Encrypt(std::string_view password, PasswordScramble scramble);

/// `login_str`. The password is given in the form that its link expects.
Bytes encodeLogin(std::uint32_t outlet_id, std::string_view user, std::string_view usr_pw);
Bytes encodeTrdbLogin(std::string_view tag, DateTime now, ByteView login_str);
/// `chgpw_str1`, of two scrambled passwords.
Bytes encodePasswordChange(std::string_view user, std::string_view oldpassword, std::string_view newpassword);

} // namespace vesk::wire
