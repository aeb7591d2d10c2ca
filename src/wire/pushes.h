#pragma once

#include "wire/calendar.h"

/// What the game server sends besides the login and sale replies.
namespace vesk::wire {

/// The new maximum debit of an `ollimit_details`.
std::optional<double> decodeLimit(ByteView data);
/// The one amount of the balance push and of the online amount push.
std::optional<double> decodeAmount(ByteView data);

struct crwinning_resdetl {
    static constexpr char win = '3';
    static constexpr char rollingCommission = '4';

    std::uint32_t srv_trno = 0;
    double pwtamt = 0;
    char tr_type = 0;
    /// "HHmmss" of the draw that the push is for, from its header.
    std::string dr_time;
};
std::optional<std::vector<crwinning_resdetl>> decodeWinnings(ByteView data);

struct BettingState {
    int status = 0;
    int error = 0;
};
std::optional<BettingState> decodeBettingState(ByteView data);

struct TableState {
    std::string lt_code;
    bool open = false;
};
std::optional<TableState> decodeTableState(ByteView data);

struct ClaimReply {
    /// Below 0 refused, 0 accepted, above 0 failed.
    int status = 0;
    double Amt = 0;
    std::optional<DateTime> claimedBefore;
};
std::optional<ClaimReply> decodeClaimReply(ByteView data);

/// One line of a draw's result. The games read their numbers and cards from `slno`.
struct ser_drresult_dtls {
    std::string prize_no;
    std::string res_no;
    std::string slno;
    std::string t_no;

    static ser_drresult_dtls read(Reader& in);
};

/// A draw with all its lines, from a broadcast or from the day's results.
struct Draw {
    /// "HHmmss".
    std::string draw_time;
    std::vector<ser_drresult_dtls> details;
};

struct Broadcast {
    std::string lt_code;
    char lt_type = 0;
    Draw draw;
};
std::optional<Broadcast> decodeBroadcast(ByteView data);

} // namespace vesk::wire
