#pragma once

#include "games/keno/boul_script.h"
#include "games/keno/keno_rules.h"
#include "table/cart.h"
#include "table/game_screen.h"

namespace vesk {

/// Up to ten numbers of eighty go into the cart with a quantity, and twenty are drawn.
class KenoMainScript : public GameScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* cart READ cartObject CONSTANT)
    Q_PROPERTY(QObject* bowl READ bowlObject CONSTANT)
    /// A row for each count of matches, with the pays of 1 to 10 picks.
    Q_PROPERTY(QVariantList scheme READ scheme CONSTANT)
    Q_PROPERTY(double price READ price CONSTANT)
    /// The picks, ascending and counted from 0.
    Q_PROPERTY(QList<int> bet MEMBER bet_ NOTIFY betChanged)
    Q_PROPERTY(bool cartOpen MEMBER cartOpen_ NOTIFY cartOpenChanged)
    /// The draws of a day that the player chose, the newest first, each {time, balls}; null while the
    /// draws of this visit's tickets are listed instead.
    Q_PROPERTY(QVariant sheet MEMBER sheet_ NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetDate MEMBER sheetDate_ NOTIFY sheetChanged)
    /// The chosen day's draws are on their way from the result server.
    Q_PROPERTY(bool sheetComing MEMBER sheetComing_ NOTIFY sheetChanged)

public:
    KenoMainScript();

    Q_INVOKABLE void PlacingBets(int index);
    Q_INVOKABLE void LuckyPickOnClick(const QString& count);
    Q_INVOKABLE void AddToCart(const QString& quantity);
    Q_INVOKABLE void CartWindowSetActive();
    /// Takes the picks off the board, and leaves the cart alone.
    Q_INVOKABLE void ClearBets();
    Q_INVOKABLE void OnClickLastBet();
    Q_INVOKABLE void DoubleBet();
    /// The draw of each row of this visit's history, the newest first: each {time, balls}. A row that is
    /// no ticket has no balls.
    Q_INVOKABLE QVariantList OpenResult() const;
    /// Lists the draws of the day, as the result server has them, in place of the tickets' own, once they
    /// are in; none for a day that the calendar does not have. `shown` is the date as the player reads it.
    Q_INVOKABLE void ResultSheet(int day, int month, int year, const QString& shown);
    /// Back to the draws of this visit's tickets.
    Q_INVOKABLE void showOwnDraws();

    void writeBets(wire::BetWriter& bets) const override;
    std::optional<SoldBet> readLine(const wire::sale_result_detail& line) const override;
    wire::TicketLines ticketLines(std::span<const SoldBet>) const override { return {}; }
    ResultEntry readResult(const wire::Draw& draw) const override;

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    std::string resultCell(const Globals::history_struct& row) const override;

signals:
    void betChanged();
    void cartOpenChanged();
    void sheetChanged();

protected:
    Controls controls() const override;
    bool answers(Control control) const override;
    void answer(Control control) override;
    void rememberBet() override;
    void repeatBet() override;
    void clearBoard() override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw&) const override { return {}; }

private:
    QObject* cartObject() { return &cart_; }
    QObject* bowlObject() { return &bowl_; }
    QVariantList scheme() const;
    static double price();

    void setPicks(QList<int> picks);
    /// `asked` tells whether the player still wants this sheet when it comes.
    engine::Steps fetchSheet(wire::b_date date, int asked);
    /// Why that many tickets on the picks cannot go into a cart that has room; empty when they can.
    std::string refusalOf(std::optional<int> quantity) const;

    keno::PayGrid pays_;
    Cart cart_;
    BoulScript bowl_;
    QList<int> bet_;
    std::vector<MyCart> m_m_saveCartList_;
    /// The cart holds the last bet, which may be doubled.
    bool lastBet1_ = false;
    bool cartOpen_ = false;
    QVariant sheet_;
    QString sheetDate_;
    bool sheetComing_ = false;
    /// Counts the sheets asked for, so that one that is no longer wanted is not shown when it comes.
    int sheetsAsked_ = 0;
    engine::Latest sheets_;
};

} // namespace vesk
