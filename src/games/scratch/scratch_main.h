#pragma once

#include "games/scratch/scratch.h"
#include "table/game_screen.h"

namespace vesk {

/// Every scratch game of the menu is a card at a price. A round is one ticket: it is bought, its number
/// uncovered by hand or by auto play, and five seconds later the card is covered again.
class ScratchMainScript : public GameScreen {
    Q_OBJECT
    /// Each {name, price}, the cheapest first.
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
    Q_PROPERTY(int chosen MEMBER chosen_ NOTIFY cardChanged)
    /// The prize bar: each {amount, numbers}, and each number {text, won}.
    Q_PROPERTY(QVariantList prizes MEMBER prizes_ NOTIFY prizesChanged)
    Q_PROPERTY(QObject* surface READ surfaceObject CONSTANT)
    /// The prizes of the history row whose results were asked for, as `prizes`, once they are in.
    Q_PROPERTY(QVariantList lookedUp MEMBER lookedUp_ NOTIFY lookedUpChanged)
    Q_PROPERTY(bool lookingUp MEMBER prizesComing_ NOTIFY lookedUpChanged)
    /// Empty until a ticket has been bought.
    Q_PROPERTY(QString scratchNumber MEMBER scratchNumber_ NOTIFY ticketChanged)

public:
    ScratchMainScript();

    /// `card` is a place in `cards`.
    Q_INVOKABLE void chooseCard(int card);
    /// One stroke of the finger, in shares of the cover's width and height.
    Q_INVOKABLE void DoScratch(QPointF from, QPointF to);
    /// Fetches the prizes of a history row's game into `lookedUp`, with the numbers that its ticket ends
    /// with marked as won.
    Q_INVOKABLE void ShowResults(int row);
    /// The results window has closed, and wants no prizes that are still on their way.
    Q_INVOKABLE void closeResults();
    /// The name of a history row's card, as the card itself shows it.
    Q_INVOKABLE QString cardName(int row) const;

    void writeBets(wire::BetWriter& bets) const override { bets.card(); }
    std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const override;
    wire::TicketLines ticketLines(std::span<const SoldBet>) const override { return {}; }
    void saleAccepted(const wire::SaleReply& reply) override;
    ResultEntry readResult(const wire::Draw& draw) const override;
    /// A draw only changes the prize bar: no ticket waits for it.
    void resultArrived(const wire::Draw&, bool) override { ResultBar(); }

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    std::string resultCell(const Globals::history_struct& row) const override;

signals:
    void cardChanged();
    void prizesChanged();
    void ticketChanged();
    void lookedUpChanged();

protected:
    void begin() override { chooseCard(0); }
    Controls controls() const override;
    void clearBoard() override;
    engine::Steps show(wire::Draw) override;
    QVariant stripEntry(const wire::Draw&) const override { return {}; }

private:
    QObject* surfaceObject() { return &surface_; }
    QVariantList cards() const;

    /// The card's prizes and the day's draws; the card is on sale once they are in.
    engine::Steps priceCard(int card);
    /// `asked` tells whether the results window still wants them when they come.
    engine::Steps lookUp(std::string lt_code, std::string scratchNumber, int asked);
    void ResultBar();
    /// The ticket's show has no draw of its own.
    void uncover() { GameScreen::resultArrived({}, true); }

    /// Places in the game list.
    std::vector<int> cards_;
    int chosen_ = -1;
    QVariantList prizes_;
    Scratch surface_;
    QString scratchNumber_;
    engine::Sequence rubbingSound_;
    engine::Latest pricing_;
    QVariantList lookedUp_;
    /// The prizes asked for are on their way.
    bool prizesComing_ = false;
    int lookUps_ = 0;
    engine::Latest lookingUp_;
};

} // namespace vesk
