/*
 * Plays a terminal through the names of its on-screen items and compares it with the house behind
 * it. The helpers reach both through driver(), which builds them on first use from `options` and
 * keeps them until restart(). A round runs in order: enter() opens the game, stakeOnBoard() places
 * stakes, sendBets() ends betting, then waitForResult() and waitForNextRound() follow the show.
 * Those waits poll the screen, the game's showing() and the shared Globals::round.
 */
#include "rounds/round_test.h"

#include "drive/commands.h"
#include "state/globals.h"
#include "table/game_screen.h"
#include "wire/text.h"

#include <QJsonArray>

namespace vesk::test {

// Even a query such as shown() builds the terminal, so a test must change `options` before it
// calls a helper.
drive::Driver& RoundTest::driver() {
    if (!driver_)
        driver_ = std::make_unique<drive::Driver>(options);
    return *driver_;
}

void RoundTest::restart() {
    // Checked while the driver still holds the warnings. EXPECT lets the reset happen after a
    // failure too, and comparing the joined text puts the warnings in the report.
    EXPECT_EQ(driver().outside.warnings.join('\n').toStdString(), "");
    driver_.reset();
}

void RoundTest::submitLogin(const std::string& password) {
    // No field is clicked, so name, Tab, password and Return depend on the keyboard focus and must
    // keep this order.
    click("ButtonClear");
    driver().type(player);
    driver().key("Tab");
    driver().type(QString::fromStdString(password));
    driver().key("Return");
}

void RoundTest::logIn() {
    submitLogin();
    click("agree");
}

void RoundTest::enter(const std::string& button, int level) {
    if (shown("USERNAME"))
        logIn();
    driver().browseTo(QString::fromStdString(button));
    click(button);
    if (shown("level:1"))
        click("level:" + std::to_string(level));
}

void RoundTest::click(const std::string& name, int times) {
    for (int i = 0; i < times; ++i)
        driver().click(QString::fromStdString(name));
}

void RoundTest::rclick(const std::string& name) {
    driver().click(QString::fromStdString(name), Qt::RightButton);
}

// The condition is tested before the first step, so one that already holds costs no time, and once
// more after the last step before the throw. A limit of 30 allows about 150 steps.
void RoundTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double step = 0.2;
    for (double waited = 0; !condition(); waited += step) {
        if (waited >= seconds)
            throw drive::Error("the awaited moment never came");
        wait(step);
        // Runs before the next test of the condition, so it also sees the state in which the
        // condition comes true.
        if (whileWaiting)
            whileWaiting();
    }
}

bool RoundTest::shown(const std::string& name) {
    return driver().find(QString::fromStdString(name)).has_value();
}

// An absent item counts as not enabled; looks() tells absent from dim.
bool RoundTest::enabled(const std::string& name) {
    const auto item = driver().find(QString::fromStdString(name));
    return item && item->enabled;
}

std::string RoundTest::looks(std::initializer_list<std::string> names) {
    std::string looks;
    for (const std::string& name : names)
        looks += std::string(looks.empty() ? "" : " ") + (!shown(name)    ? "hidden"
                                                          : enabled(name) ? "on"
                                                                          : "dim");
    return looks;
}

std::string RoundTest::text(const std::string& name) {
    const auto item = driver().find(QString::fromStdString(name));
    return item ? item->text.toStdString() : "<absent>";
}

std::string RoundTest::takeMessage() {
    if (!shown("message"))
        return {};
    std::string message = text("message");
    click("message");
    return message;
}

int RoundTest::timesPlayed(const std::string& sound) {
    return static_cast<int>(driver().outside.sounds.count(QString::fromStdString(sound)));
}

std::vector<std::string> RoundTest::soundsAsked() {
    const QJsonObject answer = drive::execute(driver(), "sounds");
    std::vector<std::string> clips;
    for (const QJsonValue& heard : answer["sounds"].toArray())
        clips.push_back(heard["clip"].toString().toStdString());
    return clips;
}

void RoundTest::fixDraw(const std::string& code, const std::vector<std::string>& slnos) {
    // Appends, so repeated calls line up several draws.
    house()->books.table(code)->fixed.push_back(house::outcomeOf(slnos));
}

void RoundTest::sendBets() {
    if (shown("play"))
        click("play");
    else
        waitUntil([] { return !Globals::round.boolInteractable; });
    wait(0.1);
}

void RoundTest::waitForResult() {
    // A game must be open here, as the cast gives null for any other screen. waitForNextRound()
    // allows for that null.
    const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    waitUntil([game] { return game->showing(); });
    // The previous round's result may still stand, and the last wait would take it for the new
    // one, so it has to go first.
    waitUntil([this] { return text("result").empty() || !shown("result"); }, 30);
    // text() answers "<absent>" for a missing item, which is not empty, hence the test of shown()
    // as well.
    waitUntil([this] { return shown("result") && !text("result").empty(); }, 120);
}

void RoundTest::waitForNextRound() {
    // Some shows open betting for the next draw before they end.
    const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    waitUntil([game] { return Globals::round.boolInteractable && !(game && game->showing()); });
    wait(0.1);
}

void RoundTest::expectBalance(const std::string& expected) {
    const house::Cents cents = house()->books.account(player).balance();
    // 1000005 cents become "10000.05"; the padding keeps the zero.
    EXPECT_EQ(QString::asprintf("%d.%02d", int(cents / 100), int(cents % 100)).toStdString(), expected)
        << "in the house";
    EXPECT_EQ(text("Balance"), expected) << "on screen";
}

std::vector<house::Ticket> RoundTest::tickets() {
    // Held until the copy is made, so both iterators come from the same access.
    const auto inside = house().access();
    return {inside.books.tickets.begin(), inside.books.tickets.end()};
}

house::Cents RoundTest::centsOf(const std::string& money) {
    // Needs a point and two decimals: "1234.50" splits into 1234 and 50 and gives 123450.
    const auto [whole, cents] =
        std::pair(money.substr(0, money.find('.')), money.substr(money.find('.') + 1));
    return *wire::parseInt(whole) * 100 + *wire::parseInt(cents);
}

void RoundTest::stakeOnBoard(bool wide) {
    if (shown("addToCart")) {
        const bool race = shown("spot:first-1");
        for (int choice = 1; choice <= (wide ? 10 : 1); ++choice) {
            // The race names its tenth choice Z, so choice 10 is "spot:first-Z" there and
            // "spot:10" otherwise.
            click(race ? "spot:first-" + std::string(1, "123456789Z"[choice - 1])
                       : "spot:" + std::to_string(choice));
            click("addToCart");
            takeMessage();
        }
        return;
    }
    // A board that shows the last result gives way to the stakes at a press on its tab.
    std::vector<std::string> spots;
    // The first look may find only tabs; it then presses the first one listed, and the second look
    // collects the spots.
    for (int look = 0; look < 2 && spots.empty(); ++look) {
        QString tab;
        for (const drive::Driver::Item& item : driver().list()) {
            if (item.name.startsWith("spot:"))
                spots.push_back(item.name.toStdString());
            if (item.name.startsWith("board:") && tab.isEmpty())
                tab = item.name;
        }
        if (spots.empty() && !tab.isEmpty()) {
            driver().click(tab);
            wait(0.5);
        }
    }
    // A failure here leaves only this method; the calling test runs on.
    ASSERT_FALSE(spots.empty());
    // Every board has this chip, and it meets every board's least stake. The single-zero table offers
    // its chips once its side page has opened.
    if (shown("sidePage"))
        click("sidePage");
    click("chip:10");
    // Boards list their single numbers first, and a roulette's are all of its outcomes.
    spots.resize(std::min<std::size_t>(spots.size(), wide ? 37 : 1));
    for (const std::string& spot : spots) {
        click(spot);
        takeMessage();
    }
}

void RoundTest::playScratchCard(bool wide) {
    house::Outcome drawn;
    // Not wide, the loop never runs and the draw stays empty.
    for (int digit = 0; wide && digit < 10; ++digit)
        drawn.push_back({.prize_no = " 4", .t_no = wire::rightAligned(std::to_string(digit), 8)});
    // Must precede the purchase, and the table needs a result already, as its latest one is
    // overwritten.
    house()->books.table(Globals::currentGame().code())->results.back().details = drawn;
    click("play");
    wait(0.2);
    takeMessage();
    // With the cover's top at 100 and a height of 200, the strokes run at 140, 200 and 260. The
    // area is looked up anew for each stroke.
    for (const double at : {0.2, 0.5, 0.8}) {
        const QRectF cover = driver().find("result")->area;
        const int y = static_cast<int>(cover.top() + at * cover.height());
        driver().drag({static_cast<int>(cover.left()) + 5, y}, {static_cast<int>(cover.right()) - 5, y});
    }
    waitForNextRound();
}

} // namespace vesk::test
