#pragma once

#include "games/cards/card_deal.h"
#include "games/cards/card_rounds.h"
#include "table/chip_table.h"

namespace vesk {

/// What the Andar Bahar and Baccarat tables have in common.
class CardTable : public ChipTable {
    Q_OBJECT
    Q_PROPERTY(QObject* deal READ dealObject CONSTANT)
    /// The winner's letter, from the end of the deal until the table is cleared.
    Q_PROPERTY(QString winner MEMBER winner_ NOTIFY winnerChanged)

public:
    /// With what a press on a spot is refused in the last seconds before a timed draw.
    CardTable(Setup setup, Settings::LastSeconds lastSeconds);

    void press(int spot) override;

signals:
    void winnerChanged();

protected:
    Controls controls() const override;
    void clearBoard() override;

    /// Names the winner, marks the winning stakes and returns the win.
    double ShowWinner(char winner, const std::vector<int>& winning);

    CardDeal deal_;

private:
    QObject* dealObject() { return &deal_; }

    QString winner_;
};

} // namespace vesk
