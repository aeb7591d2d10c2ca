/*
 * Sends queries over `links.trdb` to the test house and compares the frames the house recorded, or
 * the answers and globals the replies filled, with what is expected. Several tests set
 * `house->results.intercept` to forge a reply: returning true replaces the house's own answer,
 * returning false lets that answer follow the forged one. The failure cases shorten
 * `Globals::deployment.patience`, so that an unanswered query ends soon, and then check that the
 * link neither mixes up replies nor quits the terminal.
 */
#include "links/link_test.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using Globals::pays;
using Peer = house::Server::Peer;

class Queries : public LinkTest {
protected:
    // A query that fails leaves the optional empty and reads as 0 here, so the tests below that
    // expect 0 expect a failure; the account itself holds 10'000.
    double balance() {
        std::optional<double> balance;
        complete(links.trdb.fetchBalance(balance));
        return balance.value_or(0);
    }
    // Keeps a failed query (nullopt) apart from a known "closed" (false).
    std::optional<bool> betStatus() {
        std::optional<bool> open;
        complete(links.trdb.Get_Bet_Status(open));
        return open;
    }
};

TEST_F(Queries, EnteringAGameAsksInTheOrderThatTheServerExpects) {
    openGame('F');
    betStatus();
    std::optional<double> win;
    // The number goes out as four bytes, lowest first: 258 is 0x0102, hence the 02010000 that ends
    // the last expected request.
    complete(links.trdb.GetGameWinning(258, win));
    const char* expected[] = {"0100",
                              "0300 0100 'SNGLF'",
                              "0700 'SNGLF' 0E03EA07 00",
                              "0600 'SNGLF'",
                              "0500 'SNGLF' 00",
                              "0C00 'SNGLF'",
                              "1200 'SNGLF'",
                              "0A00 'SNGLF' 0E03EA07",
                              "0400 'SNGLF' 00 00000000",
                              "0B00 0100 02010000"};
    const auto requests = house->results.requests;
    // The first recorded request is not compared, so ten expected entries need eleven requests,
    // and entry i is matched with request i + 1. The assertion also keeps the loop within the
    // list.
    ASSERT_EQ(requests.size(), 1 + std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(requests[i + 1].data, hex(expected[i])) << expected[i];

    EXPECT_EQ(Globals::clock.DrawTimeArray.size(), 960U) << "a reply of several frames";
    pays.currentGameLevel = 3;
    EXPECT_EQ(Globals::limitOf(6).max, 25'000);
}

TEST_F(Queries, OnlySomeGamesSendAndRememberALevel) {
    house->results.playerLevel = 2;
    openGame('O');
    EXPECT_EQ(pays.currentGameLevel, -1);
    links.client.Set_Player_Level_Request();
    EXPECT_EQ(house->game.requests.back().data, hex("0C130100 'SNGLO' 0000"));

    // The game is already open with level -1, so after its type changes the level has to be
    // fetched again before a request can carry it.
    Globals::catalogue.GameList[0].lt_type = Globals::LTTYPE_ROULETTE;
    complete(links.trdb.fetch(TRDB::playerLevel));
    links.client.Set_Player_Level_Request();
    EXPECT_EQ(house->game.requests.back().data, hex("0C130100 'SNGLO 2'"));
}

TEST_F(Queries, AReplyIsPutTogetherFromItsFramesAndAKeepAlivesAnswerIsSkipped) {
    ASSERT_TRUE(logIn());
    house->results.intercept = [](Peer& peer, const wire::Frame&) {
        // The payloads of 3 and 7 bytes join to two zero bytes and an eight-byte double worth 100;
        // the double is split after its first byte, so neither frame can be read alone. The empty
        // frame ends the reply.
        peer.connection.sendBytes(
            hex("3B00 0200 00000000 00000000 FFFF  3800 0300 01000000 00000000 0000 00"
                "3800 0700 01000000 00000000 00000000005940  3800 0000 00000000 00000000"));
        return true;
    };
    EXPECT_EQ(balance(), 100);
}

TEST_F(Queries, AnEmptyReplyIsAFailureAndNotThePreviousAnswer) {
    openGame('O');
    // A true answer has to come first; otherwise a stale one could not be told from none.
    ASSERT_EQ(betStatus(), true);
    house->results.intercept = [](Peer& peer, const wire::Frame&) {
        peer.connection.send({wire::TRDB_TRAN});
        return true;
    };
    EXPECT_EQ(betStatus(), std::nullopt) << "a state that cannot be read is not known";
    complete(links.trdb.fetch(TRDB::levelLimits));
    EXPECT_EQ(pays.limit.size(), 3U);
    EXPECT_EQ(message(), "");
}

TEST_F(Queries, ALateReplyIsNeverTakenForTheNextQuerys) {
    ASSERT_TRUE(logIn());
    Globals::deployment.patience = 100ms;
    house->results.silent = true;
    EXPECT_EQ(balance(), 0);

    Globals::deployment.patience = 5s;
    house->results.silent = false;
    // Plays the late answer to the query given up above: 100 arrives first, then the house's own
    // 10'000. Only the second may be returned.
    house->results.intercept = [](Peer& peer, const wire::Frame&) {
        peer.connection.send({wire::TRDB_TRAN, hex("0000 0000000000005940")});
        return false;
    };
    EXPECT_EQ(balance(), 10'000);

    house->results.intercept = nullptr;
    house->results.dropAll();
    EXPECT_EQ(balance(), 0);
    pump(60);
    EXPECT_EQ(quits, 0) << "this link never ends the terminal";
}

TEST_F(Queries, AReplyThatStopsInAFrameFailsInTimeAndTheLinkIsNotReadAgain) {
    ASSERT_TRUE(logIn());
    Globals::deployment.patience = 300ms;
    house->results.intercept = [](Peer& peer, const wire::Frame&) {
        const wire::Bytes frame = encodeFrame({wire::TRDB_TRAN, wire::Bytes(4000)}, wire::Header::cheader, 7);
        // Sends the 12 bytes of header and 8 of the 4000 bytes of payload, so the reader has begun
        // a frame that never ends.
        peer.connection.sendBytes(wire::ByteView(frame).first(12 + 8));
        return true;
    };
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(balance(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
    EXPECT_EQ(links.trdb.unanswered(), 1);

    // Its rest would be taken for the next reply.
    house->results.intercept = nullptr;
    EXPECT_FALSE(links.trdb.connected());
    EXPECT_EQ(balance(), 0);
    // A query on the given-up connection fails as well and still counts as unanswered.
    EXPECT_EQ(links.trdb.unanswered(), 2);
    pump(60);
    EXPECT_EQ(quits, 0) << "this link never ends the terminal";
}

} // namespace
} // namespace vesk::test
