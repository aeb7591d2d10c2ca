#pragma once

#include "links/open_game.h"
#include "links/trdb.h"

#include <deque>
#include <set>

namespace vesk {

/// Asks the result server, in the frames after a draw has filled its rows, what each of its tickets
/// has won, and writes each win on its row as it comes. A win that cannot be read is marked on its row
/// as not known, and asked again once the link allows.
class Winnings {
public:
    explicit Winnings(TRDB& results) : results_(results) {}

    /// A draw begins to fill its rows.
    void beginFill();
    /// The row at `index` opens with the balance that the row before it closes with.
    void chained(std::size_t index);
    /// Asks what the ticket of the row at `index` has won; `rounded` makes it the row's win.
    void ask(std::size_t index, int ticket, double (*rounded)(double));

private:
    struct Asked {
        std::size_t index;
        /// What the row must still say for the win to be its own.
        std::string trans_id, play_draw;
        /// The row's win as the draw found it. A win pushed since then stands, as it would have had the
        /// answer come before it.
        double win;
        int ticket;
        double (*rounded)(double);
    };
    engine::Steps asking();
    /// The row that the question is still about, if any.
    static Globals::history_struct* rowOf(const Asked& asked);
    void take(const Asked& asked, std::optional<double> win);

    TRDB& results_;
    std::deque<Asked> asked_;
    /// The questions whose answers could not be read, to be asked again.
    std::vector<Asked> unread_;
    /// The player has been told, since the draw, that a win could not be read.
    bool told_ = false;
    /// The rows chained since the oldest question still open, which a win on a row before them reaches.
    std::set<std::size_t> chained_;
    engine::Sequence asking_;
};

/// Enters a draw of the open game into the result list and the history, then tells the game. Draws
/// of other games are dropped. False when the data cannot be read.
bool BroadcastResultHandler(wire::ByteView data, OpenGame& game, Winnings& winnings);

} // namespace vesk
