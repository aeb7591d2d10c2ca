#pragma once

#include "wire/calendar.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace vesk {

/// The draws of the day that one ticket may cover, from the awaited one on. What is chosen is
/// `Globals::round.listTimeSelected`, "HH:mm:ss" in time order, which the sale sends as one draw record
/// each; with nothing chosen a ticket is for the awaited draw alone.
class DrawChoice : public QObject {
    Q_OBJECT
    /// The coming draws, the next first: `time` "HH:mm:ss" and `chosen`.
    Q_PROPERTY(QVariantList draws READ draws NOTIFY changed)
    Q_PROPERTY(int chosen READ chosenCount NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)

public:
    struct Game {
        /// Whether the player may change the choice now.
        std::function<bool()> takesChanges;
        /// Whether the balance covers the board for that many further draws; says so if not.
        std::function<bool(int more)> covers;
        /// The number of draws has changed, and with it the stake total.
        std::function<void()> changed;
    };

    explicit DrawChoice(Game game) : game_(std::move(game)) {}

    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void toggle(const QString& time);
    /// Back to a ticket for the awaited draw alone.
    Q_INVOKABLE void chooseNone();

    /// How many draws a ticket covers now: at least the awaited one.
    int covered() const;
    int chosenCount() const;
    bool isOpen() const { return open_; }
    QVariantList draws() const;

    /// The draws that are over leave the choice, and on a new day all of it goes.
    void refresh();
    /// What the sale takes; kept so that the same draws can be chosen again.
    std::vector<wire::DateTime> chosenDraws() const;
    /// How many of these are still to come.
    static int stillToCome(const std::vector<wire::DateTime>& draws);
    /// Chooses those of the draws that are still to come, and nothing else.
    void chooseAgain(const std::vector<wire::DateTime>& draws);
    /// Leaves the choice, as after a refusal.
    void clear();

signals:
    void changed();

private:
    std::vector<wire::DateTime> coming() const;
    void setChosen(std::vector<std::string> times);

    Game game_;
    bool open_ = false;
    wire::DateTime day_;
};

} // namespace vesk
