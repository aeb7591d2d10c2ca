#include "rounds/round_test.h"
#include "state/globals.h"

namespace vesk::test {
namespace {

using Clips = std::vector<std::string>;

/// What the presses of a board and of its buttons sound like, heard as a script hears them.
class PressSounds : public RoundTest {
protected:
    /// Enters the game and forgets what entering it sounded like.
    void open(const std::string& button) {
        enter(button);
        wait(0.1);
        soundsAsked();
    }
    Clips clickHeard(const std::string& name) {
        click(name);
        return soundsAsked();
    }
    Clips rclickHeard(const std::string& name) {
        rclick(name);
        return soundsAsked();
    }
    /// Plays the board's round to its end and forgets what the show sounded like.
    void playOut() {
        waitForResult();
        waitForNextRound();
        takeMessage();
        soundsAsked();
    }
    std::vector<std::string> rack() {
        std::vector<std::string> chips;
        for (const auto& item : driver().list())
            if (item.name.startsWith("chip:"))
                chips.push_back(item.name.toStdString());
        return chips;
    }
};

// Three dice click at every press that reaches a spot, a refused one too, while Matka's spots and their
// rows, columns and panels are silent. On a terminal that is not a player's, a press stakes all the same.
struct SpotCase {
    std::string button;
    std::string spot;
    Clips press;
    /// The tab that shows the row and column buttons, and those that stake many spots at once.
    std::string tab;
    std::vector<std::string> lines;
};

void PrintTo(const SpotCase& game, std::ostream* out) {
    *out << game.button;
}

class SpotSounds : public PressSounds, public testing::WithParamInterface<SpotCase> {};

TEST_P(SpotSounds, APressSoundsOnlyWhereTheGameGivesItASound) {
    const SpotCase& game = GetParam();
    const std::string spot = "spot:" + game.spot;
    open(game.button);
    Globals::login.UserType = 1;
    click("chip:10");
    soundsAsked();
    EXPECT_EQ(clickHeard(spot), game.press);
    EXPECT_EQ(text(spot), "10") << "an operator's terminal stakes as a player's does";
    click(spot);
    soundsAsked();
    EXPECT_EQ(rclickHeard(spot), game.press) << "one chip off";
    EXPECT_EQ(text(spot), "10");
    EXPECT_EQ(rclickHeard(spot), Clips{}) << "one chip less would leave less than the minimum";
    EXPECT_EQ(text("totalBet"), "0.00");

    click("chip:1000");
    click(spot);
    soundsAsked();
    EXPECT_EQ(clickHeard(spot), game.press) << "a press that the upper limit refuses";
    EXPECT_NE(takeMessage(), "");

    click("chip:10");
    if (!game.tab.empty())
        click(game.tab);
    soundsAsked();
    for (const std::string& line : game.lines) {
        const std::string before = text("totalBet");
        EXPECT_EQ(clickHeard(line), Clips{}) << line;
        EXPECT_NE(text("totalBet"), before) << line << " staked";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, SpotSounds,
    testing::Values(SpotCase{"3DiceSpin", "FOUR", {"chip"}},
                    SpotCase{"MatkaSpin", "1", {}, "board:single", {"row:1", "column:0", "betAll"}}),
    [](const auto& info) { return info.param.button; });

// Matka's chips sound as the pointer comes over them. A chip that the balance does not allow shows its
// switch off, and the rack keeps every chip that it had.
TEST_F(PressSounds, MatkasChipsSoundOnHoverAndARefusedOfferLeavesTheRackAsItStood) {
    options.house.balance = 100;
    open("MatkaSpin");
    driver().hover("chip:5");
    EXPECT_EQ(soundsAsked(), Clips{"chip-select"}) << "over the chip";
    EXPECT_EQ(clickHeard("chip:5"), Clips{}) << "taken in hand";

    const std::vector<std::string> before = rack();
    ASSERT_NE(std::ranges::find(before, "chip:100"), before.end());
    click("chooseChips");
    wait(1);
    for (int time = 0; time < 2; ++time) {
        click("offer:100");
        EXPECT_EQ(takeMessage(), "You Don't have enough balance to use this Chip!!");
        EXPECT_FALSE(shown("switchedOn:100")) << "its switch shows off";
        EXPECT_EQ(rack(), before);
    }
    click("offer:50");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_FALSE(shown("switchedOn:50") || shown("chip:50"))
        << "a chip that the balance allows goes off the rack";
    click("offer:50");
    EXPECT_EQ(rack(), before);
}

// Matka holds the balance against the last bet as its latest show began: before the screen's first show,
// against nothing.
TEST_F(PressSounds, MatkasLastBetAsksNoBalanceBeforeTheFirstShow) {
    options.house.balance = 150;
    open("MatkaSpin");
    click("chip:50");
    click("spot:1", 2);
    click("spot:2");
    house()->game.refuseNextSale = -7;
    click("play");
    wait(0.5);
    takeMessage();
    ASSERT_EQ(text("totalBet"), "0.00") << "the sale was refused";
    click("spot:3");
    click("chip:10");
    click("spot:3");
    ASSERT_EQ(text("Balance"), "90.00");
    click("lastBet");
    EXPECT_EQ(takeMessage(), "") << "no show has summed the last bet yet";
    EXPECT_EQ(text("totalBet"), "150.00");

    click("clear");
    click("spot:4");
    fixDraw("MTKAO", {"0139"});
    click("play");
    playOut();
    expectBalance("140.00");
    click("chip:25");
    for (int times = 0; times < 5; ++times)
        click("spot:5");
    click("chip:10");
    click("spot:5");
    ASSERT_EQ(text("Balance"), "5.00");
    click("lastBet");
    EXPECT_EQ(takeMessage(), "Low balance") << "the show summed the last bet of 10";
}

// Keno's other buttons sound once they act, and a sale, by Play or by the countdown, clicks and puts the
// cart away with the sound of its removal.
class KenoSounds : public PressSounds, public testing::WithParamInterface<std::string> {};

TEST_P(KenoSounds, TheButtonsSoundAsTheyActAndASaleIsHeardPuttingTheCartAway) {
    open(GetParam());
    EXPECT_EQ(clickHeard("cart"), Clips{}) << "an empty cart";
    EXPECT_EQ(takeMessage(), "Your CART is EMPTY!");
    EXPECT_EQ(clickHeard("spot:7"), Clips{"chip-select"});
    EXPECT_EQ(clickHeard("addToCart"), Clips{"button"});
    EXPECT_EQ(clickHeard("addToCart"), Clips{"button"}) << "the cart has room, but there are no picks";
    EXPECT_EQ(takeMessage(), "Place your BETs please!");
    EXPECT_EQ(clickHeard("cart"), Clips{"button"});
    EXPECT_EQ(clickHeard("close"), Clips{});
    EXPECT_EQ(clickHeard("info"), Clips{"button"}) << "the pay scheme";
    EXPECT_EQ(clickHeard("close"), Clips{});

    sendBets();
    const Clips heard = soundsAsked();
    EXPECT_EQ(std::ranges::count(heard, "button"), 1) << "the sale";
    EXPECT_FALSE(std::ranges::search(heard, Clips{"button", "cart-remove"}).empty());
    EXPECT_EQ(tickets().size(), 1U);
    playOut();
}

INSTANTIATE_TEST_SUITE_P(, KenoSounds, testing::Values("KenoSpin", "KenoTimer"),
                         [](const auto& info) { return info.param; });

// The race's grids click as their tabs go on; a tab that is on already, and the main scheme's, do not.
TEST_F(PressSounds, TheRacesSchemeTabsClickAsTheyGoOn) {
    open("DerbySpin");
    click("advancedGame");
    soundsAsked();
    click("group:next");
    EXPECT_EQ(soundsAsked(), Clips{}) << "the first pair grid's tab was on";
    for (const auto& [tab, heard] : std::vector<std::pair<std::string, Clips>>{{"2nd-3rd", {"button"}},
                                                                               {"2nd-3rd", {}},
                                                                               {"1st-3rd", {"button"}},
                                                                               {"sequence", {"button"}},
                                                                               {"position", {"button"}},
                                                                               {"1st-2nd", {"button"}},
                                                                               {"main", {}}})
        EXPECT_EQ(clickHeard("board:" + tab), heard) << tab;
    click("advancedGame");
    soundsAsked();
    click("group:box");
    EXPECT_EQ(soundsAsked(), Clips{}) << "the box grid's tab was on";
    EXPECT_EQ(clickHeard("board:combinations"), Clips{"button"});
    EXPECT_EQ(clickHeard("board:box"), Clips{"button"});
}

// The race's scheme and advanced-game buttons click, and so does a grid's lucky pick before it asks for
// the quantity that it lacks.
TEST_F(PressSounds, TheRacesSchemeAdvancedGameAndLuckyPickClick) {
    open("DerbySpin");
    EXPECT_EQ(clickHeard("info"), Clips{"button"});
    click("close");
    soundsAsked();
    EXPECT_EQ(clickHeard("advancedGame"), Clips{"button"});
    click("group:box");
    soundsAsked();
    EXPECT_EQ(clickHeard("luckyPick:3"), Clips{"lucky-pick"});
    EXPECT_EQ(takeMessage(), "Please enter the QUANTITY!");
    EXPECT_EQ(text("totalQuantity"), "0");
}

// A race is heard through its gate, its horses, its audience and the clap at its end, and nothing else.
TEST_F(PressSounds, TheRaceIsHeardThroughItsGateHorsesAudienceAndClapAlone) {
    open("DerbySpin");
    fixDraw("DRBYO", {"0567"});
    click("spot:first-6");
    click("addToCart");
    sendBets();
    soundsAsked();
    waitForResult();
    waitForNextRound();
    Clips heard = soundsAsked();
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (Clips{"race-clap", "race-crowd", "race-gate", "race-hooves"}));
}

// The bet controller's buttons click, and only a cell's own press sounds the chip: never a step of the
// controller that stakes many cells at once.
struct ControllerCase {
    std::string button;
    std::string spot;
    /// What taking a chip off a cell sounds like.
    Clips secondary;
};

void PrintTo(const ControllerCase& game, std::ostream* out) {
    *out << game.button;
}

class ControllerSounds : public PressSounds, public testing::WithParamInterface<ControllerCase> {};

TEST_P(ControllerSounds, TheButtonsClickAndOnlyACellsOwnPressSoundsTheChip) {
    const ControllerCase& game = GetParam();
    const std::string spot = "spot:" + game.spot;
    open(game.button);
    EXPECT_EQ(clickHeard(spot), Clips{"chip"});
    EXPECT_EQ(rclickHeard(spot), game.secondary);
    EXPECT_EQ(text("totalBet"), "0.00") << "the chip came off";

    click(spot);
    soundsAsked();
    for (const char* step : {"odd", "even", "undo"})
        EXPECT_EQ(clickHeard(step), Clips{"button"}) << step;
    const std::string staked = text("totalBet");
    EXPECT_EQ(clickHeard("play"), Clips{"button"});
    playOut();

    EXPECT_EQ(clickHeard("history"), Clips{"button"});
    EXPECT_EQ(clickHeard("close"), Clips{"button"}) << "closing the history";
    EXPECT_EQ(clickHeard("lastBet"), Clips{"button"});
    EXPECT_EQ(text("totalBet"), staked);
    EXPECT_EQ(clickHeard("doubleUp"), Clips{"button"});
    EXPECT_NE(text("totalBet"), staked);
    EXPECT_EQ(clickHeard("exit"), Clips{"button"});
}

INSTANTIATE_TEST_SUITE_P(Games, ControllerSounds,
                         testing::Values(ControllerCase{"8WheelRolletSpin", "17", {}},
                                         ControllerCase{"FunSingleSpin", "4", {"chip"}},
                                         ControllerCase{"LuckyCardSpin", "KH", {"chip"}}),
                         [](const auto& info) { return info.param.button; });

} // namespace
} // namespace vesk::test
