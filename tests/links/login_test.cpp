/*
 * Checks how the terminal logs in to the game server and the results server, keeps both links
 * alive and ends when one is lost. Requests recorded by the house are compared with bytes written
 * out by hand, and faults are set on the house before a login or while a game is open. Most waits
 * use pump(), which lets the terminal's time run while the house's clock stands, so time limits
 * are tested from both sides with exact seconds.
 */
#include "links/link_test.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using Globals::login;
using Login = LinkTest;

TEST_F(Login, MeetsBothServersAndTakesTheirClockAndBalance) {
    ASSERT_TRUE(logIn("abc"));
    EXPECT_EQ(house->game.requests.at(0).data,
              hex("00000000 'anna           ' 7274764445464748 000000000000000000000000 'A'"));
    // Numbers go out low byte first: C04DB569 is 1773489600, noon on 14 March 2026 in UTC, and
    // 0C130100 is 70412, the machine number expected below. The password has a different form here
    // than in the game server's request.
    EXPECT_EQ(house->results.requests.at(0).data, hex("'VESK01' C04DB569 'VESK01' 0C130100 'anna           "
                                                      "abc00000' 000000000000000000000000 'A' 0100 0000"));
    EXPECT_EQ(std::tuple(login.UserType, login.machine, login.changePasswd), std::tuple(0, 70412U, false));
    EXPECT_EQ(Globals::money.userMoney, 10'000);
    // The house is not visited during these 61 s, so the terminal has to carry the server's time
    // on by itself, from 12:00:00 to 12:01:01.
    run(61);
    EXPECT_EQ(wire::clockText(Globals::GetServerTime()), "12:01:01");

    const auto menus = Globals::catalogue.MenuItems.size();
    links.disconnect();
    ASSERT_TRUE(logIn());
    // A second login must replace the menus of the first and not append to them.
    EXPECT_EQ(Globals::catalogue.MenuItems.size(), menus);
}

TEST_F(Login, TheLobbyReckonsTheBalanceAsTheGamesDo) {
    // A balance of 18765.50 under a maximum debit of 1e308, then of 1e12.
    for (const char* maxDebit : {"A0C8EB85F3CCE17F", "000000A2941A6D42"}) {
        house->results.intercept = [maxDebit](house::Server::Peer& peer, const wire::Frame& request) {
            // False hands the request on to the server's usual answer, so only the first query of
            // the results link is replaced.
            if (request.tran_type != wire::TRDB_TRAN || request.data.at(0) != wire::INIT_TRDB)
                return false;
            peer.connection.send(
                {request.tran_type, hex(std::string("0000 0000 000000006053D240 ") + maxDebit)});
            return true;
        };
        // Clears what the round before left, so that a wrong balance cannot pass on old values.
        Globals::money = {};
        ASSERT_TRUE(logIn());
        const double inLobby = Globals::money.userMoney;
        Globals::RestartBroadcastReseiver(Globals::Gate::Open);
        // Compared exactly: the login and the restart in a game must round in the same way, even
        // under a maximum where cents have no meaning.
        EXPECT_EQ(inLobby, Globals::money.userMoney) << "in a game";
        links.disconnect();
    }
    EXPECT_EQ(Globals::money.userMoney, 18'765.5);
}

TEST_F(Login, EachFailureIsExplainedAndLeavesNoSocketOpen) {
    // The cases without an answer wait this long before they fail, so a short patience keeps the
    // test quick.
    Globals::deployment.patience = 400ms;
    using Inside = house::House::Access;
    // True marks the request as dealt with, so the server stays connected but does not answer it.
    const auto swallow = [](house::Server::Peer&, const wire::Frame&) { return true; };
    // What is shown, and what is kept as the last error where nothing is shown.
    const std::tuple<std::function<void(Inside)>, std::string, std::string> cases[] = {
        {[](Inside in) { in.game.login.refusal = -5; }, " Invalid Password", " Invalid Password"},
        {[](Inside in) { in.game.login.refusal = -1; }, "", " Operation Fail "},
        {[](Inside in) { in.game.login.status = 'U'; }, "Invalid Login ", "Invalid Login "},
        {[](Inside in) { in.game.login.offline = true; }, "Server is Offline!!\nPlease Try After Sometime!!",
         "Server is Offline!!\nPlease Try After Sometime!!"},
        {[](Inside in) { in.game.login.minorVersion = 19; }, "", ""},
        {[](Inside in) { in.game.silent = true; }, "Connection Failed...", "Connection Failed..."},
        {[&](Inside in) { in.game.intercept = swallow; }, "Connection Failed...", "Connection Failed..."},
        {[](Inside in) { in.results.refusesLogin = true; }, "", "TRDB Connection Failed!!"},
    };
    for (const auto& [spoil, text, kept] : cases) {
        // Without clearing both, the text of the case before could satisfy this one.
        login.Server_Error.clear();
        messages.CloseButtonClick();
        spoil(house.access());
        EXPECT_FALSE(logIn());
        EXPECT_EQ(message(), text);
        EXPECT_EQ(login.Server_Error, kept) << text;
        const Inside in = house.access();
        EXPECT_EQ(in.game.connections() + in.results.connections(), 0U) << text;
        // Each fault is taken back, or it would also spoil the cases after it and the login at the
        // end.
        in.game.login = {};
        in.game.silent = in.results.refusesLogin = false;
        in.game.intercept = nullptr;
    }
    // The case with minor version 19 shows and keeps no text; this flag is its result, and it
    // outlasts the cases that follow.
    EXPECT_TRUE(messages.updateWanted());
    Globals::deployment.patience = 5s;
    EXPECT_TRUE(logIn());
    EXPECT_EQ(quits, 0);
}

TEST_F(Login, ALongPasswordIsNeverSent) {
    // The password field in the login request holds eight bytes, so nine characters must be
    // refused before anything goes out.
    EXPECT_FALSE(logIn("123456789"));
    EXPECT_NE(message(), "");
    EXPECT_TRUE(house->game.requests.empty());
}

TEST_F(Login, EachLinkSendsItsNullRequestAfter55IdleSeconds) {
    const auto nullRequests = [this] {
        const auto in = house.access();
        return std::pair<long, long>(
            std::ranges::count(in.game.requests, wire::NONE_REQUEST, &wire::Frame::tran_type),
            std::ranges::count(in.results.requests, wire::TRDB_NONEREQ, &wire::Frame::tran_type));
    };
    ASSERT_TRUE(logIn());
    pump(54.9);
    // 54.9 s is just short of the limit, and 0.2 s more passes it.
    EXPECT_EQ(nullRequests(), std::pair(0L, 0L));
    pump(0.2);
    EXPECT_EQ(nullRequests(), std::pair(1L, 1L));

    pump(30);
    receive(wire::NONE_REQUEST, "");
    pump(30);
    // 60 s after its last request the results link has sent another, while the frame received
    // halfway restarted the game link's count. That one is due after 25 s more.
    EXPECT_EQ(nullRequests(), std::pair(1L, 2L)) << "a frame that arrives counts as traffic";
    pump(25);
    EXPECT_EQ(nullRequests(), std::pair(2L, 2L));
}

TEST_F(Login, AClosedLinkIsAnnouncedOnceAndEndsTheTerminal) {
    openGame('O');
    house->game.pushLimit("anna", 500);
    // The limit and the close reach the terminal together, so what was received must be read
    // before the close is handled.
    house->game.dropAll();
    pump();
    EXPECT_EQ(Globals::money.userMoney, 500) << "what came before the close still counts";
    EXPECT_FALSE(login.isLoggedIn);
    EXPECT_FALSE(sell());
    EXPECT_EQ(messages.serverText(), "Check data Connection Failed!!\nPlease check your connection!!");
    pump(1.5);
    // The message gets time to be read: less than two seconds have passed since the close.
    EXPECT_EQ(quits, 0);
    pump(60);
    // Exactly one quit, though the link stays closed for a whole minute.
    EXPECT_EQ(quits, 1);
}

TEST_F(Login, AFrameThatNeverCompletesEndsTheLinkAsAClosedOneDoes) {
    // A debit total of 2000 in one frame, of which 400 bytes come at first.
    wire::Writer data;
    // 8 + 3992 bytes of data and a header of 24 make a frame of 4024 bytes, which comes in two
    // parts.
    data.amount(2000).zeros(3992);
    const wire::Bytes frame = encodeFrame({wire::IMMD_BALANCE_AMT, data.bytes()}, wire::Header::sheader, 7);
    const wire::ByteView bytes(frame);
    openGame('O');
    house->game.sendBytesToAll(bytes.first(400));
    pump(9.5);
    house->game.sendBytesToAll(bytes.subspan(400));
    pump();
    EXPECT_EQ(Globals::money.userMoney, 8000) << "a slow frame that comes whole in time is read";

    // The header and the amount are there, but the frame is not whole. It is still waited for
    // after 9.5 s and given up by 10.2 s.
    house->game.sendBytesToAll(bytes.first(24 + 8));
    pump(9.5);
    EXPECT_TRUE(login.isLoggedIn);
    EXPECT_EQ(messages.serverText(), "");
    pump(0.7);
    EXPECT_FALSE(login.isLoggedIn);
    EXPECT_EQ(messages.serverText(), "Check data Connection Failed!!\nPlease check your connection!!");
    pump(2.1);
    EXPECT_EQ(quits, 1);
}

TEST_F(Login, ASaleOnAClosedLinkIsNotReportedAsSent) {
    openGame('O');
    // No frame runs between the close and the sale, so the terminal learns of the close from the
    // sale itself, and the text speaks of writing instead of checking.
    house->game.dropAll();
    EXPECT_FALSE(sell());
    EXPECT_EQ(messages.serverText(), "Write data Connection Failed!!\nPlease check your connection!!");
}

} // namespace
} // namespace vesk::test
