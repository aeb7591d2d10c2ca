#pragma once

#include "state/round.h"
#include "wire/queries.h"
#include "wire/sale.h"

namespace vesk::keno {

inline constexpr int boardSize = 80;
inline constexpr int mostPicks = 10;
inline constexpr int ballsDrawn = 20;
/// The most tickets that one sale may hold.
inline constexpr int KenoBetUpperLimit = 100;

/// What a stake of 10 wins, by how many numbers were picked and how many of them were drawn.
class PayGrid {
public:
    explicit PayGrid(const wire::PayoutScheme& scheme);

    /// The pay as the player is shown it: whole, with halves going to the even side.
    int shown(int matches, int picks) const;
    /// The fewest matches whose shown pay is not 0; 11 when there are none.
    int fewestPaying(int picks) const;
    /// Nothing for a row that has too few matches.
    std::optional<float> win(float stake, std::span<const int> picks, std::span<const int> drawn) const;

private:
    std::array<std::array<float, mostPicks>, mostPicks> KenoPay_{};
};

/// `indexes` count the board's numbers from 0.
void writeRow(wire::BetWriter& bets, std::span<const int> indexes, int quantity);
std::optional<Globals::SoldBet> readRow(const wire::sale_result_detail& line);

/// The balls in the server's order, without any that the board does not have.
std::vector<int> ballsOf(const wire::Draw& draw);
/// "3-17-42".
std::string joined(std::span<const int> numbers);

} // namespace vesk::keno
