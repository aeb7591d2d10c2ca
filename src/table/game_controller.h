#pragma once

#include "table/bet_controller.h"
#include "table/board_game.h"

namespace vesk {

/// The games in which every cell checks its own stake: the multi-wheel roulettes, fun target, the Joker
/// wheel and fun Andar Bahar. Last bet, double-up, odd and even go cell by cell, so one cell's refusal
/// does not stop the others. Their views derive from ControllerFrame.
class JACKPOT_GAMECONTROLLER : public BoardGame {
    Q_OBJECT

public:
    struct Setup {
        int spots = 0;
        ChipRack::Settings chips;
        /// The history's titles.
        QString TimerGameName;
        QString SpinGameName;
        int stripLength = 10;
        /// The ticket's number stays until betting closes again.
        bool keepsTicketText = false;
        /// The chip is heard at every press of a cell, the secondary one too; otherwise only at a primary
        /// press that the cell takes.
        bool soundsEveryPress = false;
        /// Double-up also tries the last bet's empty cells, which answer with their lower limit.
        bool doublesEmptyCells = false;
        /// Double-up is offered only when every cell took its last bet.
        bool doublesWholeBetOnly = false;
        /// The countdown's close shuts the history alone; an information page stays open.
        bool pagesStayThroughTheClose = false;
    };

    explicit JACKPOT_GAMECONTROLLER(Setup setup);

    /// Adds the chip; in remove mode takes the whole stake.
    void press(int spot) override;
    /// Takes the chip off.
    void secondaryPress(int spot) override;
    void Undone() override;
    Q_INVOKABLE void Odd() { stakeParity(1); }
    Q_INVOKABLE void Even() { stakeParity(0); }

    /// "Min :- 10        Max :- 500" of a cell.
    Q_INVOKABLE QString limitText(int spot) const;

protected:
    /// The cell's column in the limit table.
    virtual int limitColumn(int /*spot*/) const { return 0; }
    /// Decides whether Odd or Even stakes the cell; with nothing, neither does.
    virtual std::optional<int> SelfIndex(int spot) const { return spot; }
    /// How many times each stake is sold. Call boardChanged() when it changes.
    virtual int Rcount() const { return 1; }
    /// What a press tries to add.
    virtual int amountOfPress(int /*spot*/) const { return chips_.selected(); }
    /// Why the cell does not take that much more, where the changes before it take `spent` points.
    virtual Refusal insertBet(Stake change, double spent) const;
    BET_CONTROLLER cell(int spot) const { return limitsOfColumn(limitColumn(spot)); }
    /// What the level gave the column when the board opened, or else a cell's own limits.
    BET_CONTROLLER limitsOfColumn(int column) const;

    /// Gives each cell the limits of its column, where the level has them for this player.
    void begin() override;

    /// The end of a show: the win pop-up until it has closed, or a pause after a round without a win.
    engine::Steps WinningPopup();

    Controls controls() const override;
    double stakeTotal() const override { return BoardGame::stakeTotal() * Rcount(); }
    void repeatBet() override;
    /// Play keeps what lies on the board as the last bet, also when nothing does.
    void sitOut() override;
    /// Play clicks, also where the countdown or auto play presses it.
    void rememberBet() override;

private:
    /// The changes that their cells take; each of the others shows its refusal.
    Stakes StoreBet(Stakes changes) const;
    void stakeParity(int remainder);

    Refusal lastBetRefusal() const override { return std::nullopt; }
    Refusal doubleUpRefusal() const override { return std::nullopt; }
    Stakes repetition() const override { return StoreBet(book().lastBet()); }
    Stakes doubling() const override;
    /// The cells take what the controller's steps lay on them in silence; the step's button clicks.
    std::string layingSound() const override { return {}; }
    bool removingLasts() const override { return true; }

    Setup setup_;
    std::map<int, BET_CONTROLLER> limitList_;
};

} // namespace vesk
