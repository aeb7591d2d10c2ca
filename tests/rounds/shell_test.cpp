/*
 * Drives the terminal against a test house, from the login through the lobby into games and back,
 * and checks what a user sees and hears, also when a server refuses, falls silent or drops the
 * link. A test first sets the house's faults or the options, then acts by touches and keys through
 * the driver, and then reads named items, messages, Globals or the requests that the house kept.
 * Options such as the window size are set before the terminal's first use, and restart() comes
 * between rounds that need a new one. Timeouts run on the game's clock, so a test has to wait()
 * before it can see one expire.
 */
#include "drive/commands.h"
#include "engine/sound.h"
#include "rounds/round_test.h"
#include "shell/menu_script.h"
#include "state/globals.h"
#include "wire/bytes.h"
#include "wire/frame.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <map>

#include <thread>

namespace vesk::test {
namespace {

// The helpers find things by the names that the driver lists, so renaming an item on a screen
// breaks them as well as the tests.
class Shell : public RoundTest {
protected:
    // Presses one on-screen key for each character. The keyboard must already be open and in the
    // right case: a capital is reached only after a press on key:Shift.
    void tap(const std::string& keys) {
        for (const char key : keys)
            click(std::string("key:") + key);
    }

    /// Presses Tab until the item has the focus, then Return.
    void pressByKeyboard(const std::string& name) {
        // The focus is read afresh before each Tab, so an item that already has it gets Return at
        // once. Some item must hold the focus when this is called.
        const QQuickWindow& window = driver().terminal().window();
        for (int tabs = 0; window.activeFocusItem()->objectName().toStdString() != name; ++tabs) {
            // Focus that goes round without meeting the name would loop for ever, hence the bound.
            // The assertion leaves only this helper: Return is not sent, but the calling test goes
            // on.
            ASSERT_LT(tabs, 60) << name << " cannot be reached";
            driver().key("Tab");
        }
        driver().key("Return");
    }

    // Valid only while the current screen's controller is a MenuScript, since qobject_cast gives
    // null for any other and the result is dereferenced. Fetch it again after a change of screen
    // rather than keep the reference.
    MenuScript& lobby() { return *qobject_cast<MenuScript*>(driver().terminal().screens().controller()); }

    // The names are copied out, so a caller can go through them while its own presses change what
    // the screen lists.
    std::vector<std::string> namesStartingWith(const char* prefix) {
        std::vector<std::string> names;
        for (const drive::Driver::Item& item : driver().list())
            if (item.name.startsWith(prefix))
                names.push_back(item.name.toStdString());
        return names;
    }
};

TEST_F(Shell, ANewUserGetsInByTouchAlone) {
    // Both switches are set before the first login: the reply has to carry the demand, and the
    // request looked up further down has to be kept.
    house()->game.login.demandsNewPassword = true;
    house()->game.recording = true;
    click("login");
    EXPECT_EQ(takeMessage(), "Enter a UserName and Password");

    click("USERNAME");
    // Shift holds until it is pressed again: Shift, A, Shift, then n, n, x, Backspace and a give
    // "Anna".
    click("key:Shift");
    tap("A");
    click("key:Shift");
    tap("nnx");
    click("key:Backspace");
    tap("a");
    EXPECT_EQ(text("USERNAME"), "Anna");
    click("PASSWORD");
    tap("old");
    // The field must not show the letters typed into it.
    EXPECT_EQ(text("PASSWORD").find("old"), std::string::npos);
    click("key:Enter");
    click("agree");

    // The lobby is already there behind the password panel, but its menus take no press until the
    // password is changed.
    EXPECT_FALSE(enabled("menu:Wheels"));
    click("oldPassword");
    tap("old");
    click("NewPassword");
    tap("new");
    click("changepass");
    wait(0.2);
    EXPECT_FALSE(shown("NewPassword"));
    EXPECT_EQ(house()->game.requests.back().tran_type, wire::CHG_PW);

    // The confirmation of that change must not count for a later one.
    house()->game.refuseNextPassword = -5;
    // The second change starts from the account options, which need a second of game time to open
    // before their button can be pressed.
    click("account");
    wait(1);
    click("changePassword");
    tap("x");
    click("NewPassword");
    tap("y");
    click("key:Enter");
    wait(1.5);
    EXPECT_EQ(takeMessage(), " Invalid Password");
    // The refusal is for one request and leaves the panel open with its entries, so the same press
    // now goes through and closes it.
    click("changepass");
    wait(1.5);
    EXPECT_FALSE(shown("NewPassword"));
}

TEST_F(Shell, ANewUserGetsInAndBrowsesByKeyboardAlone) {
    house()->game.login.demandsNewPassword = true;
    driver().type("ann");
    driver().key("Tab");
    driver().type("old");
    // Going back to the user name must put the caret behind what is there, so that "ann" and "a"
    // make "anna".
    driver().key("Shift+Tab");
    driver().type("a");
    EXPECT_EQ(text("USERNAME"), "anna");
    // The first Return sends the login and the second accepts the agreement, which the touch test
    // presses as "agree". The old password is then typed without choosing its field, so that field
    // must have the focus by itself.
    driver().key("Return");
    driver().key("Return");
    driver().type("old");
    driver().key("Down");
    driver().type("new");
    driver().key("Return");
    wait(0.2);

    for (const std::string& menu : namesStartingWith("menu:")) {
        pressByKeyboard(menu);
        const auto items = driver().list();
        // A menu counts as opened when it offers at least one timed game or the scratch game.
        EXPECT_TRUE(std::ranges::any_of(items, [](const auto& item) {
            return item.name.endsWith("Timer") || item.name == "Scratch";
        })) << menu;
    }
    pressByKeyboard("menu:Wheels");
    pressByKeyboard("TargetSpin");
    pressByKeyboard("level:2");
    EXPECT_TRUE(shown("spot:7"));
}

// While Tab is held, the password field takes the focus in every frame, and while the left Shift is held with
// it, the user-name field does; a touch on the other field meanwhile keeps the focus for a frame at most.
TEST_F(Shell, AHeldTabGivesTheFocusToThePasswordAndWithTheLeftShiftToTheUserName) {
    // The keys go down in the order listed and stay down together; the field is the one that must
    // then receive what is typed.
    struct Case {
        std::vector<const char*> held;
        std::string field;
    };
    // The second and third cases differ only in which key goes down first, and must end alike. The
    // last shows that the right Shift does not count.
    const Case cases[] = {{{"Tab"}, "PASSWORD"},
                          {{"Shift", "Tab"}, "USERNAME"},
                          {{"Tab", "Shift"}, "USERNAME"},
                          {{"RightShift", "Tab"}, "PASSWORD"}};
    char letter = 'a';
    std::map<std::string, std::string> typed{{"USERNAME", ""}, {"PASSWORD", ""}};
    // Each call types a new letter, so one that lands in the wrong field shows up in the
    // comparison. After the first case the password has had a and b, and the user name c.
    const auto typeInto = [&](const std::string& field) {
        driver().type(QString(letter));
        typed[field] += letter++;
        EXPECT_EQ(text("USERNAME"), typed["USERNAME"]) << "a key for the " << field;
        // The password is hidden, so only its length can be compared. It is counted in characters
        // of a QString, as a masking character may take several bytes in UTF-8.
        EXPECT_EQ(QString::fromStdString(text("PASSWORD")).size(), std::ssize(typed["PASSWORD"]))
            << "a key for the " << field;
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.field + " under " +
                     QStringList(held.held.begin(), held.held.end()).join("+").toStdString());
        const std::string other = held.field == "USERNAME" ? "PASSWORD" : "USERNAME";
        // Starting from the other field makes sure that it is the held keys that move the focus.
        click(other);
        for (const char* key : held.held)
            driver().holdKey(key, true);
        wait(0.1);
        typeInto(held.field);
        click(other);
        wait(0.1);
        typeInto(held.field);
        for (const char* key : held.held)
            driver().holdKey(key, false);
        // With the keys up again a touch must keep the focus, so this letter belongs to the field
        // touched.
        click(other);
        wait(0.1);
        typeInto(other);
    }
}

TEST_F(Shell, AfterEachFailedLoginAnotherAttemptWorks) {
    house()->game.login.refusal = -5;
    submitLogin();
    EXPECT_EQ(text("message"), " Invalid Password");
    driver().key("Escape");
    EXPECT_FALSE(shown("message"));
    house()->game.login.refusal = 0;

    // A copy of the settings that work, put back after each spoilt attempt so that the faults do
    // not add up.
    const Globals::Deployment sound = Globals::deployment;
    // The listener is a temporary that ends with this statement. It yields a port number on which
    // nobody is left to answer, so the connection fails at once.
    Globals::deployment.server.server_port = house::Listener(0).port();
    submitLogin();
    EXPECT_EQ(takeMessage(), "Connection Failed...");
    Globals::deployment = sound;

    house()->game.silent = true;
    // The patience is 0.1 s, so the 0.2 s of game time waited below is enough to use it up.
    Globals::deployment.patience = std::chrono::milliseconds(100);
    submitLogin();
    // The login waits for the server's greeting on the game's clock.
    EXPECT_FALSE(shown("message"));
    wait(0.2);
    EXPECT_EQ(takeMessage(), "Connection Failed...");
    house()->game.silent = false;
    Globals::deployment = sound;

    house()->game.login.minorVersion = 99;
    submitLogin();
    click("update");
    // The list is joined with nothing between, so opening the link twice would fail the check as
    // surely as not opening it.
    EXPECT_EQ(driver().outside.addresses.join("").toStdString(), sound.server.reportLink);
    driver().key("Escape");
    // Resets the whole scripted reply, the version included. The Return that follows sends what
    // the fields still hold, without typing it again.
    house()->game.login = {};

    driver().key("Return");
    click("agree");
    expectBalance("10000.00");
}

TEST_F(Shell, APrintedTicketScansOnce) {
    // Set before enter(), which logs in on the way and so receives this reply.
    house()->game.login.status = 'R';
    enter("SingleTargetSpin");
    // Outcome names are padded with blanks to four characters, so 7 is written "7   ". Fixing the
    // draw makes the ticket on 7 a winner.
    fixDraw("SNGLO", {"7   "});
    click("spot:7");
    sendBets();
    waitForNextRound();
    click("exit");

    const QByteArray ticket = driver().outside.printed.value(0);
    // GS k starts a barcode in the printer's ESC/POS commands. Four bytes are skipped, these two
    // and two more, and the 14 characters behind them are what a scanner would type.
    const QString barcode = ticket.mid(ticket.indexOf("\x1Dk") + 4, 14);
    // The order matters: the first scan redeems the ticket, and the last is refused because of it.
    // The two lines between must neither redeem anything nor leave characters that spoil the next
    // scan.
    const std::pair<QString, std::string> scans[] = {
        {barcode, "Winning Amount Is 45"},
        // A line that reads as no ticket is let go, so that the next scan is read on its own.
        {"N99ZZZZZZZZZ99", ""},
        {"M" + barcode.mid(1), "Coupon is not this Terminal."},
        {barcode, "Ticket Alread redeem -20\n on Date:14/03/2026 at 12:00:14"},
    };
    for (const auto& [scan, answer] : scans) {
        driver().type(scan);
        wait(0.2);
        // An empty answer means that no message is open.
        EXPECT_EQ(takeMessage(), answer);
        EXPECT_EQ(text("scan"), "");
    }
}

// A ticket whose key digits are 0 is claimed like any other: the key only subtracts.
TEST_F(Shell, AScannedLineWhoseKeyDigitsAre0IsClaimed) {
    logIn();
    // Switched on after the login, so that the claim is the only request kept and the count of 1
    // holds.
    house()->game.recording = true;
    driver().type("N00123456789"
                  "00");
    wait(0.2);
    EXPECT_EQ(text("scan"), "");
    const auto in = house().access();
    ASSERT_EQ(in.game.requests.size(), 1U);
    EXPECT_EQ(in.game.requests[0].tran_type, wire::CRWINNING2);
    // The claim carries 123456789: neither the leading zeros nor the last two zeros of the scanned
    // line show in the number.
    EXPECT_EQ(wire::Reader(in.game.requests[0].data).i32(), 123'456'789);
}

// A login reply whose header says only that the operation failed, and a result server that refuses the
// login, leave the login panel as it was, without a word, to be tried again.
TEST_F(Shell, ALoginFailedByTheHeaderOrRefusedByTheResultServerSaysNothing) {
    // Each entry spoils one step of the login, and the rest of the loop is the same for both.
    const std::pair<const char*, std::function<void(house::House::Access)>> spoils[] = {
        {"header -1", [](house::House::Access in) { in.game.login.refusal = -1; }},
        {"result server", [](house::House::Access in) { in.results.refusesLogin = true; }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        spoil(house().access());
        submitLogin();
        wait(0.5);
        EXPECT_FALSE(shown("message"));
        EXPECT_FALSE(Globals::login.isLoggedIn);
        EXPECT_TRUE(shown("USERNAME") && shown("PASSWORD") && enabled("login"));

        {
            // The braces end this access to the house before logIn() needs the house again.
            const auto in = house().access();
            in.game.login = {};
            in.results.refusesLogin = false;
        }
        logIn();
        EXPECT_TRUE(shown("menu:Wheels")) << "the next attempt gets in";
        restart();
    }
}

// The frame time stands at the top left, white, as high as two hundredths of the window.
TEST_F(Shell, TheFrameTimeStandsAtTheTopLeftAsHighAsTwoHundredthsOfTheWindow) {
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(960, 720)}) {
        SCOPED_TRACE(size.height());
        options.size = size;
        wait(1);
        const auto label = driver().find("frameRate");
        ASSERT_TRUE(label);
        EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d ms \(\d+ fps\)$)").match(label->text).hasMatch())
            << label->text.toStdString();
        EXPECT_EQ(label->area.topLeft(), QPointF(0, 0));
        EXPECT_EQ(label->area.width(), size.width());
        // Whole-number division gives 14 for a height of 720 and 21 for 1080; the tolerance of one
        // pixel allows for rounding in the layout.
        EXPECT_NEAR(label->area.height(), size.height() * 2 / 100, 1);
        // The next size is given to a new terminal, not to the one that is running.
        restart();
    }
}

// A menu is heard as it is pressed.
TEST_F(Shell, AMenuPressSoundsItsClick) {
    logIn();
    // Reading the list empties it, so sounds of the login are not counted with the press.
    soundsAsked();
    click("menu:Cards");
    EXPECT_EQ(soundsAsked(), std::vector<std::string>{"button"});
}

TEST_F(Shell, NothingUnderTheLoadingCoverTakesAPressOrAKey) {
    logIn();
    click("menu:Wheels");
    // The delay begins only after the menu has opened, because the menu's game list comes from the
    // same server.
    house()->results.delaying = true;
    click("SingleTargetSpin");
    ASSERT_TRUE(shown("Loader")) << "the game's details are on their way";
    // A scanner types like a keyboard, and the lobby takes what is typed as a scan.
    driver().type("N1234");
    driver().key("Tab");
    driver().key("Return");
    click("menu:Cards");
    EXPECT_EQ(text("scan"), "");
    EXPECT_TRUE(shown("SingleTargetSpin")) << "the menu stays as it was";
    // The press on Cards would have changed the chosen menu, even if its tiles had not come yet.
    EXPECT_EQ(lobby().property("chosenMenu").toInt(), 1);

    house()->results.delaying = false;
    // The new screen is drawn for a frame or two under the cover before the cover goes.
    waitUntil([&] { return shown("level:1") && !shown("Loader"); }, 2);
    const QQuickItem* focused = driver().terminal().window().activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_NE(focused->objectName(), "Loader") << "the screen that the cover gave way to has the keys";
}

TEST_F(Shell, AMenuWhoseGamesCannotBeFetchedShowsNone) {
    logIn();
    click("menu:Wheels");
    ASSERT_TRUE(shown("TargetTimer"));
    EXPECT_FALSE(shown("lobbyNote"));
    // Two bytes are sent where a game list was asked for, so the terminal gets an answer that it
    // cannot use. Pressing the same menu again asks again, and the tiles shown before must go.
    house()->results.intercept = [](house::Server::Peer& peer, const wire::Frame&) {
        peer.connection.send({wire::TRDB_TRAN, {1, 0}});
        return true;
    };
    click("menu:Wheels");
    EXPECT_FALSE(shown("TargetTimer"));

    // Nor the games of the menu before, under this one's name.
    house()->results.intercept = nullptr;
    // The second half fills the lobby with one menu's games and then fails another, which must not
    // inherit them.
    click("menu:Roulette");
    ASSERT_TRUE(shown("RouletteSpin"));
    house()->results.intercept = [](house::Server::Peer& peer, const wire::Frame&) {
        peer.connection.send({wire::TRDB_TRAN, {1, 0}});
        return true;
    };
    click("menu:Cards");
    // Asks the controller as well as the screen, so buttons that are merely hidden would be found.
    EXPECT_TRUE(lobby().buttons().empty());
    EXPECT_EQ(text("lobbyNote"), "No games just now");
}

TEST_F(Shell, AGameListThatCannotBeReadInFullIsReportedAndWhatCameWholeIsShown) {
    using Fault = house::ResultServer::MenusFault;
    logIn();
    const std::size_t menus = namesStartingWith("menu:").size();
    // With more than two menus, the single one kept under entryCountTooHigh can be told from the
    // full number.
    ASSERT_GT(menus, 2U);
    EXPECT_FALSE(shown("logInAgain"));
    restart();

    // The second value is how many menus must survive. A bad amount costs none of them, nor does a
    // menu count that is too high, while a bad entry count leaves one.
    const std::pair<Fault, std::size_t> faults[] = {
        {Fault::nanBalance, menus},
        {Fault::infiniteMaxDebit, menus},
        {Fault::menuCountTooHigh, menus},
        {Fault::entryCountTooHigh, 1},
    };
    for (const auto& [fault, kept] : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        house()->results.menusFault = fault;
        logIn();
        EXPECT_EQ(takeMessage(), "The game list could not be read in full.\nPlease log in again.");
        EXPECT_EQ(namesStartingWith("menu:").size(), kept);
        // The balance stays at 0.00 under each of these faults, also where only a count is wrong.
        EXPECT_EQ(text("Balance"), "0.00") << "an amount that cannot be read is not taken";
        click(namesStartingWith("menu:").at(0));
        EXPECT_FALSE(lobby().buttons().empty()) << "the menus that came whole can be played";

        click("logInAgain");
        ASSERT_TRUE(shown("USERNAME"));
        house()->results.menusFault = Fault::none;
        logIn();
        expectBalance("10000.00");
        EXPECT_EQ(namesStartingWith("menu:").size(), menus);
        EXPECT_FALSE(shown("logInAgain"));
        restart();
    }
}

TEST_F(Shell, AResultThatComesWhileTheGameLoadsReachesItsStripAndItsDraw) {
    enter("SingleTargetTimer");
    // The code and the draw time are noted while the game is open, as they are taken from the
    // current game and its clock.
    const std::string code = Globals::currentGame().code();
    const std::string drawTime = wire::drawTimeText(Globals::clock.timeLastDraw);
    click("exit");
    click("menu:Wheels");

    {
        auto in = house().access();
        // Sends the result of the draw just noted while the terminal is in the lobby, so it
        // arrives before the game's screen exists.
        in.game.broadcast(*in.books.table(code), drawTime, house::outcomeOf({"7   "}));
    }
    // So that it is there to be read in the first frame of the screen's loading.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    click("SingleTargetTimer");
    if (shown("level:1"))
        click("level:1");
    waitForResult();
    EXPECT_EQ(text("result"), "7") << "the awaited draw";
    // Stops here when the strip is empty, as back() on an empty container is undefined.
    ASSERT_FALSE(Globals::round.DrawResultList.empty());
    EXPECT_EQ(Globals::round.DrawResultList.back().draw_time, drawTime) << "the strip";
}

// The letters stay open while a field is selected, also once a real key has been typed, and the fields stay
// where they are. They open with the caret at the end of the text, wherever the touch left it.
TEST_F(Shell, TheKeyboardStaysWhileAFieldIsSelectedAndOpensWithTheCaretAtTheEnd) {
    click("USERNAME");
    ASSERT_TRUE(shown("key:Enter"));
    const QRectF password = driver().find("PASSWORD")->area;
    driver().type("a");
    EXPECT_TRUE(shown("key:Enter")) << "a real key leaves the keyboard open";
    EXPECT_EQ(driver().find("PASSWORD")->area, password);

    click("PASSWORD");
    EXPECT_TRUE(shown("key:Enter"));
    EXPECT_EQ(driver().find("PASSWORD")->area, password);
    driver().type("b");
    EXPECT_EQ(text("USERNAME"), "a") << "the click aimed at the password landed there";
    // Empties the password again, so that Enter meets an empty field and must not send a login.
    click("key:Backspace");
    click("key:Enter");
    EXPECT_FALSE(shown("key:Enter")) << "Enter on an empty field only closes the keyboard";
    EXPECT_EQ(takeMessage(), "");

    // A touch before the first letter.
    const QRectF user = driver().find("USERNAME")->area;
    const QPoint start(static_cast<int>(user.left() + user.height()), static_cast<int>(user.center().y()));
    // A drag that ends where it began is a touch at a chosen point.
    driver().drag(start, start);
    ASSERT_TRUE(shown("key:Enter"));
    tap("nn");
    // A caret left before the first letter would have given "nna".
    EXPECT_EQ(text("USERNAME"), "ann");
}

/// From 4:3 to 20:9, the login and the lobby fill the window, and nothing of them is cut off.
TEST_F(Shell, TheLoginAndTheLobbyFillScreensOfEveryShape) {
    for (const QSize size : {QSize(960, 720), QSize(1600, 720), QSize(1280, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        restart();
        options.size = size;
        const QRectF window({0, 0}, size);
        const auto inside = [&] {
            for (const drive::Driver::Item& item : driver().list())
                EXPECT_TRUE(window.contains(item.area)) << item.name.toStdString() << " is cut off";
        };
        ASSERT_TRUE(shown("USERNAME"));
        inside();
        // On the 1600 wide window the button must end beyond 1560. A 16:9 picture centred there
        // would end at 1440 and fail.
        EXPECT_GT(driver().find("shutdown")->area.right(), size.width() - 40) << "the corner is the window's";
        logIn();
        click("menu:Wheels");
        inside();
        EXPECT_GT(driver().find("account")->area.right(), size.width() - 40);
        click("TargetSpin");
        ASSERT_TRUE(shown("level:1")) << "a tile is there to be pressed";
    }
}

TEST_F(Shell, TheDigitKeyboardForAutoPlayHidesNoReadout) {
    for (const char* button : {"3WheelRolletSpin", "KenoSpin", "Scratch"}) {
        SCOPED_TRACE(button);
        enter(button);
        click("auto");
        click("autoCount");
        ASSERT_TRUE(shown("key:1"));
        const QRectF field = driver().find("autoCount")->area;
        std::vector<QRectF> readouts{field};
        // Not each game has each of these readouts, so those it lacks are passed over.
        for (const char* readout :
             {"Balance", "totalBet", "totalWin", "player", "exit", "history", "info", "ticket"})
            if (const auto item = driver().find(readout))
                readouts.push_back(item->area);
        // The field and at least six readouts must have been found, or the comparison below would
        // prove little.
        ASSERT_GE(readouts.size(), 7U);
        for (const drive::Driver::Item& item : driver().list()) {
            if (!item.name.startsWith("key:"))
                continue;
            for (const QRectF& readout : readouts) {
                EXPECT_FALSE(item.area.intersects(readout)) << item.name.toStdString();
            }
        }
        tap("12");
        EXPECT_EQ(text("autoCount"), "12");
        click("autoClose");
        click("exit");
    }
}

TEST_F(Shell, AResultServerThatFallsSilentIsReportedAndTheLoginLeadsBackIn) {
    logIn();
    click("menu:Wheels");
    // Shortened only after the login, so the login itself still has the usual time.
    Globals::deployment.patience = std::chrono::milliseconds(300);
    house()->results.silent = true;
    click("TargetTimer");
    // Each of the entry's queries waits its patience on the game's clock, while the loader is shown.
    waitUntil([&] { return shown("exit"); }, 5);
    // Silence during the entry is no bar to the game: the screen opens and the message only warns.
    EXPECT_EQ(takeMessage(),
              "The result server did not answer.\nSome of this game's details may be missing.");
    click("exit");
    click("menu:Wheels");
    // The game list is fetched, and given up after its patience on the game's clock.
    wait(0.4);
    EXPECT_EQ(takeMessage(), "The result server did not answer.\nPlease choose the menu again.");

    house()->results.silent = false;
    house()->results.intercept = [](house::Server::Peer& peer, const wire::Frame&) {
        const wire::Bytes frame = encodeFrame({wire::TRDB_TRAN, wire::Bytes(4000)}, wire::Header::cheader, 7);
        // Sends the first 20 bytes of a frame that announces 4000 bytes of data, and then nothing.
        // An answer broken off in the middle costs the link and asks for a new login, whereas
        // plain silence only asks for the menu again.
        peer.connection.sendBytes(wire::ByteView(frame).first(12 + 8));
        return true;
    };
    click("menu:Wheels");
    wait(0.4);
    EXPECT_EQ(takeMessage(), "The link to the result server was lost.\nPlease log in again.");
    // The note stays in the lobby after the message has been taken, with a blank in place of the
    // line break.
    EXPECT_EQ(text("trouble"), "The link to the result server was lost. Please log in again.");
    click("logInAgain");
    house()->results.intercept = nullptr;
    logIn();
    click("menu:Wheels");
    EXPECT_TRUE(shown("TargetTimer"));
    EXPECT_FALSE(driver().outside.quit);
}

TEST_F(Shell, EveryTileOfEveryMenuLeadsToAGameAndBack) {
    options.deployment = Globals::Deployment::built(4);
    logIn();
    for (const std::string& menu : namesStartingWith("menu:")) {
        click(menu);
        // The list is taken once, before the first tile is opened, and so outlasts the changes of
        // screen inside the loop.
        for (const drive::Driver::Item& tile : driver().list()) {
            // Passes over whatever is not a game's tile. The inner ^ lets Scratch match only as
            // the whole name.
            if (!tile.name.contains(QRegularExpression("(Timer|Spin|Table|^Scratch)$")))
                continue;
            // Coming back from a game does not leave this menu open for certain, so it is chosen
            // again for each tile.
            click(menu);
            driver().click(tile.name);
            if (shown("level:1"))
                click("level:1");
            click("exit");
            ASSERT_EQ(driver().terminal().screens().name(), "Mobile2Main") << tile.name.toStdString();
        }
    }
}

TEST_F(Shell, ALostLinkIsAnnouncedAndEndsTheTerminal) {
    enter("TargetTimer");
    house()->game.dropAll();
    wait(0.2);
    click("spot:7");
    EXPECT_EQ(text("message"), "Check data Connection Failed!!\nPlease check your connection!!");
    // The press that meets the dead link must not leave a stake on the board.
    EXPECT_EQ(text("totalBet"), "0.00");
    EXPECT_FALSE(driver().outside.quit);
    // The terminal ends by itself after a delay, so that the message can be read: it is still
    // running just before this wait and has quit after it.
    wait(2);
    EXPECT_TRUE(driver().outside.quit);
}

TEST_F(Shell, AtARouletteTableALostLinkLeadsBackToTheLogin) {
    enter("RouletteTimer");
    house()->game.dropAll();
    wait(0.2);
    click("close");
    // Well beyond the two seconds in which the other games quit, so a late end would be seen here.
    wait(5);
    EXPECT_FALSE(driver().outside.quit);
    enter("RouletteTimer");
    expectBalance("10000.00");
}

TEST_F(Shell, TheAccountOptionsGoAwayByAPressBesideThemOrByEscape) {
    logIn();
    click("account");
    wait(1);
    // This lands on a menu button, but the open options must take the press for themselves. At the
    // end of the test the same press opens the menu.
    click("menu:Cards");
    wait(1);
    EXPECT_FALSE(shown("report"));
    EXPECT_FALSE(shown("AndarBaharTimer")) << "the press only put the options away";

    click("account");
    wait(1);
    driver().key("Escape");
    wait(1);
    EXPECT_FALSE(shown("report"));
    click("menu:Cards");
    EXPECT_TRUE(shown("AndarBaharTimer"));
}

TEST_F(Shell, SoundSettingsOutliveTheScreen) {
    enter("TargetTimer");
    click("settings");
    wait(1);
    // A click on the slider lands in its middle, hence the value of 0.5.
    click("volume");
    EXPECT_NEAR(Globals::preferences.m_bgMusicSliderValue, 0.5, 0.01);
    click("AudioToggle");
    click("exit");
    enter("DoubleJPSpin");
    click("settings");
    wait(1);
    // Read on another game's screen, so the setting cannot come from the first screen's own
    // controls. With the sound off, the volume cannot be moved.
    EXPECT_EQ(text("AudioToggle"), "Off");
    EXPECT_FALSE(enabled("volume"));
}

TEST_F(Shell, ScriptsGetOneAnswerForEachCommand) {
    options.size = {640, 480};
    options.realTime = true;
    const auto answer = [this](const char* line) { return drive::execute(driver(), line); };
    EXPECT_EQ(answer("type a b"), (QJsonObject{{"ok", true}}));
    // Each line fails for its own reason: an unknown item, key or command, a missing, negative or
    // extra-short list of numbers, or a path that cannot be written.
    for (const char* wrong :
         {"click nothing", "key NoSuchKey", "wait", "wait -1", "drag 1 2 3", "drag nothing 0 0 1 1",
          "drag USERNAME 0 0 1", "hover nothing", "shot /dev/null/x.png", "dance"})
        EXPECT_TRUE(answer(wrong)["ok"] == false && answer(wrong)["error"].isString()) << wrong;
    // An unknown table, no outcome at all, and outcomes that are empty between the bars.
    for (const char* wrong : {"fix NOSUCH BD7 |", "fix ANBHO", "fix ANBHO ||"})
        EXPECT_EQ(answer(wrong)["ok"], false) << wrong;
    // The bars divide the outcomes, so this fixes two of them, "BD7 " and "BS7 ", for one draw.
    EXPECT_EQ(answer("fix ANBHO BD7 |BS7 |"), (QJsonObject{{"ok", true}}));
    EXPECT_EQ(answer("drag USERNAME 0.1 0.5 0.9 0.5"), (QJsonObject{{"ok", true}}));
    EXPECT_EQ(answer("hover USERNAME"), (QJsonObject{{"ok", true}}));
    EXPECT_EQ(house()->books.table("ANBHO")->fixed.back().at(1).slno, "BS7 ")
        << "the blank before a bar is kept";

    const QJsonObject field = answer("list")["items"].toArray().first().toObject();
    EXPECT_EQ(field["name"], "USERNAME");
    EXPECT_EQ(field["text"], "a b");
    EXPECT_EQ(field["height"], 26) << "in the window's pixels";
    answer("wait 0.2");
    // Six frames in 0.2 s make a frame a thirtieth of a second. Asking also sets the count back,
    // so the next answer is 0.
    EXPECT_EQ(answer("frames")["count"], 6);
    EXPECT_EQ(answer("frames")["count"], 0);

    // Each clip once, in order, with the game time it was asked at.
    answer("sounds");
    answer("wait 1.5");
    engine::Sound::play("button");
    answer("wait 0.5");
    engine::Sound::play("chip");
    const QJsonArray heard = answer("sounds")["sounds"].toArray();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0]["clip"], "button");
    EXPECT_EQ(heard[1]["clip"], "chip");
    // The tolerance is a little more than one frame of about 0.033 s.
    EXPECT_NEAR(heard[1]["at"].toDouble() - heard[0]["at"].toDouble(), 0.5, 0.04);
    // The waits before this clip add up to 0.2 + 1.5 = 1.7 s of game time.
    EXPECT_GE(heard[0]["at"].toDouble(), 1.7);
    EXPECT_EQ(answer("sounds")["sounds"].toArray().size(), 0);
}

} // namespace
} // namespace vesk::test
