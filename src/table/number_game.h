#pragma once

#include "state/pays.h"
#include "table/board_game.h"
#include "table/number_rules.h"
#include "table/wheel_spin.h"

namespace vesk {

/// What triple chance, single target and double chance share: boards of numbers with one way of
/// staking, digit wheels, and their tickets and history.
class NumberGame : public BoardGame {
    Q_OBJECT
    Q_PROPERTY(QObject* wheel READ wheelObject CONSTANT)
    Q_PROPERTY(bool jackpot READ jackpot CONSTANT)
    Q_PROPERTY(QVariantList boards READ boards NOTIFY roundChanged)
    Q_PROPERTY(QList<int> boardTotals READ boardTotals NOTIFY stakesChanged)

public:
    struct Setup {
        Settings screen;
        NumberRules rules;
        ChipRack::Settings chips;
        std::vector<RingMotion> rings;
        WheelSounds wheelSounds;
        /// Refuse a press, and a last bet or double-up, that the balance does not cover.
        std::string lowForPress = "Low Points";
        std::string lowForRepeat = "Low Points";
        /// What Play makes of stakes outside their limits.
        enum class LimitCheck {
            None,
            /// Names the first and sends nothing.
            UpToTheFirst,
            /// Names each in turn, so that the last stays to be read, and sends nothing.
            Every
        };
        LimitCheck limitsAtPlay = LimitCheck::None;
        /// What a last bet and a double-up sound like as they lay their stakes.
        std::string repeatSound = "chip";
        /// A line is heard before the count of occupied spots is tested, so that a line refused there
        /// clicks as well.
        bool lineHeardBeforeTheCount = false;
        /// After the show, the wheels turn to the latest draw of the list, which another draw may have
        /// joined meanwhile; otherwise they keep the one shown until a later draw comes.
        bool wheelsFollowTheListAfterTheShow = true;
    };

    explicit NumberGame(Setup setup);

    void press(int spot) override;
    /// Empties one board, as a step that undo takes back.
    Q_INVOKABLE void clearOneBoard(int board);

    void writeBets(wire::BetWriter& bets) const override;
    std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const override;
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;

    bool jackpot() const { return rules().jackpot; }
    /// For each board {name, first, limits, pay}.
    QVariantList boards() const;
    QList<int> boardTotals() const;

protected:
    using Result = NumberRules::Result;

    /// The rest of the show, once the wheels stand and the strip has the result.
    virtual engine::Steps settle(Result result) = 0;
    /// A press in remove mode.
    virtual void takeOff(int spot);

    /// The board takes stakes, which it does also in the last part of some shows.
    bool takesStakes() const;
    /// False, with a message, while the player may not bet.
    bool admitsPress() const;
    /// The chip, or, with a message, the minimum where the chip would leave `stake` below it.
    int CheckBetLimit(int board, int stake) const;
    /// What a press would add to the spot; nothing, with a message, when it is refused.
    std::optional<Stake> placementOn(int spot, double alreadySpent = 0) const;
    /// Stakes ten spots at once. Where a spot holds a stake, it and the chip must stay `margin` below the
    /// maximum; a free spot takes the stake whatever it is.
    void placeOnLine(const std::vector<int>& spots, int margin, const std::string& lowBalance);
    /// False, with a message, when the board cannot take that many more stakes.
    bool hasRoomFor(int newSpots) const;
    void place(const Stakes& changes, const std::string& sound = "chip");

    const NumberRules& rules() const { return setup_.rules; }
    std::vector<int> spotsOf(int board) const;
    Globals::Limit limitOf(int board) const;
    float payOf(int board) const;

    bool stakesAreValid() override;
    void saleNotSent() override;
    std::string layingSound() const override { return setup_.repeatSound; }
    bool answers(Control control) const override;
    void answer(Control control) override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;
    void refreshResults() override;

private:
    QObject* wheelObject() { return &wheel_; }

    Setup setup_;
    /// By the boards' rows.
    std::vector<float> pays_;
    WheelSpin wheel_;
    /// How many draws the list held as the wheels stopped, where they keep the draw shown.
    std::size_t drawsAtTheStop_ = 0;
};

} // namespace vesk
