#pragma once

#include "games/cards/card_table.h"

namespace vesk {

class BaccaratMainScript : public CardTable {
    Q_OBJECT
    /// "1 : 8" for each kind of bet, and last for the banker winning on six.
    Q_PROPERTY(QStringList odds READ odds CONSTANT)
    /// Whether the board shows the pays of the player, the banker and the banker on six.
    Q_PROPERTY(bool mainPaysShown READ mainPaysShown CONSTANT)

public:
    BaccaratMainScript();

    /// What the player's hand (0) or the banker's (1) counts among cards in the order of the deal.
    Q_INVOKABLE int handTotal(int hand, const QList<int>& cards) const;

    void DoubleBet() override;
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    bool standsOut(const Globals::history_struct& row) const override;

protected:
    Controls controls() const override;
    bool answers(Control control) const override;
    void answer(Control control) override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    void sell() override;
    void clearBoard() override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;
    void refreshResults() override;

private:
    QStringList odds() const;
    static bool mainPaysShown();
    Refusal limitRefusal(Stakes added) const;
    void resetTable();

    /// In frame time, when the table was last made ready for a deal: by Play, a clear or a double-up. The
    /// first card's flight is timed from here, so that in a timed draw it has landed by the time the deal
    /// begins.
    double tableResetAt_ = 0;
};

} // namespace vesk
