#pragma once

#include "games/roulette/bet_kinds.h"
#include "games/roulette/felt.h"
#include "games/roulette/felt_layout.h"
#include "games/roulette/wheel.h"
#include "state/pays.h"
#include "table/board_game.h"

namespace vesk::roulette {

/// A roulette with one wheel: its spots, their sale, its results and its history.
class RouletteGame : public BoardGame {
    Q_OBJECT
    Q_PROPERTY(int pockets READ pockets CONSTANT)
    Q_PROPERTY(int level READ level NOTIFY roundChanged)
    Q_PROPERTY(int trophy MEMBER trophy_ NOTIFY trophyChanged)

public:
    Q_INVOKABLE QString payoutsRatio(int tupple, const QString& colon) const {
        return payRatio(tupple, colon, pockets_);
    }

    void writeBets(wire::BetWriter& bets) const override;
    std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const override {
        return soldBetOf(line);
    }
    wire::TicketLines ticketLines(std::span<const SoldBet> bets) const override { return printedLines(bets); }
    bool keepsDayStakes() const override { return true; }
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;

    int pockets() const { return pockets_; }
    int level() const { return Globals::pays.currentGameLevel; }

signals:
    void trophyChanged();

protected:
    /// `groups` racetrack spots follow those of the felt. They are neither paid for nor sold.
    RouletteGame(Settings settings, int pockets, int groups, const ChipRack::Settings& chips);

    const FeltSpot& feltSpot(int spot) const { return feltOf(pockets_).at(spot); }
    bool isGroup(int spot) const { return roulette::isGroup(spot, pockets_); }
    /// A racetrack group has the limits of a straight bet.
    int tuppleAt(int spot) const { return isGroup(spot) ? 1 : feltSpot(spot).tupple(); }
    Globals::Limit limitAt(int spot) const { return Globals::limitOf(limitColumnOf(tuppleAt(spot))); }

    /// What the sale carries, in its order.
    virtual Stakes feltStakes() const;
    std::vector<int> stakedSpotsOn(int number) const;
    /// Nothing when the draw names no pocket of this wheel.
    std::optional<int> numberOf(const wire::Draw& draw) const;
    /// -1 takes it off the felt.
    void setTrophy(int number);
    static engine::Steps reloadStakesOfTheDay();

    double stakeTotal() const override { return static_cast<double>(sumOf(feltStakes())); }
    QVariant stripEntry(const wire::Draw& draw) const override;

private:
    int pockets_;
    int trophy_ = -1;
};

} // namespace vesk::roulette
