#pragma once

#include "links/open_game.h"
#include "state/money.h"
#include "table/auto_spin.h"
#include "table/controls.h"
#include "table/countdown.h"
#include "table/history.h"
#include "table/level_selector.h"

#include <limits>

namespace vesk {

/// The round that every game plays: choose a level, take stakes, sell them once, show the draw, clear
/// the board, open again. Betting is closed from the sale, or the countdown's close, until that clear.
///
/// A game supplies its stakes (OpenGame), its history (HistorySource) and its show. Games with chips on
/// spots derive from BoardGame, which has the stakes already.
class GameScreen : public QObject, public OpenGame, public HistorySource {
    Q_OBJECT
    Q_PROPERTY(QObject* levels READ levelsObject CONSTANT)
    Q_PROPERTY(QObject* countdown READ countdownObject CONSTANT)
    Q_PROPERTY(QObject* history READ historyObject CONSTANT)
    Q_PROPERTY(QObject* autoPlay READ autoPlayObject CONSTANT)
    Q_PROPERTY(QString drawType READ drawType CONSTANT)
    Q_PROPERTY(bool timed READ timed CONSTANT)
    Q_PROPERTY(vesk::Controls controls MEMBER controls_ NOTIFY controlsChanged)
    Q_PROPERTY(bool started READ started NOTIFY roundChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY roundChanged)
    Q_PROPERTY(QString totalWin MEMBER totalWin_ NOTIFY roundChanged)
    Q_PROPERTY(QString ticketText MEMBER ticketText_ NOTIFY roundChanged)
    Q_PROPERTY(QString window MEMBER window_ NOTIFY windowChanged)
    Q_PROPERTY(QVariantList results MEMBER results_ NOTIFY resultsChanged)

public:
    struct Settings {
        LevelSelector::Settings levels;
        Countdown::Settings countdown;
        History::Settings history;
        AutoSpinControler::Settings autoPlay;
        /// Stands before the ticket's number during the show.
        std::string ticketCaption = "TranID : ";
        /// The number stays until the next show instead of going with the stakes.
        bool keepsTicketText = false;
        /// A show in which the player holds no ticket leaves the text as it stood, the last ticket's number
        /// included, instead of emptying it.
        bool keepsTicketTextWithoutTicket = false;
        /// A shown win stays for this long although its round has been cleared away.
        double winSeconds = 0;
        /// What the win readout shows when there is no win to show.
        QString noWin = "0.00";
        /// The history is a tab of the information window, which opens even when there are no rows.
        bool historyIsTab = false;
        /// How many of the latest draws `results` holds.
        int stripLength = 10;
        static constexpr int everyDraw = std::numeric_limits<int>::max();
        /// `results` begins with the latest `stripLength` draws and then keeps every later one.
        bool stripGrows = false;
        /// Stands in place of the ticket's number when the player has none.
        std::string noTicket;
        /// Only the countdown's close shuts an open window; a sale or its draw leaves it open.
        bool windowsStayForTheDraw = false;
        /// The countdown's close shuts the history alone; an information page stays open.
        bool pagesStayThroughTheClose = false;
        /// A round without a stake leaves the strip as it stood: its draw joins the strip with the next
        /// round that has one.
        bool stripWaitsForAStake = false;
        /// In a timed game, fewer than `below` whole seconds before the draw: what a stake is refused with.
        struct LastSeconds {
            int below = 0;
            std::string text;
        };
        LastSeconds lastSeconds;
        /// The game is sold at any time and played out at once, though its draws are timed: no countdown
        /// runs, auto play sells each round itself, and betting reopens after a refused sale.
        bool instant = false;
        /// On a timed board (where only a terminal that is not a player's has Play), Play with no stake
        /// closes betting until the awaited draw has been shown.
        bool emptyPlayWaitsForTheDraw = false;
        /// A timed draw other than the awaited one enters the strip when it comes, not at the round's end.
        bool stripTakesOtherDraws = true;
    };

    explicit GameScreen(Settings settings);
    ~GameScreen() override;

    /// To be called once, after construction.
    void open();

    /// The Play button.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void ExitToMenu();
    /// "history", or the name of an information page.
    Q_INVOKABLE void openWindow(const QString& name);
    Q_INVOKABLE void closeWindow();

    void saleAccepted(const wire::SaleReply&) override {}
    void saleRefused() override;
    void resultArrived(const wire::Draw& draw, bool current) override;

    QString drawType() const { return QChar::fromLatin1(drtype_); }
    bool timed() const;
    bool onDemand() const;
    bool started() const { return started_; }
    bool takesResults() const override { return started_; }
    /// "history", an information page's name, or empty.
    const QString& window() const { return window_; }
    bool showing() const { return showing_; }

signals:
    void controlsChanged();
    void roundChanged();
    void windowChanged();
    void resultsChanged();
    /// For the win banner.
    void won();
    /// The round has been cleared away, after its draw or a refusal.
    void cleared();
    void exited();

protected:
    /// The level is known and the board about to appear.
    virtual void begin() {}
    /// What the stake readout counts: points, which cost the game's price each, or money.
    virtual Globals::Counts stakeCounts() const { return Globals::Counts::Money; }
    virtual Controls controls() const;
    /// Whether a press on the control, while it cannot act, says why. It then looks dimmed but takes the
    /// press, and `answer()` gives the game's words.
    virtual bool answers(Control /*control*/) const { return false; }
    virtual void answer(Control /*control*/) {}
    /// For a press on a control that cannot act: the game's words, if it has any.
    void refuse(Control control);

    /// The last word before a sale. A game that says no has told the player why.
    virtual bool stakesAreValid() { return true; }
    /// Locks the board and sends the stakes. Does nothing when they have been sent already.
    virtual void sell();
    /// The sale could not even be sent; the player has been told why. Clears the board as for a refusal.
    virtual void saleNotSent();
    /// The words that refuse a stake in the last seconds before a timed draw; none at other times.
    std::optional<std::string> lastSecondsRefusal() const;
    /// Play takes a press although nothing lies on the board.
    bool playsEmpty() const;
    /// Closes betting without a sale. The end of the awaited draw's show opens it again.
    virtual void sitOut();
    /// The stakes are about to go out: the moment to keep them as the last bet.
    virtual void rememberBet() {}
    /// Auto play wants the last bet on the board again.
    virtual void repeatBet() {}
    /// Takes every stake and mark off the board, and sets the stake total to what is left.
    virtual void clearBoard() = 0;
    /// The countdown has closed betting. Sends what lies on the board.
    virtual void bettingClosed();

    /// Plays the draw out. The round ends when it returns, so it must return for an unreadable draw too.
    virtual engine::Steps show(wire::Draw draw) = 0;
    /// How the view's strip shows a draw of the result list; an invalid value leaves it out.
    virtual QVariant stripEntry(const wire::Draw& draw) const = 0;
    /// Brings `results` up to date: at the start, for a draw that is not shown, and at the end of a round.
    /// A show calls it once its result stands.
    virtual void refreshResults();
    /// Whether the draw of the round now shown goes into the strip.
    bool stripTakesTheRound() const;
    /// Clears the board and opens betting for the next draw.
    void endRound();
    /// For a show whose last part takes stakes already: opens betting before the show ends, and counts down
    /// to the next draw when `aims`. The round's clear at the end of the show still takes what was staked.
    void openBeforeTheEnd(bool aims);

    /// Shows what the server has credited for the round, and returns it. A win raises the banner unless
    /// the game has its own moment for that.
    double showTotalWin(bool withBanner = true);
    /// Empties the win readout until the next win is shown or the round is cleared.
    void hideTotalWin();
    /// The stakes on the board were sent, so they may be marked as won or lost.
    bool sold() const;
    /// The player has a ticket in the awaited draw, on the board or from an earlier sale.
    bool holdsTicket() const;
    /// The numbers of the tickets that take part in the awaited draw: the board's, once it is sold.
    virtual std::vector<std::string> ticketsInDraw() const;
    /// The betting gate is open.
    bool bettingOpen() const;
    void setTicketText(const std::string& text);

    const LevelSelector& levels() const { return levels_; }

    Countdown countdown_;
    History history_;
    AutoSpinControler autoPlay_;

private:
    QObject* levelsObject() { return &levels_; }
    QObject* countdownObject() { return &countdown_; }
    QObject* historyObject() { return &history_; }
    QObject* autoPlayObject() { return &autoPlay_; }

    Controls liveControls() const;
    void start();
    void closeBetting();
    void clearRound();
    void aimAtNextDraw();
    bool overtakes(const wire::Draw& draw) const;
    engine::Steps playOut(wire::Draw draw);

    Settings settings_;
    char drtype_;
    LevelSelector levels_;
    Controls controls_;
    bool started_ = false;
    bool showing_ = false;
    /// The next draw was aimed at before the show ended.
    bool aimedEarly_ = false;
    wire::DateTime closedAt_;
    QString totalWin_;
    QString ticketText_;
    QString window_;
    QVariantList results_;
    /// Where in the result list a growing strip begins; none before its first draw.
    std::optional<std::size_t> stripFrom_;
    engine::Sequence watch_;
    engine::Sequence show_;
    engine::Sequence winStays_;
};

} // namespace vesk
