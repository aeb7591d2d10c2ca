/*
 * Checks what the terminal does with frames that the game server sends unasked: limits, debit
 * totals, winnings, results, and the opening and closing of bets. Most tests open a game, send
 * frames written out by hand with receive() and compare the balance, the history rows and the
 * game's log. Numbers in these frames stand low byte first and amounts are 8-byte doubles, so
 * 0000000000004940 is 50. The balance depends on several values that arrive in separate frames,
 * which is why the order of the frames matters in many tests.
 */
#include "links/link_test.h"

namespace vesk::test {
namespace {

using Globals::money;
using Pushes = LinkTest;

TEST_F(Pushes, ALimitChangeGoesOnTheDrawsRowOrOnARowOfItsOwn) {
    openGame('F');
    house->game.pushLimit("anna", 10'500);
    pump();
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(std::tuple(rows()[0].trantype, rows()[0].play_draw, rows()[0].date, rows()[0].open_bal,
                         rows()[0].close_bal()),
              std::tuple(141, "12:01:30", "14/3/2026", 10'000, 10'500));

    ASSERT_TRUE(sell());
    // The third amount is 10'300. It replaces the earlier 10'500, so the row shows a change of 300
    // against the 10'000 at its start, and the stake of 10 leaves 10'290.
    receive(wire::SET_LIMIT_BYSVR4S, "0000000000000000 0000000000000000 00000000001EC440");
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(std::tuple(rows()[0].bal_cr_dr, rows()[0].close_bal(), money.userMoney),
              std::tuple(300, 10'290, 10'290));
}

TEST_F(Pushes, AnOnlineAmountLowersTheBalanceBeforeTheDebitTotalFollows) {
    openGame('F');
    Globals::setTotalBet(5);
    receive(wire::SET_ONLN_AMT, "0000000000004940");
    // 10'000 less the 50 and the 5 on the board. The debit total stays 0 until the server sends
    // it.
    EXPECT_EQ(std::tuple(money.userMoney, money.tran_bal), std::tuple(9945, 0));
    EXPECT_EQ(std::tuple(rows().at(0).trans_id, rows()[0].bal_cr_dr, rows()[0].result),
              std::tuple(" ", -50, "-1"));
    receive(wire::IMMD_BALANCE_AMT, "0000000000004940");
    // The total of 50 contains the amount already taken off, so the balance must not fall a second
    // time.
    EXPECT_EQ(std::tuple(money.userMoney, money.tran_bal), std::tuple(9945, 50))
        << "the stake on the board stays deducted";
}

TEST_F(Pushes, OneThatComesAtDrawTimeDoesNotMakeTheGameMissItsResult) {
    openGame('F');
    Globals::RestartBroadcastReseiver(Globals::Gate::Closed);
    // Runs the terminal past the draw of 12:01:30 while the house's clock stands, so no result has
    // come yet.
    pump(91);
    house->game.pushLimit("anna", 1);
    // The house catches up and sends the result. Had the limit moved the game on to its next draw,
    // the log would say "other".
    pass(1);
    EXPECT_EQ(game.log, "current ");
}

TEST_F(Pushes, WinsAndCommissionsReachTheirTicketAndKeepTheirCents) {
    // Written in cents: 100'000'000.00.
    house->books.account("anna").maxDebit = 100'000'000'00;
    openGame('O');
    ASSERT_TRUE(sell());
    // With the gate closed the winnings are booked on the ticket, but the balance has to wait for
    // the reopening, or it would give the result away.
    Globals::RestartBroadcastReseiver(Globals::Gate::Closed);
    // 12345678.25 won, a commission of 2.5, and a win of 1 on a ticket that is not in the history.
    receive(wire::AUTO_CRWINNING,
            "'SNGLO' 00000000 '120001' 00 0300  6DEFF805 000000C8298C6741 '3' 000000"
            "6DEFF805 0000000000000440 '4' 000000  01000000 000000000000F03F '3' 000000");
    EXPECT_EQ(std::tuple(money.totalWin, rows()[0].rolling_com.value()), std::tuple(12'345'678.25, 2));
    EXPECT_EQ(money.userMoney, 99'999'990) << "held back while betting is closed";

    receive(wire::SPIN_RESULT_ENTRY, "00000000 'SNGLO' 'A' '120001' 0100 'xx    7           '");
    // The row counts the commission as 2, without its cents: 100'000'000 - 10 + 12'345'678.25 + 2.
    EXPECT_EQ(std::tuple(rows()[0].result, rows()[0].close_bal()), std::tuple("7", 112'345'670.25));
    Globals::RestartBroadcastReseiver(Globals::Gate::Open);
    // The balance takes everything in full, including the win of the unknown ticket: 99'999'990 +
    // 12'345'678.25 + 2.5 + 1.
    EXPECT_EQ(money.userMoney, 112'345'671.75);
}

TEST_F(Pushes, NoAmountTooLargeForItsCentsAddsUpToInfinity) {
    openGame('O');
    ASSERT_TRUE(sell());
    // A maximum debit of 1e308 and a debit total of -1e308; then twice a win of 1e308 on the ticket.
    receive(wire::SET_LIMIT_BYSVR, "0000000000000000 0000000000000000 A0C8EB85F3CCE17F");
    receive(wire::IMMD_BALANCE_AMT, "A0C8EB85F3CCE1FF");
    // One such win still fits a double, but the sum of two is infinity, so the check has to come
    // before the amount is added.
    for (int again = 0; again < 2; ++again)
        receive(wire::AUTO_CRWINNING,
                "'SNGLO' 00000000 '120001' 00 0100  6DEFF805 A0C8EB85F3CCE17F '3' 000000");
    Globals::RestartBroadcastReseiver(Globals::Gate::Open);
    // The earlier values stand: a maximum of 10'000 and a total of 10 from the sale, which leave
    // 9990.
    EXPECT_EQ(std::tuple(Globals::ConvertToDisplayMoney(money.userMoney), money.MaxDebitBalance,
                         money.tran_bal, rows().at(0).total_win, rows()[0].close_bal()),
              std::tuple("9990.00", 10'000, 10, 0, 9990));
}

TEST_F(Pushes, BettingOpensAndCloses) {
    const std::string closed = "Table Closed For Bets!!\nNo More Bets!!";
    // In the direct frame the second number decides: DAFF is -38 and closes, DCFF is -36 and
    // opens. In the broadcast 1 closes and 0 opens, and another game's code changes nothing.
    const std::tuple<wire::TranType, const char*, bool, std::string> steps[] = {
        {wire::BET_STARTSTOP, "FFFF DAFF", false, closed},
        {wire::BET_STARTSTOP, "FFFF DCFF", true, ""},
        {wire::BROADCAST_BET_STARTSTOP, "'OTHER' 0100", true, ""},
        {wire::BROADCAST_BET_STARTSTOP, "'SNGLO' 0100", false, closed},
        {wire::BROADCAST_BET_STARTSTOP, "'SNGLO' 0000", true, "Table Open For Bets!!"},
    };
    openGame('O');
    for (const auto& [type, data, open, text] : steps) {
        receive(type, data);
        EXPECT_EQ(Globals::round.boolCanPlaceBets, open) << data;
        EXPECT_EQ(message(), text) << data;
        // Closed after each step, so that an expected empty text is not hidden by an earlier
        // message.
        messages.CloseButtonClick();
    }
    // Betting closed and opened twice, yet the game hears of one pair, so not every change of the
    // flag reaches tableChanged().
    EXPECT_EQ(game.log, "closed opened ");
}

TEST_F(Pushes, ACutOrFailedFrameChangesNothingAndTheNextIsStillRead) {
    // Among these are an amount that is not a number (F87F at its end), a valid total under a
    // failure code, and a list that announces two wins but holds one. The last must be refused as
    // a whole, without crediting the first win.
    const std::tuple<wire::TranType, const char*, int> frames[] = {
        {wire::SET_LIMIT_BYSVR, "0000000000000000 0000000000000000 0000", 0},
        {wire::IMMD_BALANCE_AMT, "000000000000F87F", 0},
        {wire::IMMD_BALANCE_AMT, "0000000000004940", -1},
        {wire::AUTO_CRWINNING, "'SNGLO' 00000000 '120001' 00 0200  01000000 000000000000F03F '3' 000000", 0},
        {wire::BROADCAST_RESULT, "00000000 'SNGLO' 'A' '120001' 0100 ' 0    7'", 0},
        {wire::SALETRAN, "00000000 00000000 0000 0100 0000000000004940", 5},
    };
    openGame('O');
    for (const auto& [type, data, srv_trno] : frames) {
        Globals::login.Server_Error.clear();
        receive(type, data, srv_trno);
        EXPECT_FALSE(Globals::login.isDataAvailabel) << data;
        EXPECT_NE(Globals::login.Server_Error, "");
        EXPECT_EQ(std::tuple(money.userMoney, money.tran_bal, rows().size(), game.log),
                  std::tuple(10'000, 0, 0U, ""));
    }
    // A good frame afterwards shows that the bad ones were taken off the stream completely and
    // left it in step.
    receive(wire::IMMD_BALANCE_AMT, "0000000000004940");
    EXPECT_EQ(money.userMoney, 9950);
}

TEST_F(Pushes, AStreamThatComesByteByByteGivesTheSameState) {
    const wire::Bytes stream = hex("8E 02 1B 04 01020304 01020304 000000000000000000000000  01020304 "
                                   "01020304 01020304 01020304 01020304 01429244"
                                   "98 00 08 00 00000000 00000000 000000000000000000000000  0000000000004940"
                                   "DC 00 24 00 00000000 00000000 000000000000000000000000  00000000 "
                                   "'SNGLFA120130' 0100 ' 0    7           '");
    for (const std::size_t piece : {stream.size(), std::size_t{1}}) {
        // Disconnecting makes openGame() log in again, so both rounds start from the same balance
        // and history.
        links.disconnect();
        openGame('F');
        game.log.clear();
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            house->game.sendBytesToAll(wire::ByteView(stream).subspan(at, piece));
            // At 0.1 s a byte the longest frame, 60 bytes, takes 6 s. A much longer wait would run
            // into the time limit for unfinished frames, which ends the link.
            pump(0.1);
        }
        // The maximum falls from 10'000 to 1000, which is the change of -9000, and the debit total
        // of 50 leaves 950.
        EXPECT_EQ(std::tuple(money.userMoney, rows().at(0).bal_cr_dr, rows()[0].result, game.log),
                  std::tuple(950, -9000, "7", "current "));
    }
}

TEST_F(Pushes, OnlyTheOpenGamesBroadcastsCountAndEachDrawIsListedOnce) {
    openGame('F');
    ASSERT_TRUE(sell());
    const auto listed = Globals::round.DrawResultList.size();
    // The first two name another game and another draw type and are dropped. The last two are the
    // same draw, which the game hears of twice but which is listed once.
    for (const char* head : {"SNJPFA120130", "SNGLFO120130", "SNGLFA120045", "SNGLFA120045"})
        receive(wire::BROADCAST_RESULT, std::string("00000000 '") + head + "' 0100 ' 0    7           '");
    EXPECT_EQ(game.log, "accepted other other ");
    EXPECT_EQ(Globals::round.DrawResultList.size(), listed + 1);
    // The ticket is for the draw of 12:01:30, so the result of 12:00:45 must not be written on its
    // row.
    EXPECT_EQ(rows().at(0).result, "-1");
}

TEST_F(Pushes, AGameMayListOnlyDrawsThatComeAfterTheLastListed) {
    openGame('F');
    game.entry.listing = ResultEntry::Listing::Later;
    // Opening the game may have listed draws already, and the rule compares with the last one
    // listed.
    Globals::round.DrawResultList.clear();
    for (const char* time : {"120045", "120030", "120045", "120100"})
        receive(wire::BROADCAST_RESULT,
                std::string("00000000 'SNGLFA") + time + "' 0100 ' 0    7           '");
    std::string listed;
    for (const wire::Draw& draw : Globals::round.DrawResultList)
        listed += draw.draw_time + ' ';
    // 12:00:30 is earlier than the last listed draw and the second 12:00:45 is equal to it, so
    // both are left out.
    EXPECT_EQ(listed, "120045 120100 ");
}

TEST_F(Pushes, SomeGamesAskWhatEachTicketHasWon) {
    openGame('O');
    game.entry.winnings = [](double win) { return win + 0.5; };
    ASSERT_TRUE(sell());
    // Set in the house's books alone, in cents, so the terminal can learn of these 90.00 only by
    // asking.
    house->books.tickets[0].win = 90'00;
    receive(wire::SPIN_RESULT_ENTRY, "00000000 'SNGLOA120001' 0100 ' 0    7           '");
    // The frame in receive() brings the result; the question about the ticket and its answer need
    // more frames.
    pump();
    // The answer passes through the game's winnings function before it reaches the row: 90 + 0.5.
    EXPECT_EQ(std::tuple(rows()[0].play_draw, rows()[0].total_win), std::tuple("12:00:01", 90.5));
}

TEST_F(Pushes, ClaimsReportsAndPasswordChangesAreAnswered) {
    const std::tuple<wire::TranType, const char*, int, const char*> replies[] = {
        {wire::CRWINNING2, "00000000 00000000 0000000000C06240 00000000", 0, "Winning Amount Is 150"},
        {wire::CRWINNING2, "00000000 00000000 0000000000000000 00000000", 0,
         "No Gain ! Better Luck Next Time !!"},
        {wire::CRWINNING2, "00000000 01000000 0000000000000000 00000000", 0,
         "Something Went Wrong Try After Some Time"},
        {wire::CRWINNING2, "EC000000 ECFFFFFF 0000000000000000 00000000 C04DB569", -20,
         "Ticket Alread redeem -20\n on Date:14/03/2026 at 12:00:00"},
        {wire::CRWINNING2, "", -24, " Result not present "},
        {wire::WEB_TRAN_TYPE, "", -44, " Invalid Player"},
        {wire::CHG_PW, "", -5, " Invalid Password"},
    };
    ASSERT_TRUE(logIn());
    for (const auto& [type, data, srv_trno, text] : replies) {
        // No message is closed in between, so each reply has to replace the text of the one
        // before.
        receive(type, data, srv_trno);
        EXPECT_EQ(message(), text);
    }
    // The refused password change above must not count as a change that was made.
    EXPECT_FALSE(Globals::login.ispasssetReq);

    links.client.Resetpassword("abc", "");
    // An empty new password still fills its eight bytes, so the request keeps its length.
    EXPECT_EQ(house->game.requests.back().data, hex("'anna           ' 7274764445464748 4142434445464748"));
    links.client.setbrowserReq();
    pump();
    EXPECT_TRUE(Globals::login.ispasssetReq);
    // Joining the addresses also proves that one page was opened. It carries the machine number
    // from the login and the server's time, noon, in seconds.
    EXPECT_EQ(opened.join("").toStdString(),
              Globals::deployment.server.reportLink + "play?playerId=70412&&nsec=1773489600");
}

} // namespace
} // namespace vesk::test
