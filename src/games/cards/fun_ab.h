#pragma once

#include "games/cards/card_deal.h"
#include "table/game_controller.h"

namespace vesk {

/// Fun Andar Bahar: the bets of the classic table on cells that check their own stakes. No lobby
/// button leads to it.
class FunAB final : public JACKPOT_GAMECONTROLLER {
    Q_OBJECT
    Q_PROPERTY(QObject* deal READ dealObject CONSTANT)
    Q_PROPERTY(QStringList spotNames READ spotNames CONSTANT)
    /// By kind of bet; the limits as {min, max}.
    Q_PROPERTY(QStringList odds READ odds CONSTANT)
    Q_PROPERTY(QVariantList limits READ limits NOTIFY roundChanged)

public:
    FunAB();

    void writeBets(wire::BetWriter& bets) const override;
    ResultEntry readResult(const wire::Draw& draw) const override;

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    QColor rowTint(const Globals::history_struct& row) const override;

private:
    QObject* dealObject() { return &deal_; }
    QStringList spotNames() const;
    QStringList odds() const;
    QVariantList limits() const;

    int limitColumn(int spot) const override;
    std::optional<int> SelfIndex(int spot) const override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;

    CardDeal deal_;
};

} // namespace vesk
