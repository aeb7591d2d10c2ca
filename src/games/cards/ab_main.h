#pragma once

#include "games/cards/card_table.h"

namespace vesk {

/// Andar Bahar. Brand layout 2 has a form of its own: a dealer's voice, cards that fly face up, a win
/// that is counted out and a shorter history.
class ABMainScript : public CardTable {
    Q_OBJECT
    Q_PROPERTY(bool voiced MEMBER voiced_ CONSTANT)
    /// "1 : 0.9" for each kind of bet, and last for a side that wins on its first card.
    Q_PROPERTY(QStringList odds READ odds CONSTANT)
    /// The win while it is counted out; otherwise empty.
    Q_PROPERTY(QString winCount MEMBER winCount_ NOTIFY winCountChanged)

public:
    ABMainScript();

    void press(int spot) override;
    void RemoveBet() override;
    void Undone() override;

    ResultEntry readResult(const wire::Draw& draw) const override;

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    bool standsOut(const Globals::history_struct& row) const override;

signals:
    void winCountChanged();
    /// The chips have been swept and the next round is about to open.
    void swept();

protected:
    Controls controls() const override;
    void clearBoard() override;
    bool answers(Control control) const override;
    void answer(Control control) override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;

private:
    QStringList odds() const;
    engine::Steps dealCard();
    engine::Steps WinCount(double win);
    void setWinCount(const std::string& text);

    bool voiced_;
    QString winCount_;
    /// Remove mode has taken the last stake off: the last bet stands on its button but takes no press
    /// until the table is cleared, the undo steps run out or the player works the remove toggle.
    bool lastBetHeld_ = false;
};

} // namespace vesk
