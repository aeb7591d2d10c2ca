#pragma once

#include "games/roulette/flat/flat_spin.h"
#include "games/roulette/roulette_game.h"

namespace vesk::roulette {

/// The electronic roulette, with wheel, felt and racetrack in one view. Every cell checks its own stake,
/// and a tier only presses its cells one after the other.
class QERMainScript : public RouletteGame {
    Q_OBJECT
    Q_PROPERTY(QObject* wheel READ wheelObject CONSTANT)

public:
    QERMainScript();

    void press(int spot) override;
    void secondaryPress(int spot) override;
    /// Leaving delete mode brings the last-bet button back to an empty table.
    void RemoveBet() override;
    Q_INVOKABLE QString tooltipTxt(int spot) const;

    bool announcesSale() const override { return false; }
    void saleAccepted(const wire::SaleReply& reply) override;

protected:
    void begin() override;
    Controls controls() const override;
    /// Play with no stake says so.
    bool answers(Control control) const override;
    void answer(Control control) override;
    Stakes feltStakes() const override { return book().placedInOrder(); }
    bool removingLasts() const override { return true; }

    /// Play clicks once it has found stakes to send, as does the countdown's sale.
    void rememberBet() override;
    void repeatBet() override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    Stakes doubling() const override;
    /// Each cell that takes its last or doubled stake clicks as a button does.
    std::string layingSound() const override { return "button"; }
    bool soundsEachSpotLaid() const override { return true; }
    void clearBoard() override;
    engine::Steps show(wire::Draw draw) override;

private:
    QObject* wheelObject() { return &wheel_; }

    void AddBet(int spot);
    void MinusBet(int spot);
    /// Says so when the cell cannot hold that stake.
    bool holds(int spot, int stake) const;
    /// What the cells that can hold them add to the board.
    double costOf(const Stakes& changes, int times) const;

    FlatSpin wheel_;
    /// The last bet has been laid; its button stays out of sight until the table is cleared.
    bool lastBetHidden_ = false;
};

} // namespace vesk::roulette
