#pragma once

#include "house/server.h"

#include <limits>

namespace vesk::house {

/// Answers queries about menus, games, limits, pays, results and winnings.
class ResultServer final : public Server {
public:
    /// The minimum and maximum stake of a level, the same for every bet kind.
    using Level = std::pair<int, int>;

    ResultServer(Books& books, int port) : Server(books, port, wire::Header::cheader) {}

    /// Ways to spoil the reply of menus at the login, by their names for a command line. The last two
    /// leave the reply whole: a name with a byte beyond ASCII, and an entry of a game that no terminal
    /// knows, with zero bytes for its letters.
    enum class MenusFault {
        none,
        nanBalance,
        infiniteMaxDebit,
        menuCountTooHigh,
        entryCountTooHigh,
        foreignName,
        blankLetters
    };
    /// The code of the entry that `blankLetters` adds.
    static constexpr const char* blankCode = "BLANK";
    static std::optional<MenusFault> menusFaultNamed(std::string_view name);

    std::vector<Level> levels{{1, 1000}, {10, 5000}, {50, 25'000}};
    MenusFault menusFault = MenusFault::none;
    /// The level that players are remembered at; without one they choose.
    std::optional<int> playerLevel;
    bool refusesLogin = false;
    /// A payout scheme goes out with no more rows than this.
    std::size_t schemeRows = std::numeric_limits<std::size_t>::max();
    /// A payout scheme that does not tell the price says 0, and the games are sold at theirs all the same.
    bool tellsPrice = true;

private:
    void greet(Peer& peer) override;
    void answer(Peer& peer, const wire::Frame& request) override;
    wire::Writer query(const std::string& player, wire::Reader in);
    wire::Writer menus(const std::string& player);
    wire::Writer games(wire::Reader& in);
    wire::Writer limits() const;
    wire::Writer stakes(const std::string& player, const Table& table) const;
};

} // namespace vesk::house
