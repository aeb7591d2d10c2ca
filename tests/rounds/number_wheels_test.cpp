/*
 * Plays whole rounds in each game and checks what the wheels, the strip, the ticket line, the
 * sounds and the history show. The tests are mostly parameterized: a small struct holds a game's
 * button, its spots and the expected readings, and one test body runs for each case. Draws are
 * fixed before the bets are sold, and a draw given several times carries that number as its
 * multiplier. Stakes, wins and refusals are followed through to the balance, so later steps of a
 * round test build on the sums of earlier ones.
 */
#include "drive/commands.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <QJsonArray>

namespace vesk::test {
namespace {

struct WheelCase {
    std::string button;
    // The first four letters of the game's code. wheelCases adds the letter for timed or spun
    // games, as it adds the suffix to the button.
    std::string code;
    /// A draw on which a stake on `spot` wins, what then stands under the pointers, and what 10 points win.
    std::vector<std::string> winning;
    std::string spot;
    std::string result;
    // Includes the multiplier: 10 points at 7 for one, with the draw given twelve times, make 840.
    int win;
    // A draw on which the same stake wins nothing.
    std::string losing;
};

class NumberWheels : public RoundTest, public testing::WithParamInterface<WheelCase> {
protected:
    // Needs an empty board, since the total must come to exactly 10. The toggle is pressed only
    // while the spot is hidden, because a press on an open board would close it. The triple games
    // hide their singles this way, and again after each show.
    void stakeTen() {
        if (!shown(GetParam().spot)) {
            click("board:single");
            wait(0.5);
        }
        click("chip:10");
        click(GetParam().spot);
        EXPECT_EQ(text("totalBet"), "10.00");
    }

    static std::string money(int amount) { return std::to_string(amount) + ".00"; }
};

// Three rounds in one visit: a win, a loss with the same stake laid by lastBet, and a sale the
// house refuses. The balance runs from 10000 to 9990 plus the win, then to 9980 plus the win, and
// the refused stake leaves it there.
TEST_P(NumberWheels, PlaysARoundWonOneLostAndOneRefused) {
    const WheelCase& game = GetParam();
    enter(game.button);
    const bool timed = shown("countdown");

    fixDraw(game.code, game.winning);
    stakeTen();
    sendBets();
    click("chip:50");
    // Some boards close with the sale, and then there is no spot to press. Where it is still in
    // view, the press must change nothing.
    if (shown(game.spot))
        click(game.spot);
    EXPECT_EQ(text("totalBet"), "10.00") << "the sold board takes no more";
    waitForResult();
    EXPECT_EQ(text("result"), game.result);
    EXPECT_EQ(text("totalWin"), money(game.win));
    EXPECT_EQ(text("Balance"), "9990.00") << "the win reaches the balance with the clear";
    // The multiplier is checked only for a draw that was given more than once.
    if (game.winning.size() > 1) {
        EXPECT_EQ(text("multiplier"), std::to_string(game.winning.size()) + "x");
    }
    waitForNextRound();
    expectBalance(money(9990 + game.win));
    EXPECT_TRUE(text("strip:0").starts_with(game.result));

    click("history");
    EXPECT_EQ(text("row:0:closing"), std::to_string(9990 + game.win));
    click("row:0:win");
    EXPECT_TRUE(text("detail:0").ends_with(" 10 : " + std::to_string(game.win))) << text("detail:0");
    click("closeDetail");
    click("close");

    fixDraw(game.code, {game.losing});
    click("lastBet");
    sendBets();
    waitForResult();
    EXPECT_EQ(text("totalWin"), "0.00");
    waitForNextRound();
    expectBalance(money(9980 + game.win));

    // Makes the house refuse the coming sale. The board is emptied at once, but a timed game keeps
    // lastBet shut until its draw has passed.
    house()->game.refuseNextSale = -7;
    stakeTen();
    sendBets();
    EXPECT_EQ(takeMessage(), " Player debit limit exceeding ");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(enabled("lastBet"), !timed) << "only a timed game waits for its draw";
    waitForNextRound();
    expectBalance(money(9980 + game.win));
    // The won and the lost round each sold a ticket, and the refused one must add none.
    EXPECT_EQ(tickets().size(), 2U);

    click("exit");
    EXPECT_TRUE(shown("scan"));
}

// The wheel start writes the sale's number where the player holds a ticket in the draw; a later draw shown
// without one keeps the last ticket's number in double chance and single target, and empties it in triple
// chance.
struct TicketTextCase {
    std::string button;
    std::string spot;
    // The text before the number, empty where the bare number is shown. The test asks for more
    // than the caption, so a missing number fails.
    std::string caption;
    bool keptWithoutTicket;
};

// GoogleTest calls this to name the case in its messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const TicketTextCase& game, std::ostream* out) {
    *out << game.button;
}

class TicketText : public RoundTest, public testing::WithParamInterface<TicketTextCase> {};

TEST_P(TicketText, ADrawWithoutAStakeKeepsOrEmptiesTheLastTicketsNumber) {
    const TicketTextCase& game = GetParam();
    enter(game.button);
    if (!shown(game.spot))
        click("board:single");
    click(game.spot);
    sendBets();
    waitForResult();
    ASSERT_EQ(tickets().size(), 1U);
    const std::string ticket = text("ticket");
    EXPECT_TRUE(ticket.starts_with(game.caption) && ticket.size() > game.caption.size()) << ticket;
    waitForNextRound();

    // Nothing is pressed here: a timed game draws on its own, so this is the result of a round
    // without a stake.
    waitForResult();
    EXPECT_EQ(tickets().size(), 1U) << "nothing staked on this draw";
    // The text of an item that is not on the screen reads as <absent>.
    EXPECT_EQ(text("ticket"), game.keptWithoutTicket ? ticket : "<absent>");
}

INSTANTIATE_TEST_SUITE_P(, TicketText,
                         testing::Values(TicketTextCase{"DoubleJPTimer", "spot:57", "TranID : ", true},
                                         TicketTextCase{"SingleTargetTimer", "spot:7", "", true},
                                         TicketTextCase{"TargetTimer", "spot:7", "TranID : ", false}),
                         [](const auto& info) { return info.param.button; });

// Crosses the seven games with the two ways of drawing into fourteen cases. "Target" and "TRIP"
// become TargetTimer with TRIPF and TargetSpin with TRIPO.
std::vector<WheelCase> wheelCases() {
    const std::vector<WheelCase> games{
        {"Target", "TRIP", {"0000"}, "spot:0", "000", 90, "0471"},
        {"TrippleJP", "TRJP", std::vector<std::string>(12, "0472"), "spot:2", "472", 840, "0473"},
        {"DoubleJP", "DBJP", {"057 ", "057 "}, "spot:57", "57", 1400, "075 "},
        {"SingleTarget", "SNGL", {"7   "}, "spot:7", "7", 90, "0   "},
        {"JPSingleTarget", "SNJP", {"4   ", "4   ", "4   "}, "spot:4", "4", 210, "9   "},
        {"FunSingle", "SNJP", std::vector<std::string>(6, "7   "), "spot:7", "7", 420, "0   "},
        {"LuckyCard", "JOKR", {"QD  "}, "spot:QD", "QD", 100, "QH  "},
    };
    std::vector<WheelCase> cases;
    for (const auto& [suffix, letter] : {std::pair("Timer", 'F'), std::pair("Spin", 'O')}) {
        // Taken by value, because the suffix and letter are added to the copy and the table must
        // stay plain for the second pass.
        for (WheelCase game : games) {
            game.button += suffix;
            game.code += letter;
            cases.push_back(game);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, NumberWheels, testing::ValuesIn(wheelCases()),
                         [](const auto& info) { return info.param.button; });

using WheelScreens = RoundTest;

// Single target and its twin name the player by the terminal's number alone.
TEST_F(WheelScreens, SingleTargetNamesThePlayerByTheTerminalsNumberAlone) {
    // The first two cases expect the bare number and the last two the caption in front of it, over
    // timed and spun games alike.
    for (const auto& [button, caption] :
         {std::pair("SingleTargetSpin", ""), std::pair("JPSingleTargetTimer", ""),
          std::pair("TargetSpin", "PlayerID: "), std::pair("DoubleJPSpin", "PlayerID: ")}) {
        enter(button);
        EXPECT_EQ(text("player"), caption + std::to_string(Globals::login.machine)) << button;
        click("exit");
    }
}

// Triple chance and single target lay a last bet and double it in silence; double chance is heard.
struct RepeatCase {
    std::string button;
    std::string spot;
    // What each of the two presses must ask for, not both together. An empty list means silence.
    std::vector<std::string> heard;
};

void PrintTo(const RepeatCase& game, std::ostream* out) {
    *out << game.button;
}

class RepeatSounds : public RoundTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatSounds, ALastBetAndItsDoublingSoundAsTheGameHasThem) {
    const RepeatCase& game = GetParam();
    enter(game.button);
    click("chip:10");
    click(game.spot);
    sendBets();
    waitForNextRound();
    // Drops the sounds of the first round, so that the check after lastBet hears that press alone.
    soundsAsked();
    click("lastBet");
    EXPECT_EQ(text("totalBet"), "10.00");
    EXPECT_EQ(soundsAsked(), game.heard) << "last bet";
    click("doubleUp");
    EXPECT_EQ(text("totalBet"), "20.00");
    EXPECT_EQ(soundsAsked(), game.heard) << "double-up";
}

INSTANTIATE_TEST_SUITE_P(, RepeatSounds,
                         testing::Values(RepeatCase{"TargetSpin", "spot:7", {}},
                                         RepeatCase{"TrippleJPSpin", "spot:7", {}},
                                         RepeatCase{"SingleTargetSpin", "spot:7", {}},
                                         RepeatCase{"JPSingleTargetSpin", "spot:7", {}},
                                         RepeatCase{"DoubleJPSpin", "spot:57", {"chip"}}),
                         [](const auto& info) { return info.param.button; });

// Each digit that an odd or even press places is heard as a press of its own, all in the one frame.
TEST_F(WheelScreens, EachDigitOfAnOddOrEvenPressSoundsItsStake) {
    enter("JPSingleTargetSpin");
    click("chip:10");
    soundsAsked();
    // Five even digits at 10 each make 50, so five clips are due.
    click("even");
    EXPECT_EQ(text("totalBet"), "50.00");
    // Asks the driver directly because the time of each clip is needed too, which soundsAsked does
    // not give.
    const QJsonArray heard = drive::execute(driver(), "sounds")["sounds"].toArray();
    ASSERT_EQ(heard.size(), 5);
    for (const QJsonValue clip : heard) {
        EXPECT_EQ(clip["clip"].toString(), "chip");
        EXPECT_EQ(clip["at"].toDouble(), heard[0]["at"].toDouble());
    }
    click("undo");
    EXPECT_EQ(text("totalBet"), "0.00") << "one undo takes the whole press back";
}

// A draw for another time that comes while the wheels turn: double chance's round end leaves the wheels and
// the sphere on the draw shown, where triple chance turns them to the latest draw of the list.
struct OtherDrawCase {
    std::string button;
    std::string code;
    // The draw the round waits for. Given once it reads 1x, while the other, given twice, reads
    // 2x.
    std::vector<std::string> awaited;
    std::string awaitedShown;
    std::vector<std::string> other;
    std::string otherShown;
    /// What the wheels and the sphere read once the round is over.
    std::string after;
    std::string multiplierAfter;
};

void PrintTo(const OtherDrawCase& game, std::ostream* out) {
    *out << game.button;
}

class WheelsAfterTheShow : public RoundTest, public testing::WithParamInterface<OtherDrawCase> {};

TEST_P(WheelsAfterTheShow, KeepTheDrawShownOrTurnToTheLatestAsTheGameHasIt) {
    const OtherDrawCase& game = GetParam();
    enter(game.button);
    fixDraw(game.code, game.awaited);
    const auto* screen = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    // Waits until the show has begun but no result is read yet, so that the other draw arrives in
    // the middle of the turn.
    waitUntil([&] { return screen->showing(); });
    ASSERT_EQ(text("result"), "") << "the wheels turn";
    {
        // The inner block ends the access to the house before the test waits for the result.
        const auto in = house().access();
        in.game.broadcast(*in.books.table(game.code), "120010", house::outcomeOf(game.other));
    }
    waitForResult();
    EXPECT_EQ(text("result"), game.awaitedShown);
    waitForNextRound();
    // Gives the wheels time to turn to another draw, so that a game that should stay put is not
    // read too early.
    wait(1);
    EXPECT_EQ(text("result"), game.after);
    EXPECT_EQ(text("multiplier"), game.multiplierAfter);
    // Whatever the wheels do, the strip takes both draws, with the later arrival first.
    EXPECT_TRUE(text("strip:0").starts_with(game.otherShown)) << text("strip:0");
    EXPECT_TRUE(text("strip:1").starts_with(game.awaitedShown)) << text("strip:1");
}

// Both games show the awaited draw first. Afterwards the first keeps 57 at 1x, and the second
// moves on to 183 at 2x.
INSTANTIATE_TEST_SUITE_P(
    , WheelsAfterTheShow,
    testing::Values(
        OtherDrawCase{"DoubleJPTimer", "DBJPF", {"057 "}, "57", {"083 ", "083 "}, "83", "57", "1x"},
        OtherDrawCase{"TrippleJPTimer", "TRJPF", {"0472"}, "472", {"0183", "0183"}, "183", "183", "2x"}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test
