#pragma once

#include "engine/sequence.h"

#include <QObject>
#include <QVariant>

namespace vesk {

/// Stands before the board until a level has been chosen and told to the game server.
class LevelSelector : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)

public:
    struct Settings {
        /// A bet kind whose limits are shown, and its column in the limit table.
        struct Kind {
            QString name;
            int column = 0;
        };
        std::vector<Kind> kinds{{"Stake", 0}};

        enum class Choice {
            /// The player chooses whenever there are several levels.
            Always,
            /// The same, unless the result server remembers a level.
            UnlessKnown,
            /// No choice: the remembered level, or the first.
            Never,
            /// The game has no levels, and the servers are told and asked nothing.
            NoLevels,
        };
        Choice choice = Choice::Always;
        bool asksStatusOfTimedGames = true;
        /// A closed table is announced in timed games, instead of in the others.
        bool tellsClosedWhenTimed = false;
        /// The board opens even when the game server cannot be told the level. It then asks nothing
        /// more, and the level's limits do not apply.
        bool opensUntold = false;
        /// Said when the game server cannot be told the level; the level panel then stays, and the level
        /// is sent again until it goes. Nothing is said when it is empty.
        std::string notSent;
    };

    explicit LevelSelector(Settings settings) : settings_(std::move(settings)) {}

    /// Takes a level at once where there is nothing to choose.
    void open();
    Q_INVOKABLE void PlayLevel(int level);

    /// The game server has been told the level that was chosen.
    bool told() const { return told_; }

    QStringList kinds() const;
    /// For each level, a list of {min, max} in the order of kinds().
    QVariantList levels() const;

signals:
    void chosen();

private:
    /// Tries the chosen level once a second until the game server's link takes it.
    engine::Steps tellAgain();
    /// The level has gone to the game server.
    void afterTelling();
    engine::Steps askStatus();
    /// Asks for the table's status, and then the board appears with the first frame that the game
    /// server's link has answered in.
    engine::Steps showWhenLinked();

    Settings settings_;
    bool told_ = false;
    bool askingStatus_ = false;
    engine::Sequence waiting_;
};

} // namespace vesk
