#pragma once

#include "state/pays.h"
#include "table/board_game.h"

namespace vesk {

/// A board whose spots each have a bet code and belong to a kind with limits of its own. The first chip
/// on a spot is lifted to the minimum, and no stake is left between nothing and that minimum.
class ChipTable : public BoardGame {
    Q_OBJECT
    /// {min, max} at the player's level, by limit column.
    Q_PROPERTY(QVariantList limits MEMBER limits_ NOTIFY limitsChanged)
    Q_PROPERTY(QStringList spotNames READ spotNames CONSTANT)

public:
    struct Spot {
        /// As messages call it.
        std::string name;
        /// Its kind's column in the limit table.
        int column = 0;
        /// The four characters that a sale sends.
        std::string code;
    };

    /// An empty text is not shown.
    struct Texts {
        std::string closed;
        std::string noChip;
        std::string lowBalance;
        /// Stands before the maximum.
        std::string upperLimit;
        std::string nothingToDelete;
    };

    struct Setup {
        Settings screen;
        /// In the order of the sale.
        std::vector<Spot> spots;
        ChipRack::Settings chips;
        Texts texts;
        /// A press by an operator's terminal stakes nothing.
        bool onlyPlayersStake = false;
        /// In remove mode a secondary press still takes off a stake that one chip less would leave too low.
        bool secondaryEmptiesWhileRemoving = false;
        /// A secondary press that empties the board leaves double-up in the last bet's place.
        bool secondaryEmptyingKeepsDoubleUp = false;
        /// Double-up keeps the last bet's place through the sale, until the board is cleared.
        bool doubleUpStaysThroughTheSale = false;
        /// The last bet clears the table even when it is then refused.
        bool clearsBeforeLastBet = false;
        /// A spot that loses the selection with a stake under its minimum says so.
        bool warnsBelowMinimum = false;
        /// A press in remove mode asks for a chip in hand and clicks, as a press that stakes does.
        bool clicksBeforeRemoving = false;
        /// What a press on a spot sounds like; empty for a board whose spots are silent.
        std::string pressSound = "chip";
    };

    explicit ChipTable(Setup setup);

    void press(int spot) override;
    void secondaryPress(int spot) override;
    void writeBets(wire::BetWriter& bets) const override;
    void Undone() override;
    QStringList spotNames() const;

signals:
    void limitsChanged();

protected:
    /// Takes the default chip in hand and the chips that are too large off the rack.
    void begin() override;
    void repeatBet() override;
    bool stakesAreValid() override;
    std::optional<int> warnedMinimum(int spot) const override;
    bool doubleUpStaysThroughTheSale() const override { return doubleUpStaysThroughTheSale_; }
    virtual std::string upperLimitText(int spot) const;

    const Spot& spotAt(int spot) const { return spots_.at(spot); }
    Globals::Limit limitAt(int spot) const { return Globals::limitOf(spotAt(spot).column); }
    /// The server sells only so many of the spots; the others take no stake.
    virtual bool offered(int spot) const;
    /// The stakes may be changed. If not, the player has been told.
    bool admitsPress() const;
    /// What a press adds: the chip in hand or, with a message, the spot's minimum.
    int CheckBetLimit(int spot) const;

    /// The first spot that these additions to the board would take over its maximum.
    std::optional<int> firstOverLimit(const Stakes& added) const;
    /// Lights those of the winning spots whose stakes were sold, and says whether there are any.
    bool markStakes(std::vector<int> winning);
    /// Carries the lost stakes away, then those on the `winning` spots to the balance.
    engine::Steps sweepInTurn(std::vector<int> winning);

private:
    std::vector<Spot> spots_;
    Texts texts_;
    bool onlyPlayersStake_;
    bool secondaryEmptiesWhileRemoving_;
    Emptying secondaryEmptying_;
    bool doubleUpStaysThroughTheSale_;
    bool clearsBeforeLastBet_;
    bool warnsBelowMinimum_;
    bool clicksBeforeRemoving_;
    std::string pressSound_;
    QVariantList limits_;
};

} // namespace vesk
