#include "wire/login.h"

namespace vesk::wire {
namespace {

void writeUser(Writer& out, std::string_view user) {
    if (user.size() > USRID_LEN)
        out.zeros(USRID_LEN);
    else
        out.text(user, USRID_LEN);
}

} // namespace

std::optional<Welcome> decodeWelcome(ByteView data) {
    Reader in(data);
    const std::chrono::seconds tv_sec(in.i32());
    in.skip(4);
    const std::chrono::minutes tz_minuteswest(in.i32());
    in.skip(4);
    return in.finish(Welcome{DateTime(tv_sec - tz_minuteswest), in.i16(), in.i16()});
}

std::optional<LoginReply> decodeLoginReply(ByteView data) {
    Reader in(data);
    return in.finish(LoginReply{in.letter(), in.letter() == '1', in.u32()});
}

std::string paddedPassword(std::string_view password) {
    std::string padded(password);
    padded.resize(USRPW_LEN, '0');
    return padded;
}

std::optional<std::string> Encrypt(std::string_view password, PasswordScramble scramble) {
    if (password.size() > USRPW_LEN)
        return std::nullopt;
    std::string result = paddedPassword(password);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int value = static_cast<std::uint8_t>(result[i]) + static_cast<int>(i) + scramble.offset;
        if (value < 0 || value > 255)
            return std::nullopt;
        result[i] = static_cast<char>(value == 0 ? scramble.replacement : value);
    }
    return result;
}

Bytes encodeLogin(std::uint32_t outlet_id, std::string_view user, std::string_view usr_pw) {
    constexpr char mobileTerminal = 'A';
    Writer out;
    writeUser(out.i32(outlet_id), user);
    return out.text(usr_pw, USRPW_LEN).zeros(HWADR_LEN).u8(mobileTerminal).bytes();
}

Bytes encodeTrdbLogin(std::string_view tag, DateTime now, ByteView login_str) {
    Writer out;
    out.text(tag, 6).i32(now.time_since_epoch().count()).text(tag, 6);
    return out.append(login_str).i16(1).zeros(2).bytes();
}

Bytes encodePasswordChange(std::string_view user, std::string_view oldpassword,
                           std::string_view newpassword) {
    Writer out;
    writeUser(out, user);
    return out.text(oldpassword, USRPW_LEN).text(newpassword, USRPW_LEN).bytes();
}

} // namespace vesk::wire
