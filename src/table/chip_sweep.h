#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk {

/// The end of a round on the felt: winning spots are marked and blink, then the chips fly off, the won
/// ones to the balance and the lost ones away. `SweptChips` draws it.
class ChipSweep : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> winners MEMBER winners_ NOTIFY winnersChanged)
    Q_PROPERTY(bool lit MEMBER lit_ NOTIFY litChanged)
    /// How much of a won stake's mark shows, from 1 down to 0.
    Q_PROPERTY(double fade MEMBER fade_ NOTIFY fadeChanged)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY progressChanged)
    Q_PROPERTY(double lostProgress MEMBER lostProgress_ NOTIFY progressChanged)

public:
    /// Lights the spots, whether or not they hold stakes.
    void mark(const std::vector<int>& spots);
    /// Darkens and lights them in turns, and leaves them lit.
    engine::Steps blink(double seconds, double turn = 0.3);
    /// Fades the won stakes' marks out and back in turns of that length, and leaves them whole.
    engine::Steps fadeWon(double seconds, double turn);
    engine::Steps fly(double seconds);
    /// For a game that sweeps the two kinds in turn.
    engine::Steps flyLost(double seconds);
    engine::Steps flyWon(double seconds);
    void reset();

signals:
    void winnersChanged();
    void litChanged();
    void fadeChanged();
    void progressChanged();

private:
    void light(bool lit);
    void setFade(double fade);
    void moveTo(double won, double lost);

    QList<int> winners_;
    bool lit_ = true;
    double fade_ = 1;
    double progress_ = 0;
    double lostProgress_ = 0;
};

} // namespace vesk
