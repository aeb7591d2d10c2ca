#pragma once

#include "games/fun/fun_wheel.h"

namespace vesk {

/// The Joker wheel: twelve cards, staked singly or by rank or suit, and two rings that turn against each
/// other.
class JokerManager final : public FunWheel {
    Q_OBJECT
    Q_PROPERTY(QStringList cards READ cards CONSTANT)
    Q_PROPERTY(QStringList wheelCards READ wheelCards CONSTANT)
    /// What has been pressed onto each rank and suit, by its character.
    Q_PROPERTY(QVariantMap lineAmounts MEMBER lineAmounts_ NOTIFY lineAmountsChanged)
    Q_PROPERTY(QString currentResult MEMBER currentResult_ NOTIFY displayChanged)
    Q_PROPERTY(bool highlight MEMBER highlight_ NOTIFY displayChanged)

public:
    JokerManager();

    /// A press on a rank or a suit is a press on each of its cards.
    Q_INVOKABLE void CustomCAll(const QString& cardChar, bool add);

    void writeBets(wire::BetWriter& bets) const override;
    wire::TicketLines ticketLines(std::span<const SoldBet>) const override { return {}; }
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::string resultCell(const Globals::history_struct& row) const override;

    QStringList cards() const;
    QStringList wheelCards() const;

signals:
    void lineAmountsChanged();
    void displayChanged();

private:
    void TimerExstraFunction(int seconds);
    void ReultHighlight(bool lit);
    void stopHighlight();
    void setCurrentResult(const QString& card);

    std::optional<Stop> stopOf(const wire::ser_drresult_dtls& entry) const override;
    int timesWon(const SoldBet& bet, const Globals::history_struct& row) const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;
    void refreshResults() override;
    void clearBoard() override;

    QVariantMap lineAmounts_;
    QString currentResult_;
    bool highlight_ = false;
    engine::Sequence blinking_;
};

} // namespace vesk
