#include "rounds/round_test.h"
#include "state/globals.h"
#include "wire/error_texts.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>

namespace vesk::test {
namespace {

using namespace std::chrono;
using Globals::history_struct;
using Peer = house::Server::Peer;

/// Servers that answer as no sound server would, and what the terminal makes of it.
class HostileServer : public RoundTest {
protected:
    std::vector<const history_struct*> saleRows() {
        std::vector<const history_struct*> rows;
        for (const history_struct& row : Globals::round.listHistory)
            if (row.isSale())
                rows.push_back(&row);
        return rows;
    }

    /// The queries for the day's stakes that the result server has been asked since the last call.
    int dayStakesAsked() {
        auto in = house().access();
        const auto asked = std::ranges::count_if(in.results.requests, [](const wire::Frame& request) {
            return wire::Reader(request.data).i16() == wire::GET_SALE;
        });
        in.results.requests.clear();
        return static_cast<int>(asked);
    }

    /// From now on the result server answers every query of that kind with "more follows", ten bytes at
    /// each drip, and never ends the reply; the other queries it answers as it should.
    void dribble(wire::QueryCode code) {
        dribbleReplyTo([code](Peer&, const wire::Frame& request) {
            return request.tran_type == wire::TRDB_TRAN && wire::Reader(request.data).i16() == code;
        });
    }
    /// The same for the requests that `which` picks.
    void dribbleReplyTo(std::function<bool(Peer&, const wire::Frame&)> which) {
        house()->results.intercept = [this, which = std::move(which)](Peer& peer,
                                                                      const wire::Frame& request) {
            if (!which(peer, request))
                return false;
            ++dribbled_;
            return true;
        };
    }
    /// How many of those queries have been asked.
    int dribbled() { return house()->results.intercept ? dribbled_ : 0; }
    /// Game time passes, and once such a query has been asked, a drip falls every 0.3 s of it, for as
    /// long as the link lasts.
    void dribbleFor(double seconds) {
        for (double waited = 0; waited < seconds; waited += drip) {
            if (auto in = house().access(); in.results.intercept && dribbled_ > 0)
                in.results.sendToAll(
                    {.tran_type = wire::TRDB_TRAN, .data = wire::Bytes(10), .iscontinue = true});
            const auto began = steady_clock::now();
            wait(drip);
            longestDrip =
                std::max(longestDrip, duration<double, std::milli>(steady_clock::now() - began).count());
        }
    }
    /// A click, or a key, and the two frames that answer it, in milliseconds of the wall clock.
    double answered(const std::string& name) {
        const auto began = steady_clock::now();
        driver().press(QString::fromStdString(name));
        return duration<double, std::milli>(steady_clock::now() - began).count();
    }

    /// The balance on screen is the house's.
    void expectTheHousesBalance() {
        const house::Cents cents = house()->books.account(player).balance();
        EXPECT_EQ(text("Balance"),
                  QString::asprintf("%d.%02d", int(cents / 100), int(cents % 100)).toStdString());
    }

    void typeLogin() {
        click("ButtonClear");
        driver().type(player);
        driver().key("Tab");
        driver().type("secret");
    }

    static constexpr double drip = 0.3;
    /// The wall clock's milliseconds that the longest drip's game time took, its frames run at once.
    double longestDrip = 0;

private:
    int dribbled_ = 0;
};

TEST_F(HostileServer, AQueryThatNeverEndsIsGivenUpInTimeWhileTheScreenGoesOn) {
    logIn();
    click("menu:Wheels");
    // Every query is answered by "more follows", ten bytes every 0.3 s, without end.
    // The drips go to whichever link is open, since the one that is given up is then gone.
    bool dripping = false;
    house()->results.intercept = [&](Peer&, const wire::Frame&) {
        dripping = true;
        return true;
    };
    const auto clicked = steady_clock::now();
    click("SingleTargetSpin");
    const duration<double> answered = steady_clock::now() - clicked;
    EXPECT_LT(answered, 2s) << "the click is answered at once";
    EXPECT_TRUE(shown("Loader")) << "and the game loads while the reply comes in";

    double waited = 0;
    for (; !shown("exit") && waited < 60; waited += 0.3) {
        if (auto in = house().access(); dripping)
            in.results.sendToAll({.tran_type = wire::TRDB_TRAN, .data = wire::Bytes(10), .iscontinue = true});
        wait(0.3);
    }
    std::cout << "the click answered in " << answered.count() << " s; the game open after " << waited
              << " s of dripping\n";
    EXPECT_LE(waited, static_cast<double>(Globals::deployment.frameWait.count()) + 0.6)
        << "the query is given up at its deadline, and the rest fail at once";
    EXPECT_FALSE(driver().outside.quit);
    click("exit");
    EXPECT_EQ(text("trouble"), "The link to the result server was lost. Please log in again.")
        << "no later reply could be told from the rest of that one";
}

TEST_F(HostileServer, ATicketNumberGivenToAnotherSaleBooksThatSale) {
    enter("SingleTargetSpin");
    click("chip:30");
    click("spot:2");
    fixDraw("SNGLO", {"0   "});
    sendBets();
    waitForNextRound();
    const int first = tickets().back().number;

    house()->game.numbersNextSale = first;
    click("spot:5", 2);
    fixDraw("SNGLO", {"0   "});
    sendBets();
    waitForNextRound();

    const auto rows = saleRows();
    ASSERT_EQ(rows.size(), 2U) << "a different sale under a held number is no resend";
    for (const auto& [row, stake] : {std::pair(rows[0], 30), std::pair(rows[1], 60)}) {
        EXPECT_EQ(row->trans_id, std::to_string(first));
        ASSERT_EQ(row->bets.size(), 1U);
        EXPECT_EQ(row->bets[0].nbet, stake);
        EXPECT_EQ(row->total_bet, stake);
    }
    expectBalance("9910.00");
}

TEST_F(HostileServer, ABurstOfPushesIsDrainedInSecondsAndTheReplyBehindItAnsweredAtOnce) {
    options.realTime = true;
    enter("SingleTargetSpin");
    click("chip:30");
    click("spot:2");
    constexpr int pushes = 10'001;
    {
        auto in = house().access();
        for (int i = 1; i <= pushes; ++i)
            in.game.sendToAll(
                {.tran_type = wire::IMMD_BALANCE_AMT, .data = wire::Writer().amount(i % 100).bytes()});
        in.game.refuseNextSale = -7;
    }
    const auto began = steady_clock::now();
    click("play");
    waitUntil([&] { return Globals::round.boolInteractable; }, 30);
    const double seconds = duration<double>(steady_clock::now() - began).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::cout << "10,001 pushes and the refusal behind them, in " << seconds << " s\n";
    EXPECT_LT(seconds, 5) << "drained in seconds, in real time at thirty frames a second";
    EXPECT_EQ(takeMessage(), wire::sale_err(-7)) << "the refusal behind them is answered";
    EXPECT_EQ(text("Balance"), "9999.00") << "and the last push stands: 10,001 % 100 is 1";
    EXPECT_EQ(text("totalBet"), "0.00");
}

/// A sale that the server leaves unanswered is told once the sale wait is over, and the board then follows
/// what the server says it holds, as after a reply that cannot be read. The reply that comes at last is
/// booked all the same, and the balance follows it.
TEST_F(HostileServer, ASaleNeverAnsweredIsToldAndTheBoardReopens) {
    enter("TargetSpin");
    stakeOnBoard(false);
    const std::string stake = text("totalBet");
    fixDraw(Globals::currentGame().code(), {"0999"});
    house()->game.delaying = true;
    click("play");
    const double due = duration<double>(Globals::deployment.saleWait).count();
    double waited = 0;
    for (; !shown("message") && waited < 2 * due; waited += drip)
        wait(drip);
    std::cout << "the unanswered sale told after " << waited << " s\n";
    EXPECT_NEAR(waited, due, 2 * drip);
    EXPECT_EQ(takeMessage(), "The server has not answered the sale");
    wait(0.2);
    EXPECT_TRUE(Globals::round.boolInteractable) << "the board reopens once the server has told its balance";
    EXPECT_EQ(text("totalBet"), "0.00");
    expectTheHousesBalance();
    EXPECT_TRUE(saleRows().empty());
    std::cout << "reopened with the balance " << text("Balance") << "\n";

    house()->game.delaying = false;
    waitUntil([&] { return !saleRows().empty(); }, 5);
    waitForNextRound();
    ASSERT_EQ(saleRows().size(), 1U) << "the late reply is booked";
    EXPECT_EQ(Globals::ConvertToDisplayMoney(saleRows()[0]->total_bet), stake);
    expectTheHousesBalance();
    EXPECT_EQ(tickets().size(), 1U);
    std::cout << "the late reply booked, the balance " << text("Balance") << "\n";
}

/// At a price other than 1, a sale left unanswered and then answered late is booked in money: its row, the
/// page's totals and the balance, to the cent, as the house holds them.
TEST_F(HostileServer, AtAHalfAPointALateReplyIsBookedInMoney) {
    options.house.price = 0.5;
    enter("TargetSpin");
    stakeOnBoard(false);
    const house::Cents points = centsOf(text("totalBet"));
    fixDraw(Globals::currentGame().code(), {"0999"});
    house()->game.delaying = true;
    click("play");
    const double due = duration<double>(Globals::deployment.saleWait).count();
    for (double waited = 0; !shown("message") && waited < 2 * due; waited += drip)
        wait(drip);
    EXPECT_EQ(takeMessage(), "The server has not answered the sale");
    wait(0.2);
    expectTheHousesBalance();

    house()->game.delaying = false;
    waitUntil([&] { return !saleRows().empty(); }, 5);
    waitForNextRound();
    ASSERT_EQ(saleRows().size(), 1U);
    const house::Cents cost = points / 2;
    EXPECT_EQ(centsOf(Globals::ConvertToDisplayMoney(saleRows()[0]->total_bet)), cost);
    expectTheHousesBalance();
    click("history");
    const std::string money = Globals::numberText(static_cast<double>(cost) / 100);
    EXPECT_EQ(text("row:0:bet"), money);
    const std::string totals = text("totals");
    EXPECT_EQ(totals.substr(0, totals.find("  ")), "Total Bet : " + money);
}

/// A result server that closes its link has lost it, as after a reply given up: the lobby says so and
/// offers the login again, and asks neither server anything.
TEST_F(HostileServer, AResultLinkClosedByTheServerIsALostLink) {
    logIn();
    house()->results.dropAll();
    wait(0.5);
    {
        auto in = house().access();
        in.results.recording = in.game.recording = true;
    }
    for (int time = 0; time < 2; ++time) {
        click("menu:Wheels");
        EXPECT_EQ(takeMessage(), "The link to the result server was lost.\nPlease log in again.");
    }
    EXPECT_EQ(text("trouble"), "The link to the result server was lost. Please log in again.");
    EXPECT_FALSE(shown("SingleTargetSpin"));
    {
        auto in = house().access();
        EXPECT_TRUE(in.results.requests.empty());
        EXPECT_TRUE(in.game.requests.empty());
    }
    click("logInAgain");
    EXPECT_TRUE(shown("USERNAME"));
    logIn();
    EXPECT_FALSE(shown("trouble"));
    EXPECT_FALSE(driver().outside.quit);
}

/// A row of a table of cases, by its name.
template <typename Row>
requires std::convertible_to<decltype(Row::name), std::string_view>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

struct Spoiled {
    const char* name;
    std::function<void(wire::Frame&)> spoil;
};

void setDebitTotal(wire::Frame& reply, double total) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 8>>(total);
    std::ranges::copy(bytes, reply.data.begin() + 12);
}

/// The reply's count of draws, at 10, or of its first draw's lines, at 32.
std::function<void(wire::Frame&)> countOf(std::size_t at, std::int16_t count) {
    return [at, count](wire::Frame& reply) {
        const auto bytes = std::bit_cast<std::array<std::uint8_t, 2>>(count);
        std::ranges::copy(bytes, reply.data.begin() + static_cast<std::ptrdiff_t>(at));
    };
}

/// The first draw's game code, at 20, or its time, at 25.
std::function<void(wire::Frame&)> textOf(std::size_t at, std::string_view text) {
    return [at, text](wire::Frame& reply) {
        std::ranges::copy(text, reply.data.begin() + static_cast<std::ptrdiff_t>(at));
    };
}

class UnreadableSaleReply : public HostileServer, public testing::WithParamInterface<Spoiled> {};

TEST_P(UnreadableSaleReply, IsToldAtOnceAndTheBoardFollowsWhatTheServerHolds) {
    enter("SingleTargetSpin");
    click("chip:30");
    click("spot:2");
    house()->game.spoilsNextSaleReply = GetParam().spoil;
    click("play");
    EXPECT_EQ(text("message"), "The server's reply cannot be read") << "at once";
    wait(0.2);
    EXPECT_TRUE(Globals::round.boolInteractable) << "betting reopens once the server has told its balance";
    EXPECT_EQ(text("totalBet"), "0.00");
    expectBalance("9970.00");
    ASSERT_FALSE(Globals::round.listHistory.empty());
    EXPECT_EQ(Globals::round.listHistory.back().bal_cr_dr, -30) << "the stake shows in the history";
    EXPECT_TRUE(saleRows().empty());
    std::cout << GetParam().name << ": said at the click; after 0.2 s betting open, shown " << text("Balance")
              << ", rows of sales " << saleRows().size() << ", the balance's change "
              << Globals::round.listHistory.back().bal_cr_dr << "\n";

    click("spot:7");
    fixDraw("SNGLO", {"7   "});
    sendBets();
    waitForNextRound();
    expectBalance("10210.00");
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableSaleReply,
    testing::Values(Spoiled{"NoData", [](wire::Frame& reply) { reply.data.clear(); }},
                    Spoiled{"HugeTotal", [](wire::Frame& reply) { setDebitTotal(reply, 1e13); }},
                    Spoiled{"NaNTotal", [](wire::Frame& reply) { setDebitTotal(reply, std::nan("")); }},
                    // Counts that leave the one draw of one line behind them unread.
                    Spoiled{"DrawsBelowZero", countOf(10, -1)}, Spoiled{"NoDraws", countOf(10, 0)},
                    Spoiled{"LinesBelowZero", countOf(32, -1)},
                    Spoiled{"LinesAtTheLeast", countOf(32, std::numeric_limits<std::int16_t>::min())},
                    Spoiled{"NoLines", countOf(32, 0)},
                    Spoiled{"BytesBeyondTheCounts",
                            [](wire::Frame& reply) {
                                reply.data.insert(reply.data.end(), {'1', '2', '3', '4'});
                            }},
                    // A Keno line, which the open game would read as its own.
                    Spoiled{"AnotherGame", textOf(20, "KEN1O")}),
    [](const auto& info) { return std::string(info.param.name); });

class ForeignSaleReply : public HostileServer, public testing::WithParamInterface<Spoiled> {};

/// A reply for a draw that was not sold, or of another game, would put that sale in the open game's
/// history and give it the open game's result. It cannot be read, and the board follows what the server
/// holds.
TEST_P(ForeignSaleReply, IsNotBookedUnderTheOpenGame) {
    enter("TargetTimer");
    click("chip:10");
    click("spot:7");
    fixDraw("TRIPF", {"0000"});
    house()->game.spoilsNextSaleReply = GetParam().spoil;
    sendBets();
    EXPECT_EQ(text("message"), "The server's reply cannot be read") << "as betting closes";
    wait(0.2);
    EXPECT_TRUE(saleRows().empty());
    expectBalance("9990.00");
    ASSERT_FALSE(Globals::round.listHistory.empty());
    EXPECT_EQ(Globals::round.listHistory.back().bal_cr_dr, -10) << "the stake shows in the history";

    waitForNextRound();
    EXPECT_TRUE(saleRows().empty()) << "and no result makes it a ticket";
    expectBalance("9990.00");
    std::cout << GetParam().name << ": shown " << text("Balance") << ", rows of sales " << saleRows().size()
              << "\n";
}

INSTANTIATE_TEST_SUITE_P(, ForeignSaleReply,
                         testing::Values(Spoiled{"AnotherGame", textOf(20, "KEN1O")},
                                         Spoiled{"AnotherDraw", textOf(25, "000000")}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The history is the visit's, the booked draws the session's: a reply that comes again after the player
/// has left the game and come back books its draw neither in the new history nor in the balance.
TEST_F(HostileServer, AReplyOfAnEarlierVisitBooksNothingAgain) {
    enter("TargetTimer");
    click("chip:10");
    click("spot:7");
    fixDraw("TRIPF", {"0000"});
    sendBets();
    waitForNextRound();
    ASSERT_EQ(saleRows().size(), 1U);
    expectBalance("9990.00");

    click("exit");
    enter("TargetTimer");
    EXPECT_TRUE(Globals::round.listHistory.empty());
    for (const int raise : {0, 1}) {
        house()->game.repeatLastSaleReply(raise);
        wait(0.2);
    }
    EXPECT_TRUE(saleRows().empty());
    expectBalance("9990.00");

    click("chip:10");
    click("spot:7");
    fixDraw("TRIPF", {"0000"});
    sendBets();
    house()->game.repeatLastSaleReply(0);
    waitForNextRound();
    EXPECT_EQ(saleRows().size(), 1U) << "the new visit's sale, once";
    expectBalance("9980.00");
}

struct UnreadList {
    const char* name;
    wire::Bytes reply;
};

void PrintTo(const UnreadList& list, std::ostream* out) {
    *out << list.name;
}

class UnreadableGameList : public HostileServer, public testing::WithParamInterface<UnreadList> {};

/// A menu whose games cannot be read shows none, says so at once and keeps the way back in view.
TEST_P(UnreadableGameList, IsSaidWithTheWayBack) {
    logIn();
    house()->results.intercept = [reply = GetParam().reply](Peer& peer, const wire::Frame& request) {
        if (request.tran_type != wire::TRDB_TRAN || wire::Reader(request.data).i16() != wire::GET_GAME)
            return false;
        peer.connection.send({wire::TRDB_TRAN, reply});
        return true;
    };
    click("menu:Wheels");
    EXPECT_EQ(takeMessage(), "The games of this menu could not be read.\nPlease log in again.");
    EXPECT_EQ(text("trouble"), "The games of this menu could not be read. Please log in again.");
    EXPECT_FALSE(shown("TargetTimer"));

    house()->results.intercept = nullptr;
    click("logInAgain");
    ASSERT_TRUE(shown("USERNAME"));
    logIn();
    click("menu:Wheels");
    EXPECT_TRUE(shown("TargetTimer"));
    EXPECT_FALSE(shown("logInAgain"));
}

/// One game of a timed triple chance, as the list gives it.
wire::Bytes oneGame(int count) {
    return wire::Writer()
        .i16(0)
        .i16(count)
        .text("TRIPF", 6, '\0')
        .text("Triple Chance", 21, '\0')
        .text("C", 1)
        .zeros(4)
        .amount(100)
        .text("F", 1)
        .zeros(15)
        .i16(1)
        .text("120000", 6)
        .bytes();
}

INSTANTIATE_TEST_SUITE_P(, UnreadableGameList,
                         testing::Values(UnreadList{"CountCutShort", {0, 0, 1}},
                                         UnreadList{"TwoCountedOneSent", oneGame(2)},
                                         UnreadList{"CountBelowZero", oneGame(-1)}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A frame of the game server's, its header and all, sent on the result link before a reply, stands in for
/// no reply.
TEST_F(HostileServer, AFrameOfTheOtherLinkSpoilsNoReply) {
    logIn();
    house()->results.intercept = [](Peer& peer, const wire::Frame& request) {
        if (request.tran_type == wire::TRDB_TRAN && wire::Reader(request.data).i16() == wire::GET_GAME)
            peer.connection.sendBytes(
                wire::encodeFrame({.tran_type = wire::IMMD_BALANCE_AMT}, wire::Header::sheader, 0x01020304));
        return false;
    };
    click("menu:Wheels");
    EXPECT_TRUE(shown("TargetTimer"));
    EXPECT_EQ(takeMessage(), "");
    click("TargetTimer");
    EXPECT_EQ(takeMessage(), "") << "nor the game's details after it";
}

struct StakesCase {
    const char* button;
    /// The spot that is staked; the multi-wheels take their first wheel's.
    const char* spot;
    enum { Accepted, RefusedInALine, RefusedAsAWhole } sale;
    int asked;
};

std::string nameOf(const StakesCase& row) {
    constexpr std::array sales{"Accepted", "RefusedInALine", "RefusedAsAWhole"};
    return std::string(row.button) + sales.at(row.sale);
}

void PrintTo(const StakesCase& row, std::ostream* out) {
    *out << nameOf(row);
}

class DayStakes : public HostileServer, public testing::WithParamInterface<StakesCase> {};

/// A table of one wheel fetches the day's stakes again after a sale that stands or is refused line by
/// line; a multi-wheel game, whose day is several tables', does not.
TEST_P(DayStakes, AreFetchedAgainAfterASaleThatMayHaveChangedThem) {
    enter(GetParam().button);
    wait(0.2);
    if (shown("sidePage"))
        click("sidePage");
    house()->results.recording = true;
    dayStakesAsked();
    click("chip:10");
    click(GetParam().spot);
    if (GetParam().sale == StakesCase::RefusedInALine)
        house()->game.refuseNextLine = -41;
    if (GetParam().sale == StakesCase::RefusedAsAWhole)
        house()->game.refuseNextSale = -7;
    sendBets();
    wait(0.2);
    EXPECT_EQ(dayStakesAsked(), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    , DayStakes,
    testing::Values(StakesCase{"RouletteSpin", "spot:17", StakesCase::Accepted, 1},
                    StakesCase{"RouletteSpin", "spot:17", StakesCase::RefusedInALine, 1},
                    StakesCase{"RouletteSpin", "spot:17", StakesCase::RefusedAsAWhole, 0},
                    StakesCase{"8WheelRolletSpin", "spot:6", StakesCase::RefusedInALine, 0},
                    StakesCase{"8WheelRolletSpin", "spot:6", StakesCase::Accepted, 0}),
    [](const auto& info) { return nameOf(info.param); });

class DribbledQuery;

/// A query that the result server answers without end, how the player comes to ask it, and what it
/// leaves once it is given up.
struct Dribbled {
    const char* name;
    wire::QueryCode code;
    /// Up to the moment before it is asked.
    std::function<void(DribbledQuery&)> reach;
    /// The press or key that asks it; none for a query that the terminal asks of itself.
    const char* ask;
    /// A press made while the reply comes in, and what shows at once that it was answered.
    const char* press;
    std::function<bool(DribbledQuery&)> pressAnswered;
    /// What the failed query leaves, as it leaves it when the server does not answer.
    std::function<void(DribbledQuery&)> failed;
};

class DribbledQuery : public HostileServer, public testing::WithParamInterface<Dribbled> {
public:
    using HostileServer::click, HostileServer::text, HostileServer::shown, HostileServer::enabled,
        HostileServer::takeMessage, HostileServer::logIn, HostileServer::enter, HostileServer::driver,
        HostileServer::fixDraw, HostileServer::waitForResult, HostileServer::waitForNextRound,
        HostileServer::tickets, HostileServer::playScratchCard, HostileServer::stakeOnBoard,
        HostileServer::typeLogin, HostileServer::expectTheHousesBalance;

    void chooseToday() {
        const wire::b_date today = wire::b_date::of(Globals::GetServerTime());
        for (const auto& [part, value] :
             {std::pair{"date:day", today.day}, {"date:month", today.month}, {"date:year", today.year}}) {
            click(part);
            driver().type(QString::number(value));
        }
    }
};

/// Each query is fetched while the screen goes on drawing and answering presses, and none is asked over
/// another; after its deadline it fails as it fails when no answer comes.
TEST_P(DribbledQuery, IsGivenUpAtItsDeadlineWhilePressesAreAnswered) {
    const Dribbled& query = GetParam();
    query.reach(*this);
    dribble(query.code);
    const double asked = query.ask ? answered(query.ask) : 0;
    EXPECT_LT(asked, 500) << "the press that asks it is answered at once";
    for (double waited = 0; dribbled() == 0 && waited < 30; waited += drip)
        dribbleFor(drip);
    dribbleFor(1);
    ASSERT_EQ(dribbled(), 1);
    EXPECT_LT(longestDrip, 500) << "no frame waits for the reply";
    const double pressed = answered(query.press);
    EXPECT_LT(pressed, 500);
    EXPECT_TRUE(query.pressAnswered(*this)) << "the press is answered while the reply comes in";
    std::cout << query.name << ": asked in " << asked << " ms, the longest 0.3 s of frames since took "
              << longestDrip << " ms, a press meanwhile answered in " << pressed << " ms\n";
    RecordProperty("pressedMs", std::to_string(pressed));

    dribbleFor(static_cast<double>(Globals::deployment.frameWait.count()));
    EXPECT_EQ(dribbled(), 1) << "no query was asked over it";
    house()->results.intercept = nullptr;
    query.failed(*this);
    EXPECT_FALSE(driver().outside.quit);
}

const Dribbled dribbledQueries[] = {
    {"Menus", wire::INIT_TRDB, [](DribbledQuery& test) { test.typeLogin(); }, "Return", "ButtonClear",
     [](DribbledQuery& test) { return test.text("USERNAME").empty(); },
     [](DribbledQuery& test) {
         test.click("agree");
         EXPECT_EQ(test.takeMessage(), "The link to the result server was lost.\nPlease log in again.");
         EXPECT_EQ(test.text("trouble"), "The link to the result server was lost. Please log in again.");
     }},
    {"GameList", wire::GET_GAME, [](DribbledQuery& test) { test.logIn(); }, "menu:Wheels", "account",
     [](DribbledQuery& test) { return test.shown("report"); },
     [](DribbledQuery& test) {
         EXPECT_EQ(test.takeMessage(), "The link to the result server was lost.\nPlease log in again.");
         EXPECT_FALSE(test.shown("SingleTargetSpin"));
     }},
    {"BetStatus", wire::GET_BET_STATUS,
     [](DribbledQuery& test) {
         test.logIn();
         test.driver().browseTo("SingleTargetSpin");
         test.click("SingleTargetSpin");
     },
     "level:1", "level:2", [](DribbledQuery& test) { return test.shown("level:2") && !test.shown("play"); },
     [](DribbledQuery& test) {
         // The board opens, and the server decides on the sale: no message may say that the table is closed.
         EXPECT_EQ(test.takeMessage(), "The result server did not say whether the table takes bets.");
         ASSERT_TRUE(test.shown("play"));
         test.stakeOnBoard(false);
         test.click("play");
         test.waitForNextRound();
         EXPECT_EQ(test.tickets().size(), 1U);
         test.expectTheHousesBalance();
     }},
    {"ResultSheet", wire::GET_RESULTS,
     [](DribbledQuery& test) {
         test.enter("KenoSpin");
         test.click("results");
         test.click("resultSheet");
         test.chooseToday();
     },
     "date:submit", "resultSheet",
     [](DribbledQuery& test) {
         return test.shown("date:submit") &&
                test.text("drawsNote") == "The draws of that day are on their way.";
     },
     [](DribbledQuery& test) {
         test.click("date:cancel");
         EXPECT_EQ(test.text("drawsNote"), "No draws were made on this day.");
     }},
    {"DayStakes", wire::GET_SALE,
     [](DribbledQuery& test) {
         test.enter("dravoniRouletteSpin");
         test.click("chip:10");
         test.click("spot:17");
         test.fixDraw(Globals::currentGame().code(), {"17  "});
         test.click("play");
     },
     // The stakes of the day are asked again as the ball's show ends.
     nullptr, "chip:50", [](DribbledQuery& test) { return test.text("chip:50") != "<absent>"; },
     [](DribbledQuery& test) {
         test.waitForNextRound();
         EXPECT_TRUE(test.enabled("spot:17")) << "the table opens for the next round";
     }},
    {"CardPrizes", wire::GET_SCHEME, [](DribbledQuery& test) { test.enter("Scratch"); }, "price:20", "play",
     [](DribbledQuery& test) { return !test.enabled("play") && test.tickets().empty(); },
     [](DribbledQuery& test) { EXPECT_TRUE(test.enabled("play")) << "the card goes on sale"; }},
    {"TicketsPrizes", wire::GET_RESULTS,
     [](DribbledQuery& test) {
         test.enter("Scratch");
         test.playScratchCard(false);
         test.click("history");
     },
     "lookUp:0", "closeResults", [](DribbledQuery& test) { return !test.shown("closeResults"); },
     [](DribbledQuery& test) {
         test.click("lookUp:0");
         EXPECT_TRUE(test.shown("closeResults"));
         EXPECT_FALSE(test.shown("drawn:won"));
     }},
    {"Winnings", wire::GET_WINNING,
     [](DribbledQuery& test) {
         test.enter("KenoSpin");
         test.stakeOnBoard(true);
     },
     "play", "Balance", [](DribbledQuery& test) { return test.shown("result"); },
     [](DribbledQuery& test) {
         test.waitForNextRound();
         test.expectTheHousesBalance();
         ASSERT_FALSE(Globals::round.listHistory.empty());
         EXPECT_EQ(Globals::round.listHistory.back().close_bal(), Globals::accountBalance())
             << "the win that was pushed stands in the history";
     }},
};

INSTANTIATE_TEST_SUITE_P(, DribbledQuery, testing::ValuesIn(dribbledQueries),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the result server fails to tell what a ticket won.
struct UnreadWin {
    const char* name;
    enum Fault {
        /// The reply comes ten bytes at a time without end, and is given up with its link.
        Dribbled,
        /// No reply comes, and the link closes 0.3 s after the question.
        LinkClosed,
        /// No reply comes; the link stays.
        Unanswered
    } fault;
    const char* told;
};

constexpr const char* lostLink =
    "The winnings could not be read.\nThe link to the result server was lost.\nPlease log in again.";

class WinNotRead : public HostileServer, public testing::WithParamInterface<UnreadWin> {};

/// A win that the result server does not tell is never shown as 0: the row says that it is not known, the
/// player is told, and it is asked again once the link allows.
TEST_P(WinNotRead, IsMarkedNotKnownAndToldAndAskedAgain) {
    const UnreadWin::Fault fault = GetParam().fault;
    enter("KenoSpin");
    house()->game.pushesWins = false;
    click("spot:80");
    click("quantity");
    driver().key("Backspace");
    driver().type("2");
    click("addToCart");
    std::vector<std::string> balls{"80  "};
    for (int ball = 1; balls.size() < 20; ++ball)
        balls.push_back(QString::asprintf("%02d  ", ball).toStdString());
    fixDraw(Globals::currentGame().code(), balls);
    const auto asksWinnings = [](Peer&, const wire::Frame& request) {
        return request.tran_type == wire::TRDB_TRAN && wire::Reader(request.data).i16() == wire::GET_WINNING;
    };
    int swallowed = 0;
    if (fault == UnreadWin::Dribbled)
        dribble(wire::GET_WINNING);
    else
        // Only the first question goes unanswered.
        house()->results.intercept = [&](Peer& peer, const wire::Frame& request) {
            return asksWinnings(peer, request) && swallowed++ == 0;
        };
    const auto asked = [&] { return fault == UnreadWin::Dribbled ? dribbled() : swallowed; };
    click("play");
    for (double waited = 0; asked() == 0 && waited < 30; waited += drip)
        dribbleFor(drip);
    ASSERT_EQ(asked(), 1);
    if (fault == UnreadWin::LinkClosed) {
        wait(0.3);
        house()->results.dropAll();
    }
    const std::string told = GetParam().told;
    double waited = 0;
    for (; text("message") != told && waited < 30; waited += drip)
        dribbleFor(drip);
    std::cout << GetParam().name << ": the player told " << waited << " s after the question\n";
    EXPECT_EQ(takeMessage(), told);
    EXPECT_LE(waited, static_cast<double>(Globals::deployment.frameWait.count()) + 2 * drip);
    house()->results.intercept = nullptr;
    waitForNextRound();

    const auto rows = saleRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0]->winUnread);
    click("history");
    EXPECT_EQ(text("row:0:win"), "not known");
    EXPECT_EQ(text("row:0:closing"), "not known") << "nor does the balance that it closes on count it as 0";
    const std::string totals = text("totals");
    EXPECT_EQ(totals.substr(totals.rfind("Total Win")), "Total Win : not known");
    click("close");
    const house::Ticket ticket = tickets().back();
    ASSERT_TRUE(ticket.win && *ticket.win > 0) << "the house paid the ticket";
    std::cout << GetParam().name << ": the balance shows " << text("Balance") << ", the house holds "
              << house()->books.account(player).balance() << " cents\n";
    if (fault != UnreadWin::Unanswered)
        return;
    // The reply owed for the question given up is let go once the link has been idle; then it is asked again.
    double reread = 0;
    whileWaiting = [&] { reread += 0.2; };
    waitUntil([&] { return !saleRows().at(0)->winUnread; }, 90);
    std::cout << "the win read " << reread << " s later\n";
    EXPECT_EQ(saleRows().size(), 1U);
    EXPECT_EQ(saleRows()[0]->total_win * 100, static_cast<double>(*ticket.win));
    click("history");
    EXPECT_EQ(text("row:0:win"), QString::number(static_cast<double>(*ticket.win) / 100).toStdString())
        << "Keno's history shows whole amounts";
}

INSTANTIATE_TEST_SUITE_P(, WinNotRead,
                         testing::Values(UnreadWin{"Dribbled", UnreadWin::Dribbled, lostLink},
                                         UnreadWin{"LinkClosed", UnreadWin::LinkClosed, lostLink},
                                         UnreadWin{
                                             "Unanswered", UnreadWin::Unanswered,
                                             "The winnings could not be read.\nThey will be asked again."}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A login whose reply does not come: the server that holds it back, and what the failed login tells.
struct HeldLogin {
    const char* name;
    /// The game server keeps its reply back; the result server dribbles its reply without end.
    bool byTheGameServer;
    const char* told;
};

class LoginReplyHeld : public HostileServer, public testing::WithParamInterface<HeldLogin> {
protected:
    /// How many logins the server holding its reply has been sent.
    std::atomic<int> asked{0};
};

/// Both logins are awaited while the login screen goes on answering, and each fails at its deadline with
/// the text of a login that has no answer.
TEST_P(LoginReplyHeld, IsGivenUpAtItsDeadlineWhilePressesAreAnswered) {
    const HeldLogin& login = GetParam();
    typeLogin();
    if (login.byTheGameServer)
        house()->game.intercept = [this](Peer&, const wire::Frame& request) {
            return request.tran_type == wire::LOGIN && ++asked > 0;
        };
    else
        dribbleReplyTo([this](Peer& peer, const wire::Frame& request) {
            if (request.tran_type != wire::TRDB_LOGIN)
                return false;
            // The drips go only to terminals that the server knows.
            peer.player = player;
            return ++asked > 0;
        });
    const double pressedLogin = answered("Return");
    EXPECT_LT(pressedLogin, 500) << "the press that logs in is answered at once";
    for (double waited = 0; asked == 0 && waited < 30; waited += drip)
        dribbleFor(drip);
    answered("Return");
    dribbleFor(1);
    ASSERT_EQ(asked, 1) << "a second press is not taken while the login is under way";
    EXPECT_LT(longestDrip, 500) << "no frame waits for the reply";
    const double pressed = answered("ButtonClear");
    EXPECT_LT(pressed, 500);
    EXPECT_TRUE(text("USERNAME").empty()) << "the press is answered while the reply is awaited";
    EXPECT_FALSE(shown("message")) << "and the login is still under way";
    std::cout << login.name << ": the login pressed in " << pressedLogin
              << " ms, the longest 0.3 s of frames "
              << "since took " << longestDrip << " ms, a press meanwhile answered in " << pressed << " ms\n";
    RecordProperty("pressedMs", std::to_string(pressed));

    double waited = 1;
    for (; !shown("message") && waited < 30; waited += drip)
        dribbleFor(drip);
    // A reply that never begins is given up after the patience, one that keeps on coming at the deadline.
    const auto due = login.byTheGameServer ? duration<double>(Globals::deployment.patience)
                                           : duration<double>(Globals::deployment.frameWait);
    EXPECT_NEAR(waited, due.count(), 2 * drip);
    EXPECT_EQ(takeMessage(), login.told);
    EXPECT_FALSE(Globals::login.isLoggedIn);
    const auto in = house().access();
    EXPECT_EQ(in.game.connections() + in.results.connections(), 0U) << "no socket is left open";
    in.game.intercept = in.results.intercept = nullptr;
    EXPECT_FALSE(driver().outside.quit);
}

/// A server whose queue of connections is full neither takes another nor refuses it. The connection is given
/// up after the patience, and the login screen answers meanwhile.
TEST_F(HostileServer, AConnectionNeitherMadeNorRefusedHoldsNoFrame) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listening, 0), 0);
    ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size), 0);
    // Nothing is accepted: once the queue holds what it can, the system lets a new connection hang.
    std::vector<int> queued;
    for (int i = 0; i < 3; ++i) {
        queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        ::connect(queued.back(), reinterpret_cast<sockaddr*>(&address), size);
    }

    // The terminal, made here, takes its deployment afresh.
    typeLogin();
    const Globals::Deployment sound = Globals::deployment;
    Globals::deployment.server.server_port = ntohs(address.sin_port);
    const double pressedLogin = answered("Return");
    EXPECT_LT(pressedLogin, 500) << "the press that logs in is answered at once";
    wait(1);
    const double pressed = answered("ButtonClear");
    EXPECT_LT(pressed, 500);
    EXPECT_TRUE(text("USERNAME").empty()) << "the press is answered while the connection is awaited";
    EXPECT_FALSE(shown("message")) << "and the login is still under way";
    std::cout << "the login pressed in " << pressedLogin << " ms, a press meanwhile answered in " << pressed
              << " ms\n";
    double waited = 1;
    for (; !shown("message") && waited < 30; waited += drip)
        wait(drip);
    EXPECT_NEAR(waited, duration<double>(Globals::deployment.patience).count(), 2 * drip);
    EXPECT_EQ(takeMessage(), "Connection Failed...");
    EXPECT_FALSE(Globals::login.isLoggedIn);

    Globals::deployment = sound;
    for (const int socket : queued)
        ::close(socket);
    ::close(listening);
}

/// The scripted terminal, given the ports of servers in another process, lets the real time pass that they
/// take to answer, so that a screen outside the lobby opens against a server slower than its own house.
TEST_F(HostileServer, TheDriveAwaitsServersOfItsOwnInRealTime) {
    house::House slow({});
    {
        auto in = slow.access();
        in.game.login.minorVersion = options.deployment.server.m_minVersion;
        in.results.intercept = [](Peer&, const wire::Frame&) {
            std::this_thread::sleep_for(50ms);
            return false;
        };
        options.gamePort = in.game.port();
        options.resultPort = in.results.port();
    }
    const auto began = steady_clock::now();
    driver().openScreen("FunAB");
    const double seconds = duration<double>(steady_clock::now() - began).count();
    std::cout << "FunAB opened against a result server that takes 50 ms for each answer, in " << seconds
              << " s\n";
    EXPECT_TRUE(shown("exit")) << "the screen has opened";
    EXPECT_TRUE(Globals::login.isLoggedIn);
    EXPECT_LT(seconds, 15);
}

/// A name server that does not answer for a while: the seconds that the lookup of each host name stalls.
struct StalledLookup {
    const char* name;
    double seconds;
    /// The login's message; none when it goes through.
    const char* told;
};

class HostNameLookup : public HostileServer, public testing::WithParamInterface<StalledLookup> {
protected:
    ~HostNameLookup() override { engine::Socket::resolver = nullptr; }

    /// Stalls, and then finds the house on this machine whatever the name.
    static int stalling(const char*, const char* port, const addrinfo* hints, addrinfo** found) {
        std::this_thread::sleep_for(duration<double>(stall));
        return ::getaddrinfo("127.0.0.1", port, hints, found);
    }
    static inline std::atomic<double> stall = 0;
};

/// A host name is looked up beside the screen, which goes on drawing and answering, within the patience of
/// the connection that it is for.
TEST_P(HostNameLookup, HoldsNoFrame) {
    const StalledLookup& lookup = GetParam();
    options.realTime = true;
    typeLogin();
    const Globals::Deployment sound = Globals::deployment;
    Globals::deployment.server.ip = "stalls.example";
    stall = lookup.seconds;
    engine::Socket::resolver = stalling;
    const double pressedLogin = answered("Return");
    driver().takeFrameTimes();
    wait(1);
    const std::vector<double> frames = driver().takeFrameTimes();
    EXPECT_LT(pressedLogin, 500) << "the press that logs in is answered at once";
    EXPECT_GE(frames.size(), 29U) << "a second of frames is drawn meanwhile";
    const double longest = frames.empty() ? 0 : std::ranges::max(frames);
    EXPECT_LT(longest, 500);
    ASSERT_TRUE(shown("ButtonClear")) << "the login is still under way";
    const double pressed = answered("ButtonClear");
    EXPECT_LT(pressed, 500) << "and a press while the name is looked up";
    EXPECT_TRUE(text("USERNAME").empty());
    double waited = 1;
    for (; !shown("message") && !Globals::login.isLoggedIn && waited < 30; waited += drip)
        wait(drip);
    std::cout << lookup.name << ": the login pressed in " << pressedLogin << " ms, " << frames.size()
              << " frames drawn in the first second, the longest in " << longest
              << " ms, a press answered in " << pressed << " ms; the login ended after " << waited << " s\n";
    if (lookup.told) {
        EXPECT_NEAR(waited, duration<double>(Globals::deployment.patience).count(), 2 * drip);
        EXPECT_EQ(takeMessage(), lookup.told);
        EXPECT_FALSE(Globals::login.isLoggedIn);
    } else {
        EXPECT_TRUE(Globals::login.isLoggedIn) << "the login goes through once both names are found";
        EXPECT_NEAR(waited, 2 * lookup.seconds, 0.5 + 2 * drip);
    }
    Globals::deployment = sound;
}

INSTANTIATE_TEST_SUITE_P(, HostNameLookup,
                         testing::Values(StalledLookup{"Slow", 1.5, nullptr},
                                         StalledLookup{"BeyondThePatience", 7, "Connection Failed..."}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(, LoginReplyHeld,
                         testing::Values(HeldLogin{"ResultServerDribbles", false, "TRDB Connection Failed!!"},
                                         HeldLogin{"GameServerWithholds", true, "Connection Failed..."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vesk::test
