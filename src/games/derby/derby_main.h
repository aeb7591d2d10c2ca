#pragma once

#include "games/derby/play_mode.h"
#include "games/derby/race/race.h"
#include "table/cart.h"
#include "table/game_screen.h"

namespace vesk {

/// The horse race: tickets on the first three of ten horses, from the cart or from the advanced grids.
/// The race is this screen's show, so the visit goes on behind it.
class DerbyMainScript final : public GameScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* cart READ cartObject CONSTANT)
    Q_PROPERTY(QObject* playMode READ playModeObject CONSTANT)
    Q_PROPERTY(QObject* race READ raceObject CONSTANT)
    /// For each horse {label, body, trim, ink}.
    Q_PROPERTY(QVariantList silks READ silks CONSTANT)
    Q_PROPERTY(QVariantList pays READ pays CONSTANT)
    /// What one ticket costs.
    Q_PROPERTY(double price READ price CONSTANT)
    /// The horse that is ticked for each place, or -1.
    Q_PROPERTY(QVariantList mainBet READ mainBet NOTIFY betsChanged)
    Q_PROPERTY(QString playOptionName READ playOptionName NOTIFY betsChanged)
    Q_PROPERTY(int totalQuantity READ TotalQuantity NOTIFY betsChanged)
    /// What the tickets cost, as a plain number.
    Q_PROPERTY(QString amount READ amount NOTIFY betsChanged)

public:
    DerbyMainScript();

    Q_INVOKABLE void toggle(int place, int horse);
    Q_INVOKABLE void LPButtonClick();
    Q_INVOKABLE void AddToCart(const QString& quantity);
    Q_INVOKABLE void OnClickLastBet();
    Q_INVOKABLE void DoubleBet();
    Q_INVOKABLE void ClearBets();

    void writeBets(wire::BetWriter& bets) const override;
    wire::TicketLines ticketLines(std::span<const SoldBet>) const override { return {}; }
    void saleRefused() override;
    void resultArrived(const wire::Draw& draw, bool current) override;
    ResultEntry readResult(const wire::Draw& draw) const override;

    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;
    std::string resultCell(const Globals::history_struct& row) const override;

signals:
    void betsChanged();

private:
    void begin() override;
    Controls controls() const override;
    bool answers(Control control) const override;
    void answer(Control control) override;
    void rememberBet() override;
    void bettingClosed() override;
    void clearBoard() override;
    engine::Steps show(wire::Draw draw) override;
    engine::Steps raceWhenBack();
    QVariant stripEntry(const wire::Draw& draw) const override;

    QObject* cartObject() { return &cart_; }
    QObject* playModeObject() { return &playMode_; }
    QObject* raceObject() { return &race_; }
    static double price();
    QVariantList silks() const;
    QVariantList pays() const;
    QVariantList mainBet() const { return QVariantList(mainBet_.begin(), mainBet_.end()); }
    QString playOptionName() const;
    int TotalQuantity() const;
    QString amount() const;

    bool inMainScheme() const;
    std::vector<derby::Stake> stakes() const;
    void select(derby::Places places);
    void ClearMainScheme();

    Cart cart_;
    DerbyPlayModeScript playMode_;
    Race race_;
    derby::Places mainBet_ = derby::noPlaces;
    std::vector<MyCart> m_savedLsit;
    /// A race has been watched in this run, and the day has a result: the last bet takes presses, and says
    /// so when a new visit has none.
    bool lastBetUsable_ = false;
    /// The awaited draw came again while a race ran; it is raced once the betting screen is back.
    std::optional<wire::Draw> raceNext_;
    engine::Sequence nextRace_;
    /// The cart holds the last bet, which may now be doubled.
    bool m_lastBetClick = false;
};

} // namespace vesk
