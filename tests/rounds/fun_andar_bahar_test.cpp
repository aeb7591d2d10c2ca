/*
 * Plays the Andar Bahar board through its screen, once as an untimed and once as a timed game, and
 * checks texts, messages and balance against known draws. Every case logs in and opens the board
 * first, and a draw is fixed before the stakes that it decides are sold. Stakes, balance and
 * remove mode carry over from step to step within a test, so the order of the clicks matters.
 */
#include "rounds/round_test.h"

#include "state/globals.h"

namespace vesk::test {
namespace {

/// The parameter is the letter of the draw type.
class FunAndarBahar : public RoundTest, public testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        logIn();
        // Entries of the other draw type lose their type before the screen is opened by name,
        // which leaves the parameter's own entry to open; the countdown then shows which one it
        // was.
        for (wire::game_menu& menu : Globals::catalogue.MenuItems)
            for (wire::game_menu_item& item : menu.menuitems)
                if (item.dr_type != GetParam())
                    item.lt_type = ' ';
        driver().openScreen("FunAB");
        ASSERT_EQ(shown("countdown"), GetParam() == 'F');
    }

    QString tintOfNewestRow() {
        const auto* history =
            driver().terminal().screens().controller()->property("history").value<QObject*>();
        return history->property("rows").toList().at(0).toMap()["tint"].toString();
    }

    void play(const std::vector<std::string>& cards) {
        fixDraw(std::string("ANBH") + GetParam(), cards);
        sendBets();
        waitForResult();
        wait(0.1);
    }
};

TEST_P(FunAndarBahar, PlaysARoundWonOneLostAndOneRefused) {
    for (const char* spot : {"spot:Andar", "spot:7", "spot:Red", "spot:A to 6"})
        click(spot);
    play({"AH7 ", "AC2 ", "AS7 "});
    EXPECT_EQ(text("result"), "7H 2C 7S");
    EXPECT_EQ(text("totalWin"), "151.50");
    waitForNextRound();
    // Four stakes of 10 leave 9960 of the 10000, and the 151.50 won makes 10111.50.
    expectBalance("10111.50");
    EXPECT_EQ(text("strip:0"), "ANDAR");

    click("history");
    EXPECT_EQ(tintOfNewestRow(), "#00ff00") << "won on the first card, although on a seven";
    click("row:0:bet");
    EXPECT_EQ(text("detail:0"), "Andar 10 : 12.5");
    EXPECT_EQ(text("detail:3"), "A to 6 10 : 0");
    click("closeDetail");
    click("page:next");
    EXPECT_EQ(takeMessage(), "Record Not Found");
    click("close");

    click("lastBet");
    play({"BS9 ", "BD9 "});
    EXPECT_EQ(text("result"), "9S 9D");
    waitForNextRound();
    // The same 40 is staked again and lost: 10111.50 - 40 = 10071.50. The refused sale below must
    // leave this sum as it is.
    expectBalance("10071.50");
    click("history");
    EXPECT_EQ(tintOfNewestRow(), "");
    click("close");

    house()->game.refuseNextSale = -7;
    click("lastBet");
    sendBets();
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_EQ(shown("mask"), GetParam() == 'F') << "only a timed game waits for its draw";
    waitForNextRound();
    expectBalance("10071.50");
}

TEST_P(FunAndarBahar, RemoveModeTakesWholeStakesAndLocksTheOtherButtons) {
    click("odd");
    // Seven stakes of 10; the Ace is among them and the 2 is not, which the clicks below rely on.
    EXPECT_EQ(text("totalBet"), "70.00");
    click("remove");
    wait(0.1);
    EXPECT_FALSE(enabled("undo") || enabled("clear"));
    click("spot:2");
    EXPECT_EQ(takeMessage(), "No Bet for Delete. Please Close The Delete Toggle.");
    rclick("spot:Ace");
    EXPECT_EQ(takeMessage(), "Delete Toggle is on");
    click("spot:Ace");
    EXPECT_EQ(text("totalBet"), "60.00");
    // Undo is locked in remove mode, so the mode has to end before the Ace's stake can be put
    // back.
    click("remove");
    click("undo");
    EXPECT_EQ(text("spot:Ace"), "10");
}

TEST_P(FunAndarBahar, RemoveModeLastsUntilItIsSwitchedOffAndTheMaskCoversTheSides) {
    click("spot:Andar");
    click("spot:Bahar");
    click("remove");
    click("spot:Bahar");
    // Fixed here and not through play(), which returns only after the result, while the mask is
    // measured before it.
    fixDraw(std::string("ANBH") + GetParam(), {"AH7 ", "AC2 ", "AS7 "});
    sendBets();
    const auto covers = [this](const char* spot) {
        return driver().find("mask")->area.contains(driver().find(spot)->area);
    };
    EXPECT_TRUE(covers("spot:Andar") && covers("spot:Bahar") && covers("spot:7"));
    waitForResult();
    waitForNextRound();
    click("spot:Andar");
    EXPECT_EQ(takeMessage(), "No Bet for Delete. Please Close The Delete Toggle.");
    click("remove");
    click("spot:Andar");
    EXPECT_EQ(text("spot:Andar"), "10");
}

INSTANTIATE_TEST_SUITE_P(, FunAndarBahar, testing::Values('O', 'F'));

} // namespace
} // namespace vesk::test
