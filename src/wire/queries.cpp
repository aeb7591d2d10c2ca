#include "wire/queries.h"

#include "wire/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk::wire {
namespace {

constexpr int maxDrawTimes = 1240;

/// How much a reply of menus is trusted. Names beyond ASCII and letters that no game has are signs of a
/// count that lies only in a reply that cannot be read whole.
enum class Trust { Whole, Suspicious };

/// Printable text, filled up with zero bytes; in a reply that reads whole, bytes beyond ASCII too. Bytes
/// of a count or an amount, read in the wrong place, are seldom that.
bool isText(std::string_view field, Trust trust = Trust::Suspicious) {
    const std::string_view text = field.substr(0, field.find('\0'));
    const auto printable = [trust](char c) {
        return (c >= ' ' && c <= '~') || c == '\t' || c == '\r' || c == '\n' ||
               (trust == Trust::Whole && static_cast<unsigned char>(c) >= 0x80);
    };
    return std::ranges::all_of(text, printable) &&
           field.find_first_not_of('\0', text.size()) == std::string_view::npos;
}

bool isLetter(char c) {
    return c > ' ' && c <= '~';
}

/// Names are ASCII. A byte beyond it stands for a character that cannot be known, and is shown as such.
std::string asAscii(std::string_view text) {
    std::string shown;
    for (const char c : text)
        shown += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "\xEF\xBF\xBD";
    return shown;
}

/// Nothing unless the menu and all its entries are there and read as what they should be.
std::optional<game_menu> readMenu(Reader& in, Trust trust) {
    const std::string name = in.text(30);
    const int count = in.i16();
    if (count < 0 || !isText(name, trust))
        return std::nullopt;
    game_menu menu{asAscii(trimmed(name)), in.list(count, [](Reader& item) {
                       return game_menu_item{item.text(5),   item.letter(), item.letter(),
                                             item.u8() != 0, item.i16(),    item.i16()};
                   })};
    // An entry whose letters fit no game gets no button; the lobby sees to that.
    const bool readable = std::ranges::all_of(menu.menuitems, [trust](const game_menu_item& item) {
        return isText(item.lt_code) &&
               (trust == Trust::Whole || (isLetter(item.lt_type) && isLetter(item.dr_type)));
    });
    return in.good() && readable ? std::optional(std::move(menu)) : std::nullopt;
}

InitReply decodeInit(ByteView data, Trust trust) {
    Reader in(data);
    InitReply reply;
    const int count = in.i16();
    for (int i = 0; i < count; ++i) {
        auto menu = readMenu(in, trust);
        if (!menu)
            return reply;
        reply.menus.push_back(std::move(*menu));
    }
    if (count < 0)
        return reply;
    if (in.i16() == 0) {
        const InitReply::Account account{in.amount(), in.amount()};
        // A count that lies can put the amounts anywhere, and only what follows them shows it. A server may
        // pad its reply with zeros.
        if (!in.onlyPaddingLeft())
            return reply;
        reply.account = account;
    }
    reply.whole = in.onlyPaddingLeft();
    return reply;
}

lottery readGame(Reader& in) {
    lottery game{in.text(6), in.text(21), in.letter()};
    in.skip(4);
    game.max_rate = in.amount();
    game.dr_type = in.letter();
    in.skip(15);
    if (game.dr_type == 'F')
        game.drawTimes = in.list(in.i16(), [](Reader& row) { return row.text(6); });
    return game;
}

olet_lmt readLevel(Reader& in) {
    olet_lmt level;
    for (std::size_t kind = 0; kind < level.ld0.size(); ++kind) {
        level.ld0[kind] = in.text(7);
        level.ld1[kind] = in.text(7);
    }
    return level;
}

trdb_win_struct_detail readPrize(Reader& in) {
    trdb_win_struct_detail row{in.text(2), in.text(7), in.text(4)};
    in.skip(3);
    row.win_amt = in.amount();
    return row;
}

} // namespace

std::string lottery::name() const {
    return trimmed(lt_name.substr(0, lt_name.find('\0')));
}

InitReply decodeInit(ByteView data) {
    InitReply reply = decodeInit(data, Trust::Whole);
    return reply.whole ? reply : decodeInit(data, Trust::Suspicious);
}

std::optional<std::vector<lottery>> decodeGames(ByteView data) {
    Reader in(data);
    if (in.i16() != 0)
        return std::nullopt;
    auto games = in.list(in.i16(), readGame);
    if (std::ranges::any_of(games, [](const lottery& game) { return game.drawTimes.size() > maxDrawTimes; }))
        return std::nullopt;
    return in.finishWhole(std::move(games));
}

std::optional<std::vector<olet_lmt>> decodeLimits(ByteView data) {
    Reader in(data);
    if (in.i16() != 0)
        return std::nullopt;
    return in.finish(in.list(in.i16(), readLevel));
}

std::optional<PayoutScheme> decodeScheme(ByteView data) {
    Reader in(data);
    in.skip(6);
    const int ndetail = in.i16();
    const double mrp = in.amount();
    auto scheme = in.finish(PayoutScheme{static_cast<float>(mrp), in.list(ndetail, readPrize)});
    // Every stake is priced with it, and some games count in whole prices.
    const bool priced = std::isfinite(mrp) && mrp >= 0 && mrp <= std::numeric_limits<int>::max();
    return priced ? scheme : std::nullopt;
}

std::optional<std::map<int, int>> decodeStakes(ByteView data) {
    Reader in(data);
    std::map<int, int> stakes;
    const auto rows = in.list(in.i16(), [](Reader& row) {
        std::string index = row.text(4);
        return std::pair(std::move(index), row.text(7));
    });
    for (const auto& [indexText, amountText] : rows) {
        const auto index = parseInt(withoutBlanks(indexText));
        const auto amount = parseInt(withoutBlanks(amountText));
        if (index && amount)
            stakes[*index] = *amount;
    }
    return in.finish(std::move(stakes));
}

std::optional<std::vector<Draw>> decodeResults(ByteView data) {
    Reader in(data);
    const int count = in.i16();
    in.skip(9);
    const auto rows = in.list(count, [](Reader& row) {
        std::string draw_time = row.text(6);
        return std::pair(std::move(draw_time), ser_drresult_dtls::read(row));
    });
    std::vector<Draw> draws;
    for (const auto& [draw_time, detail] : rows) {
        const auto known = std::ranges::find(draws.rbegin(), draws.rend(), draw_time, &Draw::draw_time);
        Draw& draw = known != draws.rend() ? *known : draws.emplace_back(Draw{draw_time});
        draw.details.push_back(detail);
    }
    return in.finish(std::move(draws));
}

std::optional<double> decodeTicketWinnings(ByteView data) {
    Reader in(data);
    double sum = 0;
    for (const double amount : in.list(in.i16(), [](Reader& row) {
             row.skip(4);
             return row.amount();
         }))
        sum += amount;
    return showable(sum) ? in.finish(sum) : std::nullopt;
}

std::optional<std::vector<std::string>> decodeSeries(ByteView data) {
    Reader in(data);
    in.skip(26);
    const auto nclevel = in.list(4, [](Reader& group) { return trimmed(group.text(4).substr(0, 3)); });
    std::vector<std::string> series;
    for (const std::string& level : nclevel) {
        const std::string characters = trimmed(in.text(36));
        in.skip(1);
        if (!level.empty())
            series.push_back(characters);
    }
    return in.finish(std::move(series));
}

std::vector<std::string> BuildPossibleCombination(std::span<const std::string> series) {
    if (series.empty())
        return {};
    std::vector<std::string> combinations{""};
    for (const std::string& characters : series) {
        std::vector<std::string> longer;
        for (const std::string& start : combinations)
            for (const char character : characters)
                longer.push_back(start + character);
        combinations = std::move(longer);
    }
    return combinations;
}

} // namespace vesk::wire
