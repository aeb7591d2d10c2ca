#pragma once

#include "links/link.h"
#include "wire/queries.h"

#include <list>

namespace vesk {

/// The link to the result server. A query as a whole has the deployment's frame wait to be answered,
/// and no wait within it lasts longer than the patience. One that fails leaves the last error text and
/// changes nothing else; this link shows no message and never ends the terminal.
/// A reply that stops in the middle of a frame, or that has begun and is given up before its last
/// frame, closes the link, since no later reply could be told apart from the rest of it.
///
/// Every query is fetched: it runs on the engine's clock, in the frames that follow, while the screen
/// keeps drawing and answering, and the reply's frames are taken as they come. Queries never overlap:
/// one asked while another is under way waits for its turn, in the order asked. A sequence that is
/// stopped gives its query up, so a caller lets a query that has been sent run to its end.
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

    /// Logs in as Globals::login.UserName, in the frames that follow; `connected` tells whether it was
    /// accepted. The login as a whole has the frame wait.
    engine::Steps ConnectToTRDB(std::string password, bool& connected);
    void TRDBDisconnect();
    /// From a successful login until the link is closed or given up.
    bool connected() const { return link_.inUse(); }
    /// How many queries have gone without a reply, for a caller to tell whether its own did.
    int unanswered() const { return unanswered_; }

    /// The menus and the account, into Globals.
    engine::Steps Init();
    /// What came of a menu's game list.
    enum class Listing { Read, Refused, Unreadable };
    /// Into Globals, when it is read. A query that failed is refused.
    engine::Steps Get_Games(wire::game_menu menu, Listing& listing);
    /// Runs a query about the open game, and applies its reply.
    engine::Steps fetch(Query query);
    /// Nothing when the query failed.
    engine::Steps fetchBalance(std::optional<double>& balance);
    /// Whether the open game takes bets; nothing when the server's answer could not be read.
    engine::Steps Get_Bet_Status(std::optional<bool>& open);
    /// Whether a query is under way or waiting for its turn.
    bool fetching() const { return !line_.empty(); }

    // These answer for any game and leave Globals alone; a failed one gives an empty answer, or 0.
    engine::Steps Get_Payout_Scheme(std::string lt_code, wire::PayoutScheme& scheme);
    engine::Steps Get_Results(std::string lt_code, wire::b_date day, std::vector<wire::Draw>& draws);
    /// Today's on the server's clock.
    engine::Steps Get_Results(std::string lt_code, std::vector<wire::Draw>& draws);
    /// Nothing when the query failed.
    engine::Steps GetGameWinning(int serverTranNo, std::optional<double>& win);
    /// Replies to queries given up are still owed, and the next ones would be taken for them.
    bool owesReplies() const { return repliesOwed_ > 0; }

private:
    /// A reply as far as its frames have come.
    struct Reply {
        wire::Bytes data;
        /// A frame of it has come that says more follows.
        bool begun = false;
    };
    class Fetching;

    /// The reply's data; empty when the query failed.
    engine::Steps ask(wire::Writer request, wire::Bytes& reply);
    /// Throws away what came before the question, and sends it. False when it cannot be asked.
    bool send(const wire::Writer& request);
    /// Gathers the reply's frames, those of the type `answer`, as they come, until it is whole or no
    /// more come by `deadline`.
    engine::Steps awaitReply(std::chrono::nanoseconds deadline, Reply& reply, bool& whole,
                             std::uint16_t answer);
    /// Adds a frame to the reply, unless it is none of it; true once the reply is whole.
    bool gather(Reply& reply, const wire::Frame& frame, std::uint16_t answer);
    void giveUp(const Reply& reply);
    /// Counts and tells a query that failed; returns the reply, or nothing for such a one.
    wire::Bytes finish(std::optional<wire::Bytes> reply);
    bool discardIfStale(const wire::Frame& frame);

    Link link_{wire::Header::cheader};
    /// Replies carry nothing that ties them to their query, so those that were given up on are counted
    /// and thrown away when they do come.
    int repliesOwed_ = 0;
    int unanswered_ = 0;
    /// The queries asked and not yet ended, the one under way first.
    std::list<const Fetching*> line_;
};

} // namespace vesk
