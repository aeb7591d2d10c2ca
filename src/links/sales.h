#pragma once

#include "links/open_game.h"
#include "links/trdb.h"
#include "wire/queries.h"

namespace vesk {

/// Turns a board into a sale request, and the server's reply into balance, history rows and a ticket.
class Sales {
public:
    enum class Outcome { Handled, Unreadable, TimeMismatch };

    /// `openGame` is the game on screen, as the links know it at any time.
    Sales(TRDB& results, OpenGame* const& openGame) : results_(results), openGame_(openGame) {}

    /// The request's data; nothing, with the reason in the last error text, when there is no sale to send.
    std::optional<wire::Bytes> build(const OpenGame& game);

    /// The request has gone out. A reply that has not come within the deployment's sale wait is told, and
    /// the board then follows what the server says it holds; a reply that comes later is booked all the same.
    void sent();

    /// `game` is absent when the player left before the reply came; balance and ticket are still due.
    Outcome handleReply(const wire::Frame& frame, OpenGame* game);

private:
    enum class Acceptance { Booked, Unreadable, NumberInUse };
    /// Whether each draw of the reply is one that was sold, of the game that sold it, or repeats a draw
    /// that has been booked: a draw of another game or time cannot be booked under the open game.
    bool answersTheSale(const wire::SaleReply& reply) const;
    Acceptance accept(const wire::Frame& frame, const wire::SaleReply& reply, OpenGame* game);

    /// What the result server is asked after a sale.
    struct Asking {
        bool balance = false;
        bool dayStakes = false;
        /// Betting reopens, as after a refusal, once the answers are in.
        bool reopens = false;
    };
    /// Asks, in the frames that follow, what the server holds after a sale that may have changed it,
    /// and shows it. One whose fate is not known asks the balance, and its board waits for the answers.
    void ask(Asking what);
    /// For a sale that the server may or may not hold: the balance, and the board of `game`, if it is still
    /// on screen, reopens once it is in.
    void askWhatIsHeld(const OpenGame* game);
    engine::Steps asking();
    /// The server has said nothing of the sale, which it may or may not hold.
    void unanswered();
    void showBalanceHeld(std::optional<double> balance);
    /// Whether the sold game is still the one on screen.
    OpenGame* soldGameOnScreen() const;

    TRDB& results_;
    OpenGame* const& openGame_;
    wire::lottery soldGame_;
    /// The draw times that the last sale was for, as it sent them.
    std::vector<std::string> soldDraws_;
    /// A sale has gone out and its reply has not come.
    bool awaitingReply_ = false;
    /// A digest of the lines of each draw of the tickets that have been booked, by ticket number and draw
    /// time, so that a reply that comes again is not counted twice, and one that gives a held number to
    /// other bets is told from it. A digest, since a day of large tickets would hold megabytes of lines.
    std::map<std::pair<std::uint32_t, std::string>, QByteArray> booked_;
    Asking wanted_;
    engine::Sequence asking_;
    engine::Sequence replyDue_;
};

} // namespace vesk
