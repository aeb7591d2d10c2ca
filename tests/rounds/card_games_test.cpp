/*
 * Plays the card tables, and for shared rules the dice, Matka and Keno games, against a test
 * house, checking stakes, messages, results and balances. A round has a set order: fixDraw() puts
 * a draw in line, stakes are laid, sendBets() sells them, waitForResult() sees the show and
 * waitForNextRound() the clear that pays out. Draws fixed one after another serve one round each,
 * so a test of two rounds can fix both at once. Deployment, opening balance and levels have to be
 * set before the game is entered. The parameterised suites run one body over a list of cases, and
 * each case carries the game's own texts and draws.
 */
#include "rounds/round_test.h"
#include "state/catalogue.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "table/game_screen.h"

#include <QImage>
#include <QQuickWindow>

namespace vesk::test {
namespace {

using Texts = std::vector<std::string>;

struct CardCase {
    std::string button;
    std::string code;
    // Handed to Globals::Deployment::built(); 2 is the voiced table, whose history shows no
    // closing entry.
    int layout = 0;
    /// Each gets 10 points.
    Texts spots;
    // Four characters a card. The first letter is the side that wins the round, the same on each
    // card; then come suit and rank, so "AHT " is shown as 10H. Four blanks stand for a card that
    // is not dealt.
    Texts winning;
    std::string result;
    std::string strip;
    // What the whole ticket wins, the sum of the amounts in detail: 12.5 + 120 + 0 = 132.5.
    double win = 0;
    // The ticket's lines in the order of spots: name, stake and win.
    Texts detail;
    Texts losing;
};

class CardRounds : public RoundTest, public testing::WithParamInterface<CardCase> {
protected:
    void stake() {
        click("chip:10");
        for (const std::string& spot : GetParam().spots)
            click("spot:" + spot);
        // Three spots of 10 points: a case has to name exactly three.
        EXPECT_EQ(text("totalBet"), "30.00");
    }

    // Two decimals, as the balance is written: 132.5 becomes "132.50". The history's win is
    // written without the padding.
    static std::string money(double amount) { return QString::number(amount, 'f', 2).toStdString(); }
};

// The balance starts at 10000. The first round costs 30 and pays the win: with 132.5 it stands at
// 10102.50. The lost round takes 30 more, and the refused sale changes nothing.
TEST_P(CardRounds, PlaysARoundWonOneLostAndOneRefused) {
    const CardCase& game = GetParam();
    options.deployment = Globals::Deployment::built(game.layout);
    enter(game.button);
    const bool timed = shown("countdown");

    fixDraw(game.code, game.winning);
    stake();
    sendBets();
    // The sale has gone out, so this press must neither add a stake nor change the total.
    click("spot:" + game.spots[0]);
    EXPECT_EQ(text("totalBet"), "30.00") << "the sold board takes no more";
    EXPECT_FALSE(enabled("exit"));
    waitForResult();
    EXPECT_EQ(text("result"), game.result);
    // Leaves time for the total win to appear, but ends before the round's clear, so the balance
    // still stands at 10000 - 30.
    wait(1.1);
    EXPECT_EQ(text("totalWin"), money(game.win));
    EXPECT_EQ(text("Balance"), "9970.00") << "the win reaches the balance with the clear";
    waitForNextRound();
    expectBalance(money(9970 + game.win));
    EXPECT_EQ(text("strip:0"), game.strip);
    EXPECT_EQ(text("result"), "");

    click("history");
    EXPECT_EQ(text("row:0:bet"), "30");
    EXPECT_EQ(text("row:0:win"), QString::number(game.win).toStdString());
    EXPECT_EQ(shown("row:0:closing"), game.layout != 2);
    click("row:0:bet");
    EXPECT_EQ((Texts{text("detail:0"), text("detail:1"), text("detail:2")}), game.detail);
    click("closeDetail");
    click("close");

    fixDraw(game.code, game.losing);
    // Lays the same three stakes again without pressing the spots.
    click("lastBet");
    sendBets();
    waitForResult();
    waitForNextRound();
    expectBalance(money(9940 + game.win));

    // Set before the sale it is meant for; the house then answers that sale with -7.
    house()->game.refuseNextSale = -7;
    stake();
    sendBets();
    EXPECT_EQ(takeMessage(), " Player debit limit exceeding ");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(enabled("lastBet"), !timed) << "only a timed game waits for its draw";
    waitForNextRound();
    expectBalance(money(9940 + game.win));
    // The two rounds that were sold; the refused sale leaves no ticket behind.
    EXPECT_EQ(tickets().size(), 2U);

    click("exit");
    EXPECT_TRUE(shown("scan"));
}

// Three games in two forms give six cases. Suffix and letter complete button and code:
// "AndarBahar" and "ANBH" become "AndarBaharTimer" and "ANBHF".
std::vector<CardCase> cardCases() {
    const CardCase andarBahar{.button = "AndarBahar",
                              .code = "ANBH",
                              .spots = {"Andar", "10", "club"},
                              .winning = {"AHT ", "AC2 ", "AST "},
                              .result = "10H 2C 10S",
                              .strip = "ANDAR",
                              .win = 132.5,
                              .detail = {"Andar 10 : 12.5", "10 10 : 120", "Clubs 10 : 0"},
                              .losing = {"BD7 ", "BS7 "}};
    CardCase voiced = andarBahar;
    voiced.layout = 2;
    // Cards go to Player and Banker in turn. Player's 9C 3H AC make 13, which counts as 3, and
    // Banker's KD KS 6H make 6, so Banker wins, and the pair of kings wins BankerDouble13. In the
    // losing draw Player has 9 against 5.
    const CardCase baccarat{
        .button = "Baccarat",
        .code = "BACC",
        .spots = {"Banker", "Tie", "BankerDouble13"},
        .winning = {"BC9 ", "BDK ", "BH3 ", "BSK ", "BC1 ", "BH6 "},
        .result = "9C KD 3H KS AC 6H",
        .strip = "B",
        .win = 1525,
        .detail = {"Banker 10 : 15", "Tie 10 : 0", "Particular Double Banker King 10 : 1510"},
        .losing = {"PC9 ", "PD2 ", "PHK ", "PS3 ", "    ", "    "}};
    std::vector<CardCase> cases;
    for (const auto& [suffix, letter] : {std::pair("Timer", 'F'), std::pair("Spin", 'O')}) {
        // Copied by value, because the suffix and the letter are appended to each copy; a
        // reference would alter the base cases for the second pass.
        for (CardCase game : {andarBahar, voiced, baccarat}) {
            game.button += suffix;
            game.code += letter;
            cases.push_back(game);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, CardRounds, testing::ValuesIn(cardCases()), [](const auto& info) {
    // The layout is part of the name because GoogleTest needs unique names and the plain and the
    // voiced table share a button: AndarBaharTimer0 and AndarBaharTimer2.
    return info.param.button + std::to_string(info.param.layout);
});

class CardTables : public RoundTest {
protected:
    void enterWith(const std::string& button, int min, int max) {
        // Leaves a single level with these limits; it has to be replaced before the game is
        // entered.
        house()->results.levels = {{min, max}};
        enter(button);
    }

    /// The names of the spots that are marked as won.
    std::string marked() {
        const QObject* game = driver().terminal().screens().controller();
        const QStringList names = game->property("spotNames").toStringList();
        QStringList won;
        // The sweep holds winners as indexes into spotNames. They are joined in the sweep's own
        // order, not sorted, so the text also tells which was marked first.
        for (const int spot :
             game->property("sweep").value<QObject*>()->property("winners").value<QList<int>>())
            won << names[spot];
        return won.join(",").toStdString();
    }

    // Fixes no draw itself: a test that checks the balance afterwards has to fix one first.
    void playRound() {
        sendBets();
        waitForNextRound();
    }
};

TEST_F(CardTables, NoStakeLiesOutsideItsLimits) {
    // With these limits three chips of 100 fit on a spot and a fourth does not, and the chip of
    // 500 lies above the maximum.
    enterWith("AndarBaharSpin", 100, 305);
    EXPECT_FALSE(shown("chip:500"));
    click("spot:Red");
    EXPECT_EQ(text("spot:Red"), "100") << "the chip in hand is the first that reaches the minimum";

    click("chip:10");
    click("spot:Andar");
    EXPECT_EQ(takeMessage(), "Lower Limit is 100");
    click("spot:Andar");
    // The first press was lifted from 10 to the minimum of 100, and the second adds its plain 10.
    EXPECT_EQ(text("spot:Andar"), "110");
    rclick("spot:Andar");
    EXPECT_EQ(text("spot:Andar"), "100");
    rclick("spot:Andar");
    // Taking another 10 off would leave 90, below the minimum, so the whole stake goes.
    EXPECT_EQ(text("spot:Andar"), "");

    click("chip:100");
    // Red already holds 100. Two presses bring it to 300 and the third would make 400, over 305,
    // so it is refused and 300 stays.
    click("spot:Red", 3);
    EXPECT_EQ(takeMessage(), " Your Upper Limit is  305");
    click("remove");
    click("spot:Red");
    EXPECT_EQ(text("totalBet"), "0.00");
    click("undo");
    EXPECT_EQ(text("spot:Red"), "300");

    playRound();
    click("lastBet");
    // Doubling 300 would make 600, which is over the limit of 305.
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "Your upper Limit reached in BLACK/RED");
}

TEST_F(CardTables, RemoveModeThatEmptiesTheTableLeavesTheLastBetIdleUntilTheTableIsWhole) {
    enterWith("AndarBaharSpin", 1, 5000);
    click("chip:10");
    click("spot:Andar");
    // Gives the table a last bet to repeat; without one the button would have another reason to be
    // idle.
    playRound();
    click("spot:Red");
    click("spot:Black");
    // Stakes on the table do not block last bet; what blocks it below is that remove mode emptied
    // the table.
    ASSERT_TRUE(enabled("lastBet"));
    click("remove");
    click("spot:Red");
    click("spot:Black");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_TRUE(shown("lastBet"));
    EXPECT_FALSE(enabled("lastBet")) << "shown, but it takes no press";
    click("lastBet");
    EXPECT_EQ(text("totalBet"), "0.00");
    click("undo");
    EXPECT_EQ(text("spot:Black"), "10");
    EXPECT_FALSE(enabled("lastBet")) << "undo steps are left";
    // Four steps were made, two stakes laid and two removed. One has been undone above, so three
    // are left.
    click("undo", 3);
    EXPECT_TRUE(enabled("lastBet")) << "the undo steps have run out";

    click("spot:Red");
    click("remove");
    click("spot:Red");
    ASSERT_FALSE(enabled("lastBet"));
    click("remove");
    EXPECT_EQ(takeMessage(), "No Bet Placed");
    EXPECT_TRUE(enabled("lastBet")) << "the remove toggle was worked";

    click("spot:Red");
    click("remove");
    click("spot:Red");
    // Lays a stake after the table was emptied, so that there is something to sell and the round
    // can end in its clear.
    click("spot:Black");
    playRound();
    EXPECT_TRUE(enabled("lastBet")) << "the round's clear";
}

TEST_F(CardTables, ALastBetThatTheBalanceDoesNotCoverLeavesTheTableEmpty) {
    enterWith("AndarBaharSpin", 1, 5000);
    // Both rounds are lost: 7D and 7S with Bahar as the winner pay neither Andar nor Black. The
    // balance goes from 10000 to 5000 and then to 0.
    fixDraw("ANBHO", {"BD7 ", "BS7 "});
    fixDraw("ANBHO", {"BD7 ", "BS7 "});
    click("chip:1000");
    click("spot:Andar", 3);
    click("spot:Black", 2);
    playRound();
    // A stake lies on the table when last bet is pressed. It has to come off before the balance is
    // checked, since the 5000 needed is all that the player has.
    click("spot:Ace");
    click("lastBet");
    EXPECT_EQ(takeMessage(), "") << "the whole balance may stake the last bet again";
    EXPECT_EQ(text("totalBet"), "5000.00");
    EXPECT_EQ(text("Balance"), "0.00");

    playRound();
    // Nothing is left after the second loss, so neither a stake nor the last bet can be covered.
    click("spot:Ace");
    click("lastBet");
    EXPECT_EQ(takeMessage(), "Low Balance");
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_FALSE(enabled("play"));
}

TEST_F(CardTables, TheVoicedTableCountsABigWinOutWithinSecondsAndToTheAmount) {
    options.deployment = Globals::Deployment::built(2);
    options.house.balance = 100'000'000;
    enterWith("AndarBaharSpin", 1, 1'000'000);
    fixDraw("ANBHO", {"AHT ", "AC2 ", "AST "});
    click("chip:100000");
    // Ten presses of 100000 stake a million, and spot 10 pays twelve times that. The balance ends
    // at 100000000 - 1000000 + 12000000 = 111000000.
    click("spot:10", 10);
    sendBets();
    waitUntil([this] { return shown("winCount"); });
    // The count has to reach the full amount within 5 seconds, however large the win.
    waitUntil([this] { return text("winCount") == "You win  12000000"; }, 5);
    // The final amount stands for about two seconds: still there after 1.9, gone within the next
    // 0.2.
    wait(1.9);
    EXPECT_EQ(text("winCount"), "You win  12000000");
    waitUntil([this] { return !shown("winCount"); }, 0.2);
    waitForNextRound();
    expectBalance("111000000.00");
}

TEST_F(CardTables, SideBetsAreMarkedDuringTheDealAndTheSideAfterIt) {
    enter("AndarBaharSpin");
    fixDraw("ANBHO", {"BHT ", "BC2 ", "BD1 ", "BST "});
    for (const char* spot : {"spot:Bahar", "spot:Andar", "spot:Red", "spot:A to 6"})
        click(spot);
    sendBets();
    EXPECT_EQ(marked(), "");
    // The sound of the second card serves as the clock: two of the four cards have fallen and the
    // side is still open.
    waitUntil([this] { return timesPlayed("card") == 2; });
    EXPECT_EQ(marked(), "Red");
    waitUntil([this] { return shown("winner"); });
    // Bahar is added behind Red, as its win is known only when the deal is over. Andar and A to 6
    // stay unmarked.
    EXPECT_EQ(marked(), "Red,Bahar");
    EXPECT_EQ(timesPlayed("card"), 4);
    EXPECT_EQ(timesPlayed("bahar-wins"), 1);
}

TEST_F(CardTables, AnUnreadableCardIsBlankAndTheRoundEnds) {
    enter("AndarBaharSpin");
    fixDraw("ANBHO", {"BH? ", "BS7 "});
    click("spot:Heart");
    sendBets();
    waitForResult();
    // The whole card becomes a question mark, its suit H included, and the stake of 1 on Heart is
    // lost: 10000 becomes 9999.
    EXPECT_EQ(text("result"), "? 7S");
    waitForNextRound();
    expectBalance("9999.00");
}

TEST_F(CardTables, BaccaratTotalsRiseAsCardsLandAndAShortTieReturnsBothHands) {
    enter("BaccaratSpin");
    // Player's 9 and 9 make 18, which counts as 8, and Banker's king and 8 make 8 too. Both hands
    // get their 10 back while AnyDoubleBanker loses, so the balance ends at 9990.
    fixDraw("BACCO", {"TC9 ", "TDK ", "TH9 ", "TS8 "});
    click("chip:10");
    for (const char* spot : {"spot:Player", "spot:Banker", "spot:AnyDoubleBanker"})
        click(spot);
    sendBets();
    EXPECT_EQ(text("total:Player"), "0");
    // Only the first card counts at this moment. Waiting for the 9 shows that the total rises card
    // by card and does not jump to 8.
    waitUntil([this] { return text("total:Player") == "9"; }, 2);
    waitForResult();
    EXPECT_EQ(text("result"), "9C KD 9H 8S");
    EXPECT_EQ(text("total:Player") + text("total:Banker"), "88");
    EXPECT_EQ(marked(), "Player,Banker");
    waitForNextRound();
    expectBalance("9990.00");

    click("lastBet");
    click("doubleUp");
    click("spot:Tie");
    EXPECT_EQ(text("totalBet"), "61.00") << "each round begins with the smallest chip in hand";
    // The first undo takes off the 1 on Tie and the second the whole doubling, which is a single
    // step: 61, 60, 30.
    click("undo", 2);
    EXPECT_EQ(text("totalBet"), "30.00");
}

// The first card's flight is timed from Play, which made the table ready: a timed draw comes long after,
// and its first card lands at once, while a draw on demand follows Play and lets the card fly its second.
// A natural is marked in red on the strip.
TEST_F(CardTables, BaccaratsFirstCardFliesFromPlayAndANaturalIsMarkedRed) {
    constexpr double frame = 1.0 / 30;
    // The card then turns for 0.27 s before its total shows.
    for (const auto& [button, code, earliest, latest] :
         {std::tuple("BaccaratTimer", "BACCF", 0.0, 0.5), std::tuple("BaccaratSpin", "BACCO", 1.2, 1.4)}) {
        SCOPED_TRACE(button);
        restart();
        enter(button);
        // Player's first card is a 4, so a total of "4" marks its landing. The second 4 makes 8, a
        // natural, against Banker's 5.
        fixDraw(code, {"PC4 ", "BD2 ", "PH4 ", "BS3 ", "    ", "    "});
        click("chip:10");
        click("spot:Player");
        const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
        if (shown("play"))
            click("play");
        else
            waitUntil([game] { return game->showing(); });
        // Counts the time asked for in steps of one frame. If the total never shows, the loop ends
        // at 3 seconds, which lies outside both ranges.
        double waited = 0;
        for (; text("total:Player") != "4" && waited < 3; waited += frame)
            wait(frame);
        EXPECT_TRUE(waited >= earliest && waited <= latest) << waited << " s from the draw or from Play";

        waitForNextRound();
        ASSERT_EQ(text("strip:0"), "P");
        const QImage shot = driver().terminal().window().grabWindow();
        const QRect bead = driver().find("strip:0")->area.toRect();
        int red = 0;
        // Counts only pixels of pure red. Smoothed edges of a letter are blends and do not count,
        // so the test asks for more than 20 and not for an exact number.
        for (int y = bead.top(); y <= bead.bottom(); ++y)
            for (int x = bead.left(); x <= bead.right(); ++x)
                red += shot.pixelColor(x, y).rgb() == QColor(Qt::red).rgb();
        EXPECT_GT(red, 20) << "the natural's letter";
    }
}

TEST_F(CardTables, BaccaratSaysErrorWhenTheLevelCannotBeSentAndKeepsItsLevelPanel) {
    // Two levels, so that there is a choice to make and level:2 is on the panel.
    house()->results.levels = {{1, 100}, {10, 1000}};
    logIn();
    driver().browseTo("BaccaratSpin");
    click("BaccaratSpin");
    ASSERT_TRUE(shown("level:2"));
    // The link is cut with the panel already open, so it is the choice of the level that cannot be
    // sent.
    house()->game.dropAll();
    click("level:2");
    // Beneath the box that announces the lost link.
    const MessageBox& box = MessageBox::instance();
    // A closed box is read as an empty text, so the check fails clearly if no message came up.
    EXPECT_EQ(box.isOpen() ? box.text().toStdString() : "", "Error");
    wait(2.5);
    EXPECT_FALSE(box.isOpen());
    // Waits on after the box has closed by itself, so that a repeated message would be seen.
    wait(2);
    EXPECT_FALSE(box.isOpen()) << "said once, however often the level is tried again";
    EXPECT_TRUE(shown("level:2")) << "the level panel stays";
}

TEST_F(CardTables, TicketDetailsSpeakOfPointsInTheirBrandsLayouts) {
    struct Case {
        const char* button;
        const char* spot;
        int layout;
        std::string title;
    };
    for (const auto& [button, spot, layout, title] :
         {Case{"AndarBaharSpin", "spot:Andar", 1, "BET  POINTS"},
          Case{"AndarBaharSpin", "spot:Andar", 0, "TOTAL BET"},
          Case{"BaccaratSpin", "spot:Banker", 3, "BET POINTS"},
          Case{"BaccaratSpin", "spot:Banker", 4, "TOTAL BET"},
          Case{"3DiceSpin", "spot:FOUR", 1, "BET POINTS"}, Case{"MatkaSpin", "spot:0", 0, "TOTAL BET"}}) {
        options.deployment = Globals::Deployment::built(layout);
        enter(button);
        click("chip:10");
        click(spot);
        playRound();
        click("history");
        click("row:0:bet");
        // The title is read from the controller's history object, whose detail is filled by the
        // press on the row above.
        const QObject* history =
            driver().terminal().screens().controller()->property("history").value<QObject*>();
        EXPECT_EQ(history->property("detail").toMap()["title"].toString().toStdString(), title)
            << button << " in layout " << layout;
        restart();
    }
}

TEST_F(CardTables, AStakeLeftBelowARaisedMinimumSaysSoWhenItsSpotLosesTheSelection) {
    for (const auto& [button, spot, warns] :
         {std::tuple("AndarBaharSpin", "spot:Andar", true), std::tuple("BaccaratSpin", "spot:Tie", true),
          std::tuple("3DiceSpin", "spot:FOUR", true), std::tuple("MatkaSpin", "spot:0", false)}) {
        enterWith(button, 1, 5000);
        click("chip:10");
        click(spot);
        // Drops what laying the stake may have said, so that the next message can come only from
        // the change of chip.
        takeMessage();
        // Raised after the stake is laid: the 10 on the spot was allowed when it was placed and
        // now lies below the new minimum of 100.
        for (std::string& minimum : Globals::pays.limit.at(0).ld0)
            minimum = "100";
        // Choosing another chip is what takes the selection from the spot. Matka says nothing at
        // this point.
        click("chip:50");
        EXPECT_EQ(takeMessage(), warns ? "Lower Limit is 100" : "") << button;
        click("chip:10");
        EXPECT_EQ(takeMessage(), "") << button << ": once, as the spot lost the selection";
        restart();
    }
}

TEST_F(CardTables, ATimedTableHidesPlayForEveryKindOfUser) {
    for (const char* button : {"AndarBaharTimer", "BaccaratTimer"}) {
        enter(button);
        // Changed after the entry, with a short wait for the screen to follow; play has to stay
        // hidden all the same.
        Globals::login.UserType = 1;
        wait(0.1);
        EXPECT_FALSE(shown("play")) << button;
        restart();
    }
}

TEST_F(CardTables, SpotsBeyondTheServersCountTakeNoStake) {
    enter("BaccaratSpin");
    // Lowered after the entry, so the spots are still drawn. Two are pressed with the chip of 1
    // and the total is 1.00, so only one of them took its stake.
    Globals::catalogue.NumberOfButtons = 5;
    click("spot:PlayerDouble1");
    click("spot:AnyDoubleBanker");
    EXPECT_EQ(text("totalBet"), "1.00");
}

TEST_F(CardTables, AutoPlayRepeatsTheStakes) {
    for (const auto& [button, spot] :
         {std::pair("AndarBaharSpin", "spot:Andar"), std::pair("BaccaratTimer", "spot:Tie")}) {
        enter(button);
        click(spot, 2);
        click("auto");
        click("autoCount");
        driver().type("3");
        click("autoStart");
        waitUntil([this] { return !shown("autoStop"); });
        // The count of 3 includes the first round, so three tickets are sold in all and not one
        // plus three.
        ASSERT_EQ(tickets().size(), 3U) << button;
        EXPECT_EQ(tickets().back().points(), 2);
        restart();
    }
}

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

struct DoubleUpCase {
    std::string button;
    std::string code;
    /// Each gets 20 points, which the draw takes.
    Texts spots;
    Texts losing;
};

class DoubleUps : public RoundTest, public testing::WithParamInterface<DoubleUpCase> {};

TEST_P(DoubleUps, TheBalanceShownCoversWhatDoublingAdds) {
    const DoubleUpCase& game = GetParam();
    // Chosen so that the balance covers what doubling adds but not the doubled total. Two stakes
    // of 20 lose 40 of the 140, and last bet takes 40 of the 100 left.
    options.house.balance = 140;
    enter(game.button);
    fixDraw(game.code, game.losing);
    click("chip:10");
    for (const std::string& spot : game.spots)
        click("spot:" + spot, 2);
    sendBets();
    waitForNextRound();
    expectBalance("100.00");

    click("lastBet");
    EXPECT_EQ(text("Balance"), "60.00");
    // Adds 40 and finds 60. A check against the new total of 80 would refuse here.
    click("doubleUp");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(text("totalBet"), "80.00");
    EXPECT_EQ(text("Balance"), "20.00");
}

INSTANTIATE_TEST_SUITE_P(
    , DoubleUps,
    testing::Values(DoubleUpCase{"AndarBaharSpin", "ANBHO", {"Andar", "Red"}, {"BS7 ", "BC7 "}},
                    DoubleUpCase{"BaccaratSpin",
                                 "BACCO",
                                 {"Player", "Tie"},
                                 {"BC2 ", "BC9 ", "BD3 ", "BSK ", "    ", "    "}},
                    DoubleUpCase{"3DiceSpin", "DICEO", {"FOUR", "BIG"}, {"0111"}},
                    DoubleUpCase{"MatkaSpin", "MTKAO", {"1", "2"}, {"0000"}}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

struct Answer {
    std::string button;
    /// Pressed on the empty board, or with `countdown` seconds left.
    std::string press;
    std::string message;
    // The countdown's text to wait for before the press; left empty, the press comes at once on
    // the empty board.
    std::string countdown;
};

class Answers : public RoundTest, public testing::WithParamInterface<Answer> {};

TEST_P(Answers, APressThatCannotActSaysWhy) {
    const Answer& answer = GetParam();
    enter(answer.button);
    if (!answer.countdown.empty())
        waitUntil([&] { return text("countdown") == answer.countdown; });
    // Only controls are checked for the dimmed look; a spot is left out of this check. The press
    // that follows still has to bring the message.
    EXPECT_TRUE(answer.press.starts_with("spot:") || !enabled(answer.press)) << "it looks dimmed";
    click(answer.press);
    EXPECT_EQ(takeMessage(), answer.message);
    EXPECT_EQ(text("totalBet"), "0.00");
}

INSTANTIATE_TEST_SUITE_P(, Answers,
                         testing::Values(Answer{"AndarBaharSpin", "play", "Please Place a Bet"},
                                         Answer{"AndarBaharSpin", "remove", "No Bet Placed"},
                                         Answer{"AndarBaharTimer", "spot:Andar", "No more Btes are Allowed",
                                                "4"},
                                         Answer{"BaccaratSpin", "undo", "Undo Limit Reached!!"},
                                         Answer{"BaccaratTimer", "spot:Tie", "No More Bets Allowed", "5"},
                                         Answer{"MatkaSpin", "lastBet", "No last bet available!"}),
                         [](const auto& info) {
                             // GoogleTest allows no colon in a test's name, so everything but
                             // letters and digits is dropped: "AndarBaharTimerspotAndar".
                             std::string name = info.param.button + info.param.press;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

struct LastSeconds {
    std::string button;
    std::string spot;
    /// The countdown's text at the last second that takes a stake, and at the first that refuses it.
    std::string lastTaken;
    // The text one second after lastTaken. Both are compared exactly, so they are written as the
    // game shows them: "5" in one, "00:00:05" in another.
    std::string firstRefused;
    std::string message;
    /// Takes the stake off again, so that nothing is sold.
    std::string takeOff = "clear";
};

class LastSecondsOfADraw : public RoundTest, public testing::WithParamInterface<LastSeconds> {};

TEST_P(LastSecondsOfADraw, RefuseAStakeFromTheGamesOwnSecond) {
    const LastSeconds& game = GetParam();
    enter(game.button);
    waitUntil([&] { return text("countdown") == game.lastTaken; });
    click(game.spot);
    EXPECT_EQ(takeMessage(), "");
    // Keno's case presses the spot a second time instead of clear. The stake has to be off before
    // the draw, or a ticket would be sold.
    click(game.takeOff);
    waitUntil([&] { return text("countdown") == game.firstRefused; });
    click(game.spot);
    EXPECT_EQ(takeMessage(), game.message);
}

INSTANTIATE_TEST_SUITE_P(
    , LastSecondsOfADraw,
    testing::Values(LastSeconds{"AndarBaharTimer", "spot:Andar", "5", "4", "No more Btes are Allowed"},
                    LastSeconds{"BaccaratTimer", "spot:Tie", "6", "5", "No More Bets Allowed"},
                    LastSeconds{"KenoTimer", "spot:7", "00:00:06", "00:00:05", "No more Bets Allowed!",
                                "spot:7"}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test

namespace vesk::test {
namespace {

// The expected looks are written as bar() returns them: last bet first, then double-up, each as
// "on", "dim" or "hidden".
struct RepeatCase {
    std::string button;
    std::string code;
    std::string spot;
    /// Loses the stake on the spot.
    Texts losing;
    /// The last bet and double-up from the start of the show until the round's clear.
    std::string duringShow;
    /// Once a secondary press has taken the repeated stake off again.
    std::string emptied;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so a report names the
// button instead of dumping the struct's bytes.
void PrintTo(const RepeatCase& game, std::ostream* out) {
    *out << game.button;
}

class Repeats : public RoundTest, public testing::WithParamInterface<RepeatCase> {
protected:
    // Plays one lost round, so that each test starts with a last bet to repeat. The second draw is
    // for the round that the first test sells itself.
    void SetUp() override {
        const RepeatCase& game = GetParam();
        enter(game.button);
        fixDraw(game.code, game.losing);
        fixDraw(game.code, game.losing);
        click("chip:10");
        click("spot:" + game.spot);
        sendBets();
        waitForNextRound();
    }

    std::string bar() { return looks({"lastBet", "doubleUp"}); }
};

TEST_P(Repeats, PlayOnlyDimsLastBetAndDoubleUpUntilTheRoundIsCleared) {
    const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    EXPECT_EQ(bar(), "on hidden");
    click("lastBet");
    EXPECT_EQ(bar(), "hidden on");
    sendBets();
    // Last bet is hidden because it has been used, and double-up is only dimmed once the bet is
    // sold. The show may change both again.
    EXPECT_EQ(bar(), "hidden dim") << "sold";
    waitUntil([game] { return game->showing(); });
    // Gives the bar a moment to follow the start of the show before it is read.
    wait(0.1);
    EXPECT_EQ(bar(), GetParam().duringShow) << "the show";
    waitForNextRound();
    EXPECT_EQ(bar(), "on hidden") << "the round's clear";
}

TEST_P(Repeats, ASecondaryPressThatEmptiesTheRepeatedBoardKeepsDoubleUpWhereTheGameSaysSo) {
    click("lastBet");
    // Baccarat's rounds begin with the smallest chip in hand.
    click("chip:10");
    // The stake is 10, so one secondary press with the chip of 10 empties the board.
    rclick("spot:" + GetParam().spot);
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(bar(), GetParam().emptied);
    for (const char* name : {"play", "clear", "remove"})
        EXPECT_FALSE(enabled(name)) << name;
    // Holds for the games that keep double-up after the board is emptied. The press has to stay
    // without effect and without a message.
    if (enabled("doubleUp")) {
        click("doubleUp");
        EXPECT_EQ(takeMessage(), "");
        EXPECT_EQ(text("totalBet"), "0.00") << "nothing lies there to double";
    }
}

// AndarBahar keeps double-up on the emptied board, while Baccarat and the dice games bring last
// bet back in its place.
INSTANTIATE_TEST_SUITE_P(
    , Repeats,
    testing::Values(
        RepeatCase{"AndarBaharSpin", "ANBHO", "Andar", {"BS7 ", "BC7 "}, "hidden dim", "hidden on"},
        RepeatCase{"AndarBaharTimer", "ANBHF", "Andar", {"BS7 ", "BC7 "}, "hidden dim", "hidden on"},
        RepeatCase{"BaccaratSpin",
                   "BACCO",
                   "Player",
                   {"BC2 ", "BC9 ", "BD3 ", "BSK ", "    ", "    "},
                   "hidden dim",
                   "on hidden"},
        // The throw takes double-up off the bar.
        RepeatCase{"3DiceSpin", "DICEO", "FOUR", {"0111"}, "dim hidden", "on hidden"},
        RepeatCase{"3DiceTimer", "DICEF", "FOUR", {"0111"}, "dim hidden", "on hidden"}),
    [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test
