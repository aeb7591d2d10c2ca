#pragma once

#include "state/round.h"
#include "wire/calendar.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace vesk {

/// The draws of the day that one ticket may cover, from the awaited one on. What is chosen is
/// `Globals::round.listTimeSelected`, "HH:mm:ss" in the order in which the player chose them, which the sale
/// sends as one draw record each, in that order; with nothing chosen a ticket is for the awaited draw alone.
///
/// A ticket for several draws has a history row for each of them, and takes part in a draw through that
/// row alone: the tickets of a draw are the sales whose row names its time.
class DrawChoice : public QObject {
    Q_OBJECT
    /// The coming draws, the next first: `time` "HH:mm:ss", `chosen`, and `held` where a ticket sold
    /// earlier waits for that draw already.
    Q_PROPERTY(QVariantList draws READ draws NOTIFY changed)
    Q_PROPERTY(int chosen READ chosenCount NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    /// What the ticket costs, in money: the board once for each draw, at the price of a point.
    Q_PROPERTY(QString ticket READ ticket NOTIFY changed)

public:
    struct Game {
        /// Whether the player may change the choice now.
        std::function<bool()> takesChanges;
        /// Whether the balance covers the board for that many further draws; says so if not.
        std::function<bool(int more)> covers;
        /// The number of draws has changed, and with it the stake total.
        std::function<void()> changed;
        /// What lies on the board for one draw, in the board's unit.
        std::function<double()> board;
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
    QString ticket() const;
    /// The board has changed, and with it what the ticket costs.
    void boardChanged() { emit changed(); }

    /// The draws that are over leave the choice, and on a new day all of it goes.
    void refresh();
    /// What the sale takes.
    std::vector<wire::DateTime> chosenDraws() const;
    /// Leaves the choice, as after a refusal.
    void clear();

    /// The rows of the tickets that take part in the draw at `time`, "HH:mm:ss", in the order sold.
    static std::vector<const Globals::history_struct*> ticketsIn(const std::string& time);
    static std::vector<const Globals::history_struct*> ticketsInAwaitedDraw();
    /// A ticket sold earlier waits for the draw at `time`.
    static bool isHeld(const std::string& time);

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
