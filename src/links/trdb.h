#pragma once

#include "links/link.h"
#include "wire/queries.h"

namespace vesk {

/// The link to the result server. Each query waits for its reply. One that fails leaves the last
/// error text and changes nothing else; this link shows no message and never ends the terminal.
/// A reply that stops in the middle of a frame closes the link, since no later reply could be told
/// apart from the rest of that frame.
class TRDB {
public:
    static inline TRDB* objTrdb = nullptr;

    TRDB();
    ~TRDB();

    bool ConnectToTRDB(std::string_view password);
    void TRDBDisconnect();
    /// From a successful login until the link is closed or given up.
    bool connected() const { return link_.inUse(); }
    /// How many queries have gone without a reply, for a caller to tell whether its own did.
    int unanswered() const { return unanswered_; }

    /// Fetches the menus and the account, and returns the balance.
    double Init();
    double Get_Balance();
    bool Get_Games(const wire::game_menu& menu);

    // These fetch what belongs to the open game into Globals.
    void Get_Level_Limit();
    void Get_Player_Level();
    void Get_Payout_Scheme();
    void Get_Sale();
    void Get_Results();
    void Get_Series();

    /// Whether the open game takes bets.
    bool Get_Bet_Status();

    // These answer for any game and leave Globals alone.
    std::optional<wire::PayoutScheme> Get_Payout_Scheme(std::string_view lt_code);
    std::vector<wire::Draw> Get_Results(std::string_view lt_code);
    std::vector<wire::Draw> Get_Results(std::string_view lt_code, wire::b_date day);
    double GetGameWinning(int serverTranNo);

private:
    /// The reply's data; empty when the query failed.
    wire::Bytes Get_USRRCD(const wire::Writer& request);
    std::optional<wire::Bytes> ReadData();
    bool discardIfStale(const wire::Frame& frame);

    Link link_{wire::Header::cheader};
    /// Replies carry nothing that ties them to their query, so those that were given up on are counted
    /// and thrown away when they do come.
    int repliesOwed_ = 0;
    int unanswered_ = 0;
};

} // namespace vesk
