/*
 * Sells tickets through the links to the test house and checks the request's bytes, the history
 * rows, the balance, the message shown and the open game's log. A test opens a game, lays
 * `game.stakes` and calls `sell()`, or calls `Submit_Data()` alone to change something before
 * `pump()` lets the reply in; `receive()` feeds in replies written by hand. House settings such as
 * the login status 'R', with which tickets are printed, are set before `openGame`. Game 'F' sells
 * for scheduled draws, game 'O' for spins without a schedule.
 */
#include "links/link_test.h"
#include "wire/barcode.h"

#include <QDir>
#include <qtestsupport_core.h>

namespace vesk::test {
namespace {

using Globals::money;
using Sale = LinkTest;

// A file that cannot be opened reads as empty, so a comparison with the expected bytes fails.
wire::Bytes contentOf(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return {bytes.begin(), bytes.end()};
}

TEST_F(Sale, GoesOutAndComesBackAsARowAndABalance) {
    openGame('F');
    ASSERT_TRUE(sell());
    EXPECT_EQ(house->game.requests.back().data,
              hex("0C130100 00000000 0E 03 EA07 0000 0100 'SNGLF120130' 00 0100 '7       ' 0A000000"));
    EXPECT_EQ(message(), "Bet Placed Successfully\n Transaction Id = 100200301");
    EXPECT_EQ(money.userMoney, 9990);
    EXPECT_FALSE(QFile::exists(folder.filePath("Ticket"))) << "this terminal does not print";

    game.stakes = {{"1   ", 5}, {"2   ", 20}};
    ASSERT_TRUE(sell());
    // The row has the second sale's number, stakes and total, 5 + 20 = 25 and not 35, but opens on
    // 10'000, the balance before the first sale, and not on 9990.
    ASSERT_EQ(rows().size(), 1U) << "a second sale for a timed draw takes the first one's row";
    EXPECT_EQ(std::tuple(rows()[0].trans_id, rows()[0].open_bal, rows()[0].total_bet, rows()[0].bets.size()),
              std::tuple("100200302", 10'000, 25, 2U));
}

TEST_F(Sale, IsNotSentWhenItCannotStand) {
    openGame('F');
    game.stakes.clear();
    EXPECT_FALSE(sell());
    // An empty board is reported in `Server_Error` alone; no message is shown.
    EXPECT_EQ(std::pair(Globals::login.Server_Error, message()),
              std::pair(std::string("No bet is placed!!"), std::string()));

    game.stakes.assign(2664, {"7   ", 1});
    EXPECT_FALSE(sell());
    EXPECT_EQ(message(), "Too many bets for one ticket");

    // Back to one stake, so that the next refusal can come only from the time. Waiting 90 seconds
    // brings the draw at 12:01:30 to its end.
    game.stakes.resize(1);
    pump(90);
    EXPECT_FALSE(sell());
    EXPECT_EQ(message(), "Draw Time Over, Request Can't be send . . .");
    const auto in = house.access();
    // Checked at the house: none of the three attempts sent a sale.
    EXPECT_EQ(std::ranges::count(in.game.requests, wire::SALETRAN, &wire::Frame::tran_type), 0);
}

TEST_F(Sale, OnSeveralDrawsRepeatsItsStakesForEachAndBooksEach) {
    house->game.login.status = 'R';
    openGame('F');
    // A draw that is over is never sold; it leaves the list.
    Globals::round.listTimeSelected = {"11:45:00", "12:01:30", "12:15:00"};
    // Of the three draws 11:45:00 is over, so the request holds two groups with the same stake,
    // and the balance falls by 2 * 10 to 9980.
    ASSERT_TRUE(sell());
    EXPECT_EQ(house->game.requests.back().data,
              hex("0C130100 00000000 0E 03 EA07 0000 0200 'SNGLF120130' 00 0100 '7       ' 0A000000"
                  "'SNGLF121500' 00 0100 '7       ' 0A000000"));
    EXPECT_EQ(Globals::round.listTimeSelected, std::vector<std::string>({"12:01:30", "12:15:00"}));
    EXPECT_EQ(money.userMoney, 9980);
    ASSERT_EQ(rows().size(), 2U);
    // Both rows carry the one ticket number, and each has its own draw's 10, not the ticket's 20.
    EXPECT_EQ(std::tuple(rows()[0].play_draw, rows()[1].play_draw, rows()[1].trans_id, rows()[1].total_bet),
              std::tuple("12:01:30", "12:15:00", "100200301", 10));
    const wire::Bytes printed = contentOf(folder.filePath("Ticket"));
    EXPECT_FALSE(std::ranges::search(printed, hex("'Draw :- 12:01:30' 0D0A '7    *  10 | ' 0D0A")).empty());
    EXPECT_FALSE(std::ranges::search(printed, hex("'Draw :- 12:15:00' 0D0A '7    *  10 | ' 0D0A")).empty());

    // A later sale for the awaited draw takes no row away from the ticket for several.
    Globals::round.listTimeSelected.clear();
    ASSERT_TRUE(sell());
    EXPECT_EQ(rows().size(), 3U);

    // With its only selected draw over, nothing is left to sell, and the sale is refused instead
    // of falling back to the awaited draw.
    Globals::round.listTimeSelected = {"11:30:00"};
    EXPECT_FALSE(sell());
    EXPECT_EQ(message(), "Draw Time Over, Request Can't be send . . .");
}

TEST_F(Sale, ARefusalLeavesNoTrace) {
    openGame('O');
    game.stakes = {{"1   ", 5}, {"2   ", 20}};
    for (const auto& [code, text] :
         {std::pair(-3, " Network problem Please loged again"), std::pair(-1, " Operation Fail ")}) {
        house->game.refuseNextSale = code;
        sell();
        EXPECT_EQ(std::pair(message(), Globals::round.ecount), std::pair(std::string(text), 1));
    }
    house->game.refuseNextLine = -45;
    sell();
    EXPECT_EQ(message(), " 1 : SNGLO 1     Your Device Time is mismatch with server time\n");
    // `ecount` reads 2 after three refusals, so it is not their number. The log has all three,
    // while the rows and the balance are as before the first sale.
    EXPECT_EQ(std::tuple(Globals::round.ecount, game.log, rows().size(), money.userMoney),
              std::tuple(2, "refused refused refused ", 0U, 10'000));
    // The refused line was the first of two; the terminal must quit for it even though another
    // line follows.
    pump(2);
    EXPECT_EQ(quits, 1) << "the mismatch was not on the last line";
}

TEST_F(Sale, AReplySentAgainCountsOnceAndPrintsOneDuplicate) {
    std::vector<wire::Bytes> printed;
    // Takes the place of starting the print program. The file is read before `done()` is called,
    // because the temporary copy may be removed after that.
    engine::platform().start = [&](const QString&, const QStringList& arguments,
                                   const std::function<void()>& done) {
        printed.push_back(contentOf(arguments.last()));
        done();
    };
    house->game.login.status = 'R';
    openGame('O');
    // Fixes the spin on the number staked, so the ticket wins 90: 10'000 - 10 + 90 = 10'080. A
    // repeated reply that was booked again would change this sum.
    house->books.table("SNGLO")->fixed = {house::outcomeOf({"7   "})};
    money.totalBet = 10;
    ASSERT_TRUE(sell());
    money.totalBet = 0;
    pass(2);
    // The same bytes again, then sent again twice.
    for (const int raise : {0, 1, 1}) {
        house->game.repeatLastSaleReply(raise);
        pump();
    }
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(std::tuple(rows()[0].total_win, Globals::historyTotals().bet, money.userMoney, game.log),
              std::tuple(90, 10, 10'080, "accepted current "));
    // The sale's reply came four times in all but printed twice: the ticket itself, then one copy
    // marked as a duplicate.
    ASSERT_EQ(printed.size(), 2U);
    EXPECT_TRUE(std::ranges::search(printed[0], hex("'*Duplicate Copy'")).empty());
    EXPECT_FALSE(std::ranges::search(printed[1], hex("'*Duplicate Copy' 0D0A 'Player'")).empty());
}

TEST_F(Sale, EachDrawOfATicketIsBookedOnceHoweverOftenItsReplyComes) {
    openGame('F');
    Globals::round.listTimeSelected = {"12:01:30", "12:03:00"};
    ASSERT_TRUE(sell());
    // Ticket 5 for the draws sold, twice with the send count 0.
    const char* reply = "00000000 0E03EA07 0000 0200 0000000000003440"
                        "'SNGLF' '120130' 00 0100  05000000 '1   ' '    ' '        ' 0A000000 00 000000"
                        "'SNGLF' '120300' 00 0100  05000000 '1   ' '    ' '        ' 0A000000 00 000000";
    for (int again = 0; again < 2; ++again)
        receive(wire::SALETRAN, reply, 5);
    std::vector<std::string> draws;
    for (const Globals::history_struct& row : rows())
        draws.push_back(row.trans_id + " " + row.play_draw);
    // A ticket number alone does not identify a row; the number and the draw do together. Ticket
    // 5's two replies hold four groups but add two rows, and only the first of them is logged as
    // accepted.
    EXPECT_EQ(draws, (std::vector<std::string>{"100200301 12:01:30", "100200301 12:03:00", "5 12:01:30",
                                               "5 12:03:00"}));
    EXPECT_EQ(std::tuple(money.tran_bal, game.log), std::tuple(20, "accepted accepted "));
}

TEST_F(Sale, AHeldNumberWhoseRowsCouldNotBeToldApartIsRefusedAndTheBalanceAskedFor) {
    openGame('O');
    ASSERT_TRUE(sell());
    // Both tickets wait for the same spin: a win for that number could belong to either row.
    house->game.numbersNextSale = std::stoi(rows().back().trans_id);
    game.stakes = {{"5   ", 20}};
    ASSERT_TRUE(sell());
    EXPECT_EQ(message(), "The server gave this sale the number of another ticket");
    EXPECT_EQ(std::ranges::count_if(rows(), &Globals::history_struct::isSale), 1);
    EXPECT_EQ(game.log, "accepted refused ") << "betting reopens once the server has told its balance";
    // The house did take the second sale, 10'000 - 10 - 20 = 9970, although the terminal refused
    // its reply. Working the balance out from the accepted ticket would give 9990, so it has to be
    // asked for.
    EXPECT_EQ(Globals::accountBalance(), 9970);
}

/// A spin's rows are drawn by the next result, and a server that gives a drawn ticket's number to a later
/// sale may send that result again, or draw again within its second: the ticket's draw is booked once,
/// and the later sale waits for a spin of its own.
TEST_F(Sale, ANumberGivenAgainAfterItsSpinIsDrawnOnceForEachSpin) {
    openGame('O');
    // Broadcasts a result for this game; `time` is what tells one spin from another.
    const auto spin = [&](const char* time) {
        receive(wire::BROADCAST_RESULT,
                std::string("00000000 'SNGLO' 'A' '") + time + "' 0100 ' 0    7           '");
    };
    house->game.numbersNextSale = 7;
    ASSERT_TRUE(sell());
    spin("120001");
    house->game.numbersNextSale = 7;
    game.stakes = {{"2   ", 20}};
    ASSERT_TRUE(sell());
    spin("120001");
    std::vector<std::string> draws;
    for (const Globals::history_struct& row : rows())
        draws.push_back(row.trans_id + " " + row.play_draw);
    // The blank time is that of a row still waiting. The repeated 120001 leaves the second ticket
    // undrawn, and only the new time 120005 fills its row.
    EXPECT_EQ(draws, (std::vector<std::string>{"7 12:00:01", "7   :  :  "}));
    spin("120005");
    EXPECT_EQ(rows().at(1).play_draw, "12:00:05");
}

TEST_F(Sale, ATicketWithoutAScheduleIsOneDrawWhateverItsGroupsSay) {
    openGame('O');
    ASSERT_TRUE(sell());
    const char* reply = "00000000 0E03EA07 0000 0200 0000000000003440"
                        "'SNGLO' '      ' 00 0100  06000000 '1   ' '    ' '        ' 0A000000 00 000000"
                        "'SNGLO' '120300' 00 0100  06000000 '1   ' '    ' '        ' 0A000000 00 000000";
    // One group has a blank time and the other 12:03:00. A game with a schedule would book two
    // draws; this one must add a single row for ticket 6.
    receive(wire::SALETRAN, reply, 6);
    std::vector<std::string> tickets;
    for (const Globals::history_struct& row : rows())
        tickets.push_back(row.trans_id);
    EXPECT_EQ(std::ranges::count(tickets, "6"), 1);
}

TEST_F(Sale, AReplyForAnotherGamesSaleLeavesTheUnsoldStakeOff) {
    openGame('O');
    ASSERT_TRUE(links.client.Submit_Data());
    openGame('F');
    Globals::setTotalBet(1);
    pump();
    // The reply belongs to game 'O', so game 'F' logs nothing, but the balance still counts it,
    // less the 1 now staked and not sold: 10'000 - 10 - 1 = 9989.
    EXPECT_EQ(std::tuple(money.tran_bal, money.userMoney, game.log), std::tuple(10, 9989, ""));
}

TEST_F(Sale, PrintsItsTicketThroughAProgramThatNoShellSees) {
    // A shell would split this name at its spaces, end the command at the semicolon and run what
    // is in `$(x)`. The ticket arrives only if the path is passed as one argument.
    const QString awkward = folder.filePath("a b; touch pwned $(x)");
    ASSERT_TRUE(QDir().mkpath(awkward) && QDir().mkpath(folder.filePath("printer")));
    engine::platform().temporaryFolder = awkward;
    // The setting holds a program with its own arguments. The ticket's path goes after them, so
    // `cp` puts the file in the printer folder.
    Globals::deployment.printProgram = "cp -t " + folder.filePath("printer").toStdString();
    house->game.login.status = 'R';
    openGame('F');
    game.stakes = {{"1   ", 5}, {"2   ", 20}, {"3   ", 300}, {"4   ", 4000}};
    ASSERT_TRUE(sell());
    // A real process runs here, so the wait is in real time, up to 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(awkward).isEmpty(); }, 20'000))
        << "the copy is removed afterwards";

    // Three stakes fit on a line, each amount padded to four places, so the fourth starts a new
    // line; the total is 5 + 20 + 300 + 4000 = 4325. The quote opened before the barcode is closed
    // after it, so `hex` takes the generated string as text.
    const wire::Bytes expected =
        hex("1B2101 1B2108 'Vesk' 0D0A 1B2100 '[For Amusement Purpose Only]' 0D0A 'Player Name :- anna' 0D0A"
            "'Play Draw  :- 12:01:30' 0D0A 'Single Target       ' 00 0D0A '1    *   5 | 2    *  20 | 3    * "
            "300' 0D0A"
            "'4    *4000 | ' 0D0A 'Total Amount :-  4325' 0D0A 1D4802 1D6600 1D7701 1D6838 1D6B450E 'N" +
            wire::BarcodeGenerator::GenerateBarcodeString(100'200'301) + "' 0D0A 1D564220");
    EXPECT_EQ(contentOf(folder.filePath("Ticket")), expected);
    // The copy is named by the second of the sale and the milliseconds since the login, of which the
    // game's entry spends some in fetching its details.
    const QStringList copies = QDir(folder.filePath("printer")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith("1773489600")) << copies[0].toStdString();
    EXPECT_EQ(contentOf(folder.filePath("printer/" + copies[0])), expected);
}

TEST_F(Sale, StandsWhenItsTicketCannotBeWritten) {
    // `/dev/null` is not a directory, so nothing can be created below it, whatever rights the test
    // runs with.
    engine::platform().dataFolder = engine::platform().temporaryFolder = "/dev/null/nowhere";
    house->game.login.status = 'R';
    openGame('O');
    ASSERT_TRUE(sell());
    EXPECT_EQ(message(), "Buy successful\nThe ticket could not be printed");
    EXPECT_EQ(std::tuple(money.userMoney, game.log), std::tuple(9990, "accepted "));
}

TEST_F(Sale, StillReachesTheBalanceWhenThePlayerHasLeft) {
    openGame('O');
    ASSERT_TRUE(links.client.Submit_Data());
    // The game is taken away and the globals are cleared while the reply is still on its way.
    // Handling it must do without an open game: the balance is set to 9990, but no row or log
    // entry appears.
    links.client.setOpenGame(nullptr);
    Globals::ClearAllGlobalsVar();
    pump();
    EXPECT_EQ(std::tuple(money.userMoney, rows().size(), game.log), std::tuple(9990, 0U, ""));
}

} // namespace
} // namespace vesk::test
