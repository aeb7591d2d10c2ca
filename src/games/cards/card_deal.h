#pragma once

#include "engine/tween.h"

#include <QObject>

namespace vesk {

/// The cards of a draw on their way from the shoe to the table, one at a time. `DealtCards` draws it.
class CardDeal : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> cards MEMBER cards_ NOTIFY cardsChanged)
    /// How many have landed, which is also the position of the card that moves.
    Q_PROPERTY(int landed READ landed NOTIFY landedChanged)
    /// How far that card has flown, and how far it has turned face up, from 0 to 1.
    Q_PROPERTY(double travel MEMBER travel_ NOTIFY moved)
    Q_PROPERTY(double turn MEMBER turn_ NOTIFY moved)
    /// Which side of the straight line its flight swings out to: -1, 0 or 1.
    Q_PROPERTY(int swing MEMBER swing_ NOTIFY moved)

public:
    struct Pace {
        double flight = 0.5;
        /// With 0 the card flies face up.
        double turn = 0.4;
        bool swings = false;
        /// The card is heard as it arrives instead of as it leaves.
        bool soundsOnArrival = false;
    };

    /// Empties the table and puts these on top of the shoe.
    void load(const std::vector<int>& cards);
    void clear() { load({}); }

    int landed() const { return landed_; }
    bool done() const { return landed_ >= cards_.size(); }

    /// Flies the next card to its place and turns it. A flight timed from an earlier moment is
    /// `flown` seconds under way already, and may be over before it begins.
    engine::Steps next(Pace pace, double flown = 0);
    /// Passes over a place that gets no card.
    void skip();

signals:
    void cardsChanged();
    void landedChanged();
    void moved();

private:
    void pose(double travel, double turn);

    QList<int> cards_;
    int landed_ = 0;
    double travel_ = 0;
    double turn_ = 0;
    int swing_ = 0;
};

} // namespace vesk
