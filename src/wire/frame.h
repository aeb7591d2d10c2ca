#pragma once

#include "wire/bytes.h"

namespace vesk::wire {

/// Transaction types of the game server.
enum TranType : std::uint16_t {
    WELCOME = 1,
    LOGIN = 3,
    LOGOUT = 4,
    CHG_PW = 6,
    NONE_REQUEST = 15,
    SALETRAN = 128,
    AUTO_CRWINNING = 133,
    SET_LIMIT_BYSVR = 141,
    SET_ONLN_AMT = 151,
    IMMD_BALANCE_AMT = 152,
    SET_LIMIT_BYSVR4S = 170,
    CRWINNING2 = 177,
    BET_STARTSTOP = 215,
    SET_PLAYER_LEVEL = 216,
    BROADCAST_RESULT = 220,
    SPIN_RESULT_ENTRY = 221,
    BROADCAST_BET_STARTSTOP = 222,
    WEB_TRAN_TYPE = 225,
};

/// Frame types of the result server.
enum TrdbType : std::uint16_t { TRDB_LOGIN = 1, TRDB_TRAN = 56, TRDB_NONEREQ = 59 };

inline constexpr std::size_t maxRequestData = 31'988;

/// The game server's replies have the 24-byte `sheader`. Everything else, on both links, has the
/// 12-byte `cheader`, which lacks `srv_trno` and `send_count`.
enum class Header { cheader, sheader };

/// A frame of either link, unscrambled.
struct Frame {
    std::uint16_t tran_type = 0;
    Bytes data;
    bool iscontinue = false;
    std::int32_t srv_trno = 0;
    std::uint8_t send_count = 0;
};

/// The frame's bytes, scrambled with `key`.
Bytes encodeFrame(const Frame& frame, Header header, std::int32_t key);

/// Cuts a byte stream into frames, however the bytes were delivered.
class FrameAssembler {
public:
    explicit FrameAssembler(Header header) : header_(header) {}

    void feed(ByteView bytes);
    /// Takes the oldest frame, if all of it has come.
    std::optional<Frame> next();
    /// Whether bytes have come that no frame has taken yet.
    bool holdsBytes() const { return !pending_.empty(); }

private:
    Header header_;
    Bytes pending_;
};

} // namespace vesk::wire
