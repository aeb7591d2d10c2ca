#pragma once

#include "table/chip_rack.h"
#include "table/chip_sweep.h"
#include "table/game_screen.h"
#include "table/stake_book.h"

namespace vesk {

/// A game in which chips are put on numbered spots, with undo, remove mode, last bet and double-up.
/// What a press does, and which checks it must pass in which order, is the game's own.
class BoardGame : public GameScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* chips READ chipsObject CONSTANT)
    Q_PROPERTY(QObject* sweep READ sweepObject CONSTANT)
    Q_PROPERTY(QList<int> stakes MEMBER stakes_ NOTIFY stakesChanged)
    Q_PROPERTY(bool removing READ removing NOTIFY removingChanged)

public:
    BoardGame(Settings settings, int spots, const ChipRack::Settings& chips);

    Q_INVOKABLE virtual void press(int spot) = 0;
    /// A right click or a long press.
    Q_INVOKABLE virtual void secondaryPress(int /*spot*/) {}

    Q_INVOKABLE virtual void ClearBets();
    Q_INVOKABLE virtual void Undone();
    Q_INVOKABLE void OnClickLastBet();
    Q_INVOKABLE virtual void DoubleBet();
    /// Switches remove mode, which also ends by itself when the board is empty or sold, unless the game
    /// keeps it (removingLasts()).
    Q_INVOKABLE virtual void RemoveBet();
    /// The spot pressed last holds the selection until a press lands anywhere else; -1 for none.
    Q_INVOKABLE void select(int spot);

    bool removing() const { return removing_; }
    const StakeBook& book() const { return book_; }

signals:
    void stakesChanged();
    void removingChanged();

protected:
    /// While betting is open, a control that cannot act and has words for it says them instead of going
    /// on; without words the press goes on, and the action makes its own checks.
    bool goesOn(bool acts, Control control);

    /// The message that refuses the action, if any.
    using Refusal = std::optional<std::string>;
    /// Asked while the present stakes still lie on the board.
    virtual Refusal lastBetRefusal() const = 0;
    virtual Refusal doubleUpRefusal() const = 0;

    /// What the last bet puts on the cleared board, and what double-up adds.
    virtual Stakes repetition() const { return book_.lastBet(); }
    virtual Stakes doubling() const { return book_.doublingOfLastBet(); }
    /// What the last bet and double-up sound like as they lay their stakes: once, or once for each spot
    /// that they lay where `soundsEachSpotLaid()`.
    virtual std::string layingSound() const { return "chip"; }
    virtual bool soundsEachSpotLaid() const { return false; }
    void soundLaying(const Stakes& laid) const;
    /// Offers the last bet again in place of double-up.
    void LastBetNotSet() { repeated_ = false; }
    /// Double-up keeps the last bet's place through the sale, until the board is cleared or the game
    /// offers the last bet again itself.
    virtual bool doubleUpStaysThroughTheSale() const { return false; }
    /// Remove mode stays on until the player switches it off: an empty board, a sale, the close of
    /// betting and auto play leave it as it is.
    virtual bool removingLasts() const { return false; }

    /// The chip in hand; or, with a message that ends in it, the minimum where the chip would leave `stake`
    /// below it.
    int chipOrMinimum(int stake, int minimum, const std::string& message = "Lower Limit is ") const;
    /// What a change that empties the board does to double-up.
    enum class Emptying { OffersLastBet, KeepsDoubleUp };
    /// Changes the stakes as one step for undo; the total and the balance follow.
    void commit(const Stakes& changes, Emptying emptying = Emptying::OffersLastBet);
    /// What the board costs. Called after every change.
    virtual double stakeTotal() const { return static_cast<double>(book_.total()); }
    void boardChanged(Emptying emptying = Emptying::OffersLastBet);
    /// Empties the board and lays these stakes on it as they stand, with no step to undo: what is at
    /// stake in a draw, as tickets sold earlier hold it.
    void layOut(const Stakes& stakes);
    void setRemoving(bool removing);
    /// Where a stake under this minimum says so when its spot loses the selection; none where it says
    /// nothing.
    virtual std::optional<int> warnedMinimum(int /*spot*/) const { return std::nullopt; }

    Globals::Counts stakeCounts() const override { return Globals::Counts::Points; }
    Controls controls() const override;
    void rememberBet() override;
    void repeatBet() override;
    void clearBoard() override;

    ChipRack chips_;
    ChipSweep sweep_;

private:
    QObject* chipsObject() { return &chips_; }
    QObject* sweepObject() { return &sweep_; }
    /// The selection has left the spot.
    void deselected(int spot) const;

    StakeBook book_;
    QList<int> stakes_;
    bool removing_ = false;
    int selected_ = -1;
    /// Double-up takes the last-bet button's place once that bet lies on the board again.
    bool repeated_ = false;
};

} // namespace vesk
