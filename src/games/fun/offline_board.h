#pragma once

#include "table/chip_rack.h"
#include "table/stake_book.h"

namespace vesk {

/// A bet board that needs no server. Play only keeps the stakes as the last bet, the balance never
/// changes, and refusals go to the debug log.
class Jackpot_GameManger : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* chips READ chipsObject CONSTANT)
    Q_PROPERTY(int balance READ balance CONSTANT)
    Q_PROPERTY(int lowerLimit READ lowerLimit CONSTANT)
    Q_PROPERTY(int upperLimit READ upperLimit CONSTANT)
    Q_PROPERTY(QList<int> stakes READ stakes NOTIFY changed)
    Q_PROPERTY(QString totalBet READ TotalBetText NOTIFY changed)
    Q_PROPERTY(bool lastBetEnabled MEMBER lastBetEnabled_ NOTIFY changed)
    Q_PROPERTY(bool doubleUpEnabled MEMBER doubleUpEnabled_ NOTIFY changed)

public:
    Q_INVOKABLE void AddBet(int cell);
    Q_INVOKABLE void MinusBet(int cell);
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void LastBet();
    Q_INVOKABLE void DoubleUp();

    static int balance() { return 500; }
    static int lowerLimit() { return 5; }
    static int upperLimit() { return 100; }
    QList<int> stakes() const { return {book_.amounts().begin(), book_.amounts().end()}; }
    QString TotalBetText() const;

signals:
    void changed();
    void exited();

private:
    QObject* chipsObject() { return &chips_; }
    void apply(const Stakes& changes);

    ChipRack chips_{{.values = {1, 5, 10, 50, 100, 500, 1000}, .selected = 5}};
    StakeBook book_{10};
    bool lastBetEnabled_ = false;
    bool doubleUpEnabled_ = false;
};

} // namespace vesk
