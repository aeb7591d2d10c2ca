#pragma once

#include "engine/sequence.h"

#include <QColor>
#include <QObject>

namespace vesk {

/// Counts down to Globals::clock.timeLastDraw, with a warning, the close of betting and their sounds.
class Countdown : public QObject {
    Q_OBJECT
    Q_PROPERTY(int counter READ counter NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    /// How full the ring beside the time stands, from 1 down to 0.
    Q_PROPERTY(double share READ share NOTIFY changed)
    Q_PROPERTY(bool clockShowsPhase READ clockShowsPhase CONSTANT)

public:
    struct Settings {
        enum class Format { Seconds, Clock };
        Format format = Format::Seconds;
        int warnAt = 15;
        int closeAt = 5;
        /// How often the two sounds tick, a second apart.
        int warningTicks = 10;
        int closingTicks = 5;
        /// The warning ticks from a second after the warning until the draw, also over the closing sound.
        bool warnsUntilDraw = false;
        std::string warningSound = "warning";
        std::string closingSound = "last-seconds";
        std::string closingCall = "no-more-bets";
        /// Started together as one-shots, so that they sound as one louder call.
        int closingCalls = 1;
        /// Once started, the ticks sound their full count, past the close, the draw and a stop.
        bool ticksRunWhole = false;
        QColor calm = Qt::green;
        QColor warning{255, 235, 4};
        QColor closing = Qt::red;
        /// Where the colour changes earlier than the warning sounds.
        int yellowAt = 0;
        /// The colour runs evenly from red, with nothing left, to the calm colour at a minute.
        bool fades = false;
        /// Only a clock beside the time takes the colour; the numerals stay white.
        bool clockShowsPhase = false;
        /// The colour while the draw is shown and the countdown stands; none keeps the close's red.
        QColor whileShown;
    };

    explicit Countdown(Settings settings) : settings_(std::move(settings)) {}

    void start();
    void stop();
    /// The ring empties over that many seconds before the draw, the last minute unless told.
    void emptiesOver(int seconds) { ringSeconds_ = seconds; }

    /// Whole seconds left, hours included.
    int counter() const { return counter_; }
    QString text() const;
    QColor color() const;
    double share() const;
    bool clockShowsPhase() const { return settings_.clockShowsPhase; }

signals:
    /// Once for each second.
    void changed();
    void warned();
    /// Once for each draw, also when the last seconds were slept through.
    void closed();

private:
    engine::Steps run();
    bool above(int seconds);

    Settings settings_;
    int counter_ = 0;
    bool running_ = false;
    /// The seconds over which the ring empties.
    int ringSeconds_ = 60;
    engine::Sequence run_;
    engine::Sequence warnings_;
    engine::Sequence closing_;
};

} // namespace vesk
