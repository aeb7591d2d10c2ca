#include "rounds/round_test.h"

#include "drive/commands.h"
#include "state/globals.h"
#include "table/game_screen.h"

#include <QJsonArray>

namespace vesk::test {

drive::Driver& RoundTest::driver() {
    if (!driver_)
        driver_ = std::make_unique<drive::Driver>(options);
    return *driver_;
}

void RoundTest::restart() {
    EXPECT_EQ(driver().outside.warnings.join('\n').toStdString(), "");
    driver_.reset();
}

void RoundTest::submitLogin(const std::string& password) {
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

void RoundTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double step = 0.2;
    for (double waited = 0; !condition(); waited += step) {
        if (waited >= seconds)
            throw drive::Error("the awaited moment never came");
        wait(step);
    }
}

bool RoundTest::shown(const std::string& name) {
    return driver().find(QString::fromStdString(name)).has_value();
}

bool RoundTest::enabled(const std::string& name) {
    const auto item = driver().find(QString::fromStdString(name));
    return item && item->enabled;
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
    const auto* game = qobject_cast<GameScreen*>(driver().terminal().screens().controller());
    waitUntil([game] { return game->showing(); });
    waitUntil([this] { return text("result").empty() || !shown("result"); }, 30);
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
    EXPECT_EQ(QString::asprintf("%d.%02d", int(cents / 100), int(cents % 100)).toStdString(), expected)
        << "in the house";
    EXPECT_EQ(text("Balance"), expected) << "on screen";
}

std::vector<house::Ticket> RoundTest::tickets() {
    const auto inside = house().access();
    return {inside.books.tickets.begin(), inside.books.tickets.end()};
}

} // namespace vesk::test
