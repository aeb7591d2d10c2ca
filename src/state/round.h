#pragma once

#include "wire/frame.h"
#include "wire/pushes.h"

#include <set>

namespace vesk::Globals {

/// One bet of a ticket, as its game read it from the sale reply.
struct SoldBet {
    /// The kind of bet, or how many numbers it covers.
    int tupple = 0;
    /// The stake.
    int nbet = 0;
    std::vector<int> nballs;
    /// The bet as a text.
    std::string series;
};

/// One row of the history: a ticket, or a change of the balance from outside.
struct history_struct {
    /// Stands for the draw time of a game without a schedule, until the result is there.
    static constexpr std::string_view undrawn = "  :  :  ";
    static constexpr std::string_view noResult = "-1";

    int trantype = wire::SALETRAN;
    std::string play_draw;
    std::string trans_id;
    std::string date;
    double open_bal = 0;
    /// Money, as every amount of a row.
    double total_bet = 0;
    double total_win = 0;
    /// The result server could not be asked what the ticket won, so that `total_win` is not known to be
    /// its win.
    bool winUnread = false;
    double bal_cr_dr = 0;
    std::optional<double> rolling_com = 0;
    std::string result{noResult};
    std::vector<int> resultArray;
    std::vector<SoldBet> bets;
    std::string lt_code;
    std::string lt_name;

    bool isSale() const { return trantype == wire::SALETRAN; }
    /// The balance change as the links write it into the row: a change above 0 with its "+".
    std::string changeText() const;
    double close_bal() const;
};

/// What lasts as long as one visit to a game.
struct Round {
    /// The betting gate: the open game takes stakes.
    bool boolInteractable = true;
    /// The server has the table open.
    bool boolCanPlaceBets = true;
    /// The stakes on the board have been sent.
    bool timerBetPlaced = false;
    /// 0 after an accepted sale; otherwise 1 more than the lines that were refused.
    int ecount = 0;
    /// The last accepted ticket.
    int trans_id = 0;
    /// The day's results, oldest first.
    std::vector<wire::Draw> DrawResultList;
    std::vector<history_struct> listHistory;
    /// Draw times, "HH:mm:ss", for a sale on several draws.
    std::vector<std::string> listTimeSelected;

    /// "HH:mm:ss" and "dd/MM/yyyy" of the last broadcast.
    std::string resultdrawtime;
    std::string resultDrDate;
};

inline Round round;

/// What outlasts the visits to the games, until the run ends.
struct Run {
    /// A race has been watched.
    bool m_derbyLastBet = false;
};

inline Run run;

/// The newest history row of the draw that the game is waiting for.
history_struct* rowOfCurrentDraw();
/// A ticket for several draws has a row for each of them.
bool hasRowsForSeveralDraws(std::string_view trans_id);

} // namespace vesk::Globals
