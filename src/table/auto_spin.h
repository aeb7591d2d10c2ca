#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk {

/// Plays the stakes on the board for a number of rounds, until those are used up, the balance falls
/// short, a sale is refused or the player stops it.
class AutoSpinControler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool flag READ flag NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(int spin READ spin NOTIFY changed)
    /// The count that the window shows while auto play runs: the rounds left as they stood when the round
    /// in progress began, that round among them.
    Q_PROPERTY(int shown READ shown NOTIFY changed)
    /// The window stands: opened by the player, or running and not closed by a stop.
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY changed)

public:
    /// What auto play does to its game.
    struct Game {
        std::function<void()> play;
        std::function<void()> lastBet;
        std::function<void()> clear;
    };

    struct Settings {
        /// Pauses before the first round is played, and between the last bet laid again and the next round.
        double leadIn = 0;
        double between = 0;
        std::string noBet = "Please Place a Bet";
        std::string badCount = "Please Enter the valid Auto Play Count";
        std::string lowBalanceAtStart = "Low Balance";
        std::string lowBalance = "Low Balance";
        /// Start does nothing while no count has been typed.
        bool ignoresEmptyCount = false;
        /// A count below 1 closes the window and clears the board, as the end of a run does.
        bool badCountEnds = false;
        /// Each round is sold by auto play itself, as on demand, though the game has timed draws.
        bool playsItself = false;
        /// A stop closes the window at once, though the round in progress is played to its end.
        bool closesAtStop = false;
    };

    AutoSpinControler(Settings settings, Game game)
        : settings_(std::move(settings)), game_(std::move(game)) {}

    /// Its window is open.
    bool flag() const { return flag_; }
    /// From the start until the last round, or a stopped one, is over.
    bool running() const { return running_; }
    /// Rounds left; 0 once stopped.
    int spin() const { return spin_; }
    int shown() const { return shown_; }
    bool windowShown() const { return flag_ || (running_ && !(settings_.closesAtStop && spin_ == 0)); }

    Q_INVOKABLE void OnClickAuto();
    void OnClickAutoClose();
    Q_INVOKABLE void OnClickAutostart(const QString& count);
    /// A round whose stakes have been sent is played to its end.
    Q_INVOKABLE void OnClickAutoStop();
    /// Ends at once and leaves the board as it is.
    void reset();

    /// The game's signal that a round has been cleared away.
    void roundOver() { loop_ = false; }

signals:
    void changed();
    void started();
    /// With the rounds that were not played.
    void finished(int left);

private:
    engine::Steps rounds();
    bool balanceCovers();
    void finish();

    Settings settings_;
    Game game_;
    bool flag_ = false;
    bool running_ = false;
    bool loop_ = false;
    int spin_ = 0;
    int shown_ = 0;
    int left_ = 0;
    double bet_ = 0;
    engine::Sequence rounds_;
};

} // namespace vesk
