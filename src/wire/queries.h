#pragma once

#include "wire/pushes.h"

#include <array>
#include <map>

/// The result server's replies. A decoder yields nothing for a refusal or for a reply that is cut short.
namespace vesk::wire {

enum QueryCode : std::uint16_t {
    INIT_TRDB = 1,
    GET_BALANCE = 2,
    GET_GAME = 3,
    GET_BET_STATUS = 4,
    GET_PLAYER_LEVEL = 5,
    GET_LEVEL_LIMIT = 6,
    GET_SALE = 7,
    GET_RESULTS = 10,
    GET_WINNING = 11,
    GET_SCHEME = 12,
    GET_SERIES = 18,
};

struct game_menu_item {
    std::string lt_code;
    char lt_type = 0;
    char dr_type = 0;
    bool isrolling = false;
    int totalno = 0;
    int combination = 0;
};

struct game_menu {
    std::string menu_name;
    std::vector<game_menu_item> menuitems;
};

struct InitReply {
    struct Account {
        double balance = 0;
        double maxDebit = 0;
    };
    std::vector<game_menu> menus;
    std::optional<Account> account;
    /// Whether all of it could be read.
    bool whole = false;
};
/// Unlike the other decoders, yields what could be read: the menus that came whole before the first
/// that did not, and the account only when the reply ends right after it. In a reply that reads whole,
/// a byte of a name beyond ASCII is shown as a replacement character, and an entry's letters are kept
/// as they came, whatever game they name.
InitReply decodeInit(ByteView data);

struct lottery {
    /// Six bytes, of which the first five identify the game.
    std::string lt_code;
    /// All 21 bytes, with their padding.
    std::string lt_name;
    char lt_type = 0;
    double max_rate = 0;
    char dr_type = 0;
    /// "HHmmss", earliest first; timed games only.
    std::vector<std::string> drawTimes;

    std::string code() const { return lt_code.substr(0, 5); }
    /// The name as a player should read it.
    std::string name() const;
};
std::optional<std::vector<lottery>> decodeGames(ByteView data);

/// One level's minimum (`ld0`) and maximum (`ld1`) stake texts, by bet kind.
struct olet_lmt {
    std::array<std::string, 7> ld0;
    std::array<std::string, 7> ld1;
};
std::optional<std::vector<olet_lmt>> decodeLimits(ByteView data);

struct trdb_win_struct_detail {
    std::string prize_no;
    std::string nprizes;
    std::string nres;
    double win_amt = 0;
};

struct PayoutScheme {
    /// The price of one point.
    float mrp = 0;
    std::vector<trdb_win_struct_detail> rows;

    /// The pay of a row; 0 when the scheme lacks it.
    float pay(std::size_t row) const { return row < rows.size() ? static_cast<float>(rows[row].win_amt) : 0; }
};
std::optional<PayoutScheme> decodeScheme(ByteView data);

/// The day's stake by bet index.
std::optional<std::map<int, int>> decodeStakes(ByteView data);
/// Rows with the same draw time make one draw.
std::optional<std::vector<Draw>> decodeResults(ByteView data);
std::optional<double> decodeTicketWinnings(ByteView data);
std::optional<std::vector<std::string>> decodeSeries(ByteView data);

/// Every choice of one character from each series, the first series varying slowest. A
/// combination's position is its bet code.
std::vector<std::string> BuildPossibleCombination(std::span<const std::string> series);

} // namespace vesk::wire
