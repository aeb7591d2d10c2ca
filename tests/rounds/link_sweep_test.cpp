/*
 * Checks that the terminal copes with links that break, deliver late or bring odd replies. The
 * sweep first plays one undisturbed round and records where the frames of the chosen link start
 * and end. It then restarts for one recorded byte after another, breaks the line there and plays
 * as far as it can, after which the terminal must either have ended or be usable. The other
 * fixtures send a later draw before the awaited one, and menus with strange entries. Each run
 * starts from a restart, so nothing is carried over from the run before.
 */
#include "rounds/any_game.h"
#include "rounds/round_test.h"
#include "state/globals.h"

namespace vesk::test {
namespace {

// One way to break a line: gameLink picks the game link over the result link, and closes tells
// whether the line is cut or merely falls silent.
struct Break {
    bool gameLink;
    bool closes;
};

/// Plays the same round again and again, and each time the line breaks at another byte.
class LinkSweep : public RoundTest, public testing::WithParamInterface<Break> {
protected:
    // The access object lives until the change has been made, so the house is held for the whole
    // of it.
    void withLine(const std::function<void(house::Line&)>& change) {
        const auto in = house().access();
        change(GetParam().gameLink ? in.game.line : in.results.line);
    }

    /// Goes as far as the terminal lets it. True when the round was played to its end.
    bool playRound() {
        fixDraw("SNGLO", {"7   "});
        house()->game.echoesSales = true;
        submitLogin();
        // The menus are fetched after the logins, and a query that is not answered is given up after its
        // patience on the game's clock.
        if (!shown("agree"))
            wait(1);
        if (!shown("agree")) {
            EXPECT_NE(text("message"), "<absent>") << "a failed login says why";
            return false;
        }
        // A button that is not there is passed over, since a broken line may stop the terminal at
        // any of these steps.
        for (const char* name :
             {"agree", "menu:Wheels", "SingleTargetSpin", "level:1", "spot:7", "play", "play"})
            if (shown(name))
                click(name);
        wait(20);
        return text("Balance") == "10040.00";
    }
};

TEST_P(LinkSweep, TheTerminalEndsOrGoesOnAsItShould) {
    std::vector<std::size_t> breaks;
    withLine([&](house::Line& line) {
        line.onFrame = [&](std::size_t start, std::size_t size) {
            // A frame of 100 bytes that starts at 200 gives 200, 205 and 299: before it, early in
            // it, and just before its last byte. The sweep relies on there being three entries a
            // frame, in this order.
            breaks.insert(breaks.end(), {start, start + 5, start + size - 1});
        };
    });
    ASSERT_TRUE(playRound());
    // The callback writes into the local list, which must not grow while the sweep walks it.
    withLine([](house::Line& line) { line.onFrame = nullptr; });

    // Set after the undisturbed round, so that only the broken runs give up quickly on a missing
    // answer.
    options.deployment.patience = std::chrono::milliseconds(100);
    // The stride must not be a multiple of 3, or only breaks between frames would be tried. With 2
    // the indexes 0, 2, 4 leave the remainders 0, 2, 1, and 7 also goes through all three.
    const int stride = fromEnvironment("VESK_SWEEP_STRIDE", GetParam().gameLink ? 2 : 7);
    for (std::size_t i = 0; i < breaks.size(); i += stride) {
        SCOPED_TRACE("broken at byte " + std::to_string(breaks[i]));
        restart();
        // Assigning a whole new Line also resets every member not named here, so the break has to
        // be set after the restart and before the login.
        withLine([&](house::Line& line) { line = {.breaksAt = breaks[i], .closes = GetParam().closes}; });
        playRound();
        // At most one, not exactly one: the line may break before the sale gets through, but a
        // sale must not be sent twice.
        EXPECT_LE(tickets().size(), 1U);
        for (const house::Ticket& ticket : tickets())
            EXPECT_LE(std::ranges::count(Globals::round.listHistory, std::to_string(ticket.number),
                                         &Globals::history_struct::trans_id),
                      1)
                << "a reply that came twice is booked once";
        // Longer than any frame may take to come whole.
        if (!driver().outside.quit)
            wait(30);

        // The first of each frame's three breaks falls between frames; the others leave it unfinished.
        const bool midFrame = i % 3 != 0;
        const bool loggedIn = Globals::login.machine != 0;
        // The result link never ends the terminal. A game link that falls silent between two
        // frames does not either, as that looks the same as having nothing to say.
        const bool ends = GetParam().gameLink && (GetParam().closes || midFrame);
        if (ends && loggedIn) {
            EXPECT_TRUE(driver().outside.quit && text("message").ends_with("Please check your connection!!"))
                << "a game link that is cut, or stops in a frame, ends the terminal";
        } else if (!driver().outside.quit) {
            EXPECT_TRUE(enabled("exit") || enabled("account") || enabled("login"))
                << "the player is not locked in";
            EXPECT_TRUE(!shown("account") || shown("menu:Wheels") || shown("logInAgain"))
                << "a lobby that lacks its menus says so";
        } else {
            EXPECT_TRUE(GetParam().gameLink && GetParam().closes)
                << "only a closed game link ends the terminal before the login";
        }
    }
}

/// The links deliver late and out of order, and the round waits for its own draw.
class LateDraws : public RoundTest {};

// The house holds back its broadcast of 17, and a draw dated three minutes later arrives first
// with 5. Taking that one would show the wrong number and lose the bet. With the right one, 10 on
// the 17 pays 360, and 10000 - 10 + 360 = 10350.
TEST_F(LateDraws, ALaterDrawOvertakesTheAwaitedOneOnlyOnceItsOwnTimeHasCome) {
    for (const char* button : {"RouletteTimer", "AmericanRouletteTimer"}) {
        restart();
        enter(button);
        wait(0.2);
        const std::string code = Globals::currentGame().code();
        house()->game.broadcastsLate = 3;
        fixDraw(code, {"17"});
        if (shown("sidePage"))
            click("sidePage");
        click("chip:10");
        click("spot:17");
        sendBets();
        const wire::DateTime awaited = Globals::clock.timeLastDraw;
        // The awaited draw has to be due already, so that it is truly outstanding when the later
        // one comes in.
        waitUntil([&] { return Globals::GetServerTime() > awaited; });
        {
            auto in = house().access();
            in.game.broadcast(*in.books.table(code), wire::drawTimeText(awaited + std::chrono::seconds(180)),
                              house::outcomeOf({"5"}));
        }
        waitForResult();
        EXPECT_EQ(text("result"), "17") << button;
        waitForNextRound();
        expectBalance("10350.00");
    }
}

/// Replies of menus that are whole and readable, though a name goes beyond ASCII or an entry names no game.
class OddButWholeMenus : public RoundTest {
protected:
    std::vector<std::string> named(const char* prefix) {
        std::vector<std::string> names;
        for (const drive::Driver::Item& item : driver().list())
            if (item.name.startsWith(prefix))
                names.push_back(item.name.toStdString());
        return names;
    }
};

TEST_F(OddButWholeMenus, KeepEveryMenuTheAccountAndEveryOtherButton) {
    using Fault = house::ResultServer::MenusFault;
    logIn();
    const std::vector<std::string> menus = named("menu:");
    ASSERT_GT(menus.size(), 2U);
    click(menus[1]);
    // Kept by value from a faultless login, as the measure for the lists seen after each restart.
    const QVariantList buttons = driver().terminal().screens().controller()->property("buttons").toList();
    ASSERT_FALSE(buttons.empty());

    const std::pair<Fault, const char*> faults[] = {{Fault::foreignName, "a name beyond ASCII"},
                                                    {Fault::blankLetters, "an entry with zero letters"}};
    for (const auto& [fault, what] : faults) {
        SCOPED_TRACE(what);
        restart();
        house()->results.menusFault = fault;
        logIn();
        EXPECT_EQ(takeMessage(), "");
        EXPECT_FALSE(shown("logInAgain"));
        expectBalance("10000.00");
        std::vector<std::string> expected = menus;
        // The unreadable end of the name turns into one replacement character, and the menu is
        // kept. With the other fault the menu names stay as they were.
        if (fault == Fault::foreignName)
            expected[0] += "\uFFFD";
        EXPECT_EQ(named("menu:"), expected);
        if (fault == Fault::foreignName) {
            // The label is the item's name without its prefix "menu:", which is five characters
            // long.
            EXPECT_EQ(text(expected[0]), menus[0].substr(5) + "\uFFFD");
        }

        click(menus[1]);
        EXPECT_EQ(driver().terminal().screens().controller()->property("buttons").toList(), buttons)
            << "the entry that fits no game has no button, and the others keep theirs";
        EXPECT_FALSE(shown(house::ResultServer::blankCode));
        click("SingleTargetSpin");
        EXPECT_TRUE(shown("level:1")) << "a game of that menu opens";
    }
}

INSTANTIATE_TEST_SUITE_P(, LinkSweep,
                         testing::Values(Break{true, true}, Break{true, false}, Break{false, true},
                                         Break{false, false}),
                         [](const auto& info) {
                             // The names come out as GameLinkCut, GameLinkStalled, ResultLinkCut
                             // and ResultLinkStalled.
                             return std::string(info.param.gameLink ? "GameLink" : "ResultLink") +
                                    (info.param.closes ? "Cut" : "Stalled");
                         });

} // namespace
} // namespace vesk::test
