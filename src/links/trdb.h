#pragma once

#include "links/link.h"
#include "wire/queries.h"

namespace vesk {

/// The link to the result server. A query as a whole has the deployment's frame wait to be answered,
/// and no wait within it lasts longer than the patience. One that fails leaves the last error text and
/// changes nothing else; this link shows no message and never ends the terminal.
/// A reply that stops in the middle of a frame, or that has begun and is given up before its last
/// frame, closes the link, since no later reply could be told apart from the rest of it.
///
/// Queries never overlap. One is either fetched, while the frames go on and the screen keeps drawing,
/// or asked at once, which holds up the frame until its reply has come or it is given up.
class TRDB {
public:
    static inline TRDB* objTrdb = nullptr;

    /// A query about the open game: what it asks, and what its reply changes. A failed query's reply
    /// is empty.
    struct Query {
        wire::Writer (*request)();
        void (*apply)(const wire::Bytes& reply);
    };
    static const Query dayStakes, levelLimits, playerLevel, payoutScheme, series, results;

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

    /// Runs the query on the engine's clock, in the frames that follow; the reply's frames are taken
    /// as they come. A sequence that is stopped gives its query up.
    engine::Steps fetch(Query query);
    /// The balance, fetched in the same way; nothing when the query failed.
    engine::Steps fetchBalance(std::optional<double>& balance);
    /// Whether a fetched query is under way. A query asked at once meanwhile first reads that one's reply.
    bool fetching() const { return fetching_ != nullptr; }

    // These ask at once what belongs to the open game, into Globals.
    void Get_Level_Limit() { run(levelLimits); }
    void Get_Player_Level() { run(playerLevel); }
    void Get_Payout_Scheme() { run(payoutScheme); }
    void Get_Sale() { run(dayStakes); }
    void Get_Results() { run(results); }
    void Get_Series() { run(series); }

    /// Whether the open game takes bets.
    bool Get_Bet_Status();

    // These answer for any game and leave Globals alone.
    std::optional<wire::PayoutScheme> Get_Payout_Scheme(std::string_view lt_code);
    std::vector<wire::Draw> Get_Results(std::string_view lt_code);
    std::vector<wire::Draw> Get_Results(std::string_view lt_code, wire::b_date day);
    double GetGameWinning(int serverTranNo);

private:
    /// A reply as far as its frames have come.
    struct Reply {
        wire::Bytes data;
        /// A frame of it has come that says more follows.
        bool begun = false;
    };
    class Fetching;

    void run(Query query) { query.apply(Get_USRRCD(query.request())); }
    /// The reply's data; empty when the query failed.
    wire::Bytes Get_USRRCD(const wire::Writer& request);
    engine::Steps ask(wire::Writer request, wire::Bytes& reply);
    /// Throws away what came before the question, and sends it. False when it cannot be asked.
    bool send(const wire::Writer& request);
    std::optional<wire::Bytes> ReadData();
    /// Adds a frame to the reply; true once the reply is whole.
    bool gather(Reply& reply, const wire::Frame& frame);
    void giveUp(const Reply& reply);
    /// Counts and tells a query that failed; returns the reply, or nothing for such a one.
    wire::Bytes finish(std::optional<wire::Bytes> reply);
    bool discardIfStale(const wire::Frame& frame);
    /// Reads the rest of the fetched query's reply at once, within its own deadline.
    void completeFetch();

    Link link_{wire::Header::cheader};
    /// Replies carry nothing that ties them to their query, so those that were given up on are counted
    /// and thrown away when they do come.
    int repliesOwed_ = 0;
    int unanswered_ = 0;
    Fetching* fetching_ = nullptr;
};

} // namespace vesk
