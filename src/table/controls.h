#pragma once

#include <QObject>
#include <QStringList>

namespace vesk {

/// The bar's controls that a game can give words to when they cannot act.
enum class Control { Play, Clear, Undo, LastBet, DoubleUp, Remove };

/// Which of a game's controls take a press just now. It is worked out afresh from the game's state in
/// every frame, so no path through a round can leave a button locked.
struct Controls {
    Q_GADGET
    Q_PROPERTY(bool betting MEMBER betting)
    Q_PROPERTY(bool play MEMBER play)
    Q_PROPERTY(bool playShown MEMBER playShown)
    Q_PROPERTY(bool clear MEMBER clear)
    Q_PROPERTY(bool undo MEMBER undo)
    Q_PROPERTY(bool remove MEMBER remove)
    Q_PROPERTY(bool lastBet MEMBER lastBet)
    Q_PROPERTY(bool lastBetShown MEMBER lastBetShown)
    Q_PROPERTY(bool doubleUp MEMBER doubleUp)
    Q_PROPERTY(bool doubleUpShown MEMBER doubleUpShown)
    Q_PROPERTY(bool autoPlay MEMBER autoPlay)
    Q_PROPERTY(bool history MEMBER history)
    Q_PROPERTY(bool info MEMBER info)
    Q_PROPERTY(bool exit MEMBER exit)
    Q_PROPERTY(QStringList answering MEMBER answering)
    Q_PROPERTY(QStringList hidden MEMBER hidden)

public:
    /// The player may change the stakes.
    bool betting = false;
    bool play = false;
    bool playShown = false;
    bool clear = false;
    bool undo = false;
    bool remove = false;
    bool lastBet = false;
    bool lastBetShown = true;
    bool doubleUp = false;
    bool doubleUpShown = false;
    bool autoPlay = false;
    bool history = false;
    bool info = false;
    bool exit = false;
    /// The names of the controls above that cannot act but still take a press, to say why. They look
    /// dimmed.
    QStringList answering;
    /// The names of the bar's controls that stand out of sight just now; "chips" for the chip row.
    QStringList hidden;

    bool operator==(const Controls&) const = default;
};

} // namespace vesk
