#pragma once

#include "games/roulette/bet_kinds.h"
#include "table/game_controller.h"

namespace vesk::roulette {

/// One single-zero felt whose stakes play on several wheels at once. Every stake is sold once for each
/// wheel that is switched on.
class RolletGameHolder : public JACKPOT_GAMECONTROLLER {
    Q_OBJECT
    Q_PROPERTY(QList<bool> wheelsOn MEMBER ERToggle NOTIFY wheelsChanged)
    Q_PROPERTY(QVariantList trophies MEMBER trophies_ NOTIFY trophiesChanged)

public:
    void press(int spot) override;
    void secondaryPress(int spot) override;
    Q_INVOKABLE void RolletTolgleSelection(int wheel);
    /// The space bar.
    Q_INVOKABLE void playFirstWheelOnly();

    Q_INVOKABLE QString payoutText(int tupple) const { return "Payout : " + payoutsRatio(tupple, ":"); }
    Q_INVOKABLE QString payoutsRatio(int tupple, const QString& colon) const {
        return payRatio(tupple, colon);
    }
    /// The entries of a history row's numbers, each with a `label` such as "E-05".
    Q_INVOKABLE QVariantList resultpopop(int row) const;

    void writeBets(wire::BetWriter& bets) const override;
    std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const override {
        return soldBetOf(line);
    }
    wire::TicketLines ticketLines(std::span<const SoldBet> bets) const override { return printedLines(bets); }
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    std::string resultCell(const Globals::history_struct& row) const override;

signals:
    void wheelsChanged();
    void trophiesChanged();

protected:
    RolletGameHolder(int wheels, int stripLength);

    /// Brings every wheel to its number. One whose number is -1 stays as it is.
    virtual engine::Steps PlayAnimtion(Numbers results) = 0;

    /// Last bet and double-up both stand on the bar, and only one of them takes a press; the rules may
    /// be read at any time.
    Controls controls() const override;
    int limitColumn(int spot) const override;
    std::optional<int> SelfIndex(int spot) const override;
    int Rcount() const override { return static_cast<int>(ERToggle.count(true)); }
    int amountOfPress(int spot) const override;
    Refusal insertBet(Stake change, double spent) const override;

    engine::Steps show(wire::Draw draw) override;
    /// The entries of the draw's numbers, wheel by wheel.
    QVariant stripEntry(const wire::Draw& draw) const override;

private:
    int wheels() const { return static_cast<int>(ERToggle.size()); }
    void RolletTableToggleOFf();
    void TrophyOn(const Numbers& results);

    QList<bool> ERToggle;
    /// Every wheel is switched on again once the board has been cleared.
    bool allWheelsNext_ = false;
    QVariantList trophies_;
};

} // namespace vesk::roulette
