#pragma once

#include <QObject>

namespace vesk {

/// The chips that a game offers, and the one in hand.
class ChipRack : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<int> values READ values CONSTANT)
    Q_PROPERTY(QList<int> offered READ offered NOTIFY offeredChanged)
    /// The chips whose switches the choice shows on: those offered, less those that the balance refused.
    Q_PROPERTY(QList<int> switchedOn READ switchedOn NOTIFY offeredChanged)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)

public:
    struct Settings {
        QList<int> values{1, 10, 50, 100, 500, 1000, 5000, 10'000, 25'000, 100'000};
        /// 0 for none.
        int selected = 0;
        std::string tooDear = "You Don't have enough balance to use this Chip!!";
        /// Answers a press that would stake while no chip is in hand; an empty text says nothing.
        std::string noChip = "Please select a chip";
        /// The chip in hand cannot be changed while betting is closed.
        bool followsGate = false;
        /// The chips that can stand on top of a stake, largest first; none for the values.
        QList<int> faces;
    };

    explicit ChipRack(const Settings& settings)
        : values_(settings.values), offered_(values_), selected_(settings.selected),
          tooDear_(settings.tooDear), noChip_(settings.noChip), followsGate_(settings.followsGate),
          faces_(settings.faces.isEmpty() ? QList<int>(values_.rbegin(), values_.rend()) : settings.faces) {}

    QList<int> values() const { return values_; }
    QList<int> offered() const { return offered_; }
    QList<int> switchedOn() const;
    int selected() const { return selected_; }
    /// Whether a chip is in hand; if not, the player is asked to choose one.
    bool held() const;

    Q_INVOKABLE void select(int value);
    /// Takes the first chip that is not below `minimum`, if there is one.
    void selectMinimumCoin(int minimum);
    void withdrawAbove(int maximum);
    /// Offers only these, and takes the first of them in hand.
    void offer(const QList<int>& values);
    /// The player's own choice of chips, which the balance must exceed. A chip that it does not exceed
    /// shows its switch off and leaves the rack as it stood.
    Q_INVOKABLE void toggleOffer(int value);
    /// The chip on top of a stake: the first face that divides it, or 1.
    Q_INVOKABLE int faceOf(int stake) const;

signals:
    void offeredChanged();
    void selectedChanged();
    /// Every press on a chip, also one that cannot change the chip in hand.
    void picked();

private:
    void take(int value);

    QList<int> values_;
    QList<int> offered_;
    /// Shown switched off since the balance refused them, though the rack still offers them.
    QList<int> refused_;
    int selected_;
    std::string tooDear_;
    std::string noChip_;
    bool followsGate_;
    QList<int> faces_;
};

} // namespace vesk
