#pragma once

#include "engine/random.h"
#include "games/roulette/roulette_game.h"
#include "games/roulette/table3d/ball_animation.h"
#include "table/draw_choice.h"

namespace vesk::roulette {

/// What the two 3D tables share: the stakes on the felt, and the show from the throw to the sweep.
class RouletteMainScript : public RouletteGame {
    Q_OBJECT
    Q_PROPERTY(QObject* wheel READ wheelObject CONSTANT)
    Q_PROPERTY(bool tableOpen READ tableOpen NOTIFY tableStateChanged)
    Q_PROPERTY(QString drawText MEMBER drawText_ NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap drawn MEMBER drawn_ NOTIFY resultChanged)
    /// The draws that a ticket of a timed table covers.
    Q_PROPERTY(QObject* draws READ drawsObject CONSTANT)

public:
    void press(int spot) override;
    void secondaryPress(int spot) override;
    /// A chip on each of the spots inside a dragged rectangle.
    Q_INVOKABLE void dragOver(const QList<int>& spots);
    void Undone() override;

    void tableChanged(bool open) override;

    /// The server takes bets. A timed game goes by its countdown instead.
    bool tableOpen() const;

signals:
    void tableStateChanged();
    void resultChanged();

protected:
    /// The wait unit of the show.
    static constexpr double W = 0.7;

    /// `groups` further spots follow those of the felt. `clock` has the countdown's colours; its timing
    /// is the same on both tables.
    RouletteMainScript(int pockets, int groups, const Countdown::Settings& clock);

    /// Until the ball is at rest, and the pause after it.
    virtual engine::Steps throwBall(BallThrow::Aim aim, engine::Random dice) = 0;
    /// Between the win marks and the sweep.
    virtual engine::Steps backToTable() = 0;
    /// The changes that take that amount off a spot.
    virtual Stakes takingOff(int spot, int amount) const { return {{spot, -amount}}; }
    /// Returns whether the chip was placed; says why if not.
    virtual bool placeChip(int spot);

    /// Whether the balance covers that much more on the board for every draw of the ticket. Says so if not.
    bool affordsOnTicket(int amount) const;
    /// Says so when the stake and a chip fall short of the minimum, and then returns the minimum.
    int CheckBetLimit(int spot) const;
    /// What the player has staked on the spot's bet earlier today.
    int previousBet(int spot) const;
    int chipsPerPlacement(int spot) const;
    /// Whether that much more fits on a spot, with what was staked on it earlier. Says so if not.
    bool fits(int spot, int stakeAfter, int upperLimit) const;
    void setDrawn(std::optional<int> number);

    void begin() override;
    /// Offers the level's chips, and takes the first of them in hand.
    virtual void buildChipMenu();
    Controls controls() const override;
    /// Play on an empty table says so.
    bool answers(Control control) const override;
    void answer(Control control) override;
    std::optional<std::string> unsentSaleText() const override { return "Bet Not Placed... "; }
    void saleAccepted(const wire::SaleReply& reply) override;
    std::vector<std::string> ticketsInDraw() const override;
    bool stakesAreValid() override;
    void clearBoard() override;
    double stakeTotal() const override;
    void rememberBet() override;
    void repeatBet() override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    /// The last bet and double-up lay their chips in silence; only their buttons may click.
    std::string layingSound() const override { return {}; }
    /// The bet has gone out, or auto play is between its rounds: the chips and what could change the bet
    /// stay out of the bar.
    bool barPutAway() const;
    engine::Steps show(wire::Draw draw) override;

    BallAnimation wheel_;

private:
    QObject* wheelObject() { return &wheel_; }
    QObject* drawsObject() { return &draws_; }
    void setDrawText(const std::string& text);
    /// Lays on the felt what is at stake in the awaited draw of a timed table: the chips of the tickets
    /// that take part in it, and no others. Returns whether there are any.
    bool layTicketsOfDraw();
    /// What the ticket's row says was sold, spot by spot.
    Stakes stakesOf(const Globals::history_struct& row) const;

    DrawChoice draws_;
    /// The stakes on the board went out on a ticket, whose draws the round's end therefore clears.
    bool drawsSent_ = false;
    /// That ticket is for the draw that is awaited, so that the board wins or loses in it.
    bool boardInDraw_ = true;
    /// Its reply is in, so that its rows say what it holds.
    bool boardBooked_ = false;
    /// Auto play has sent a round of its run, after which the table is not laid out for the player again
    /// until the run ends.
    bool autoRunSent_ = false;
    /// A removal has emptied the table, which leaves undo off until the stakes change again.
    bool emptiedByRemoval_ = false;

    QString drawText_;
    QVariantMap drawn_;
};

} // namespace vesk::roulette
