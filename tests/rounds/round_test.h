#pragma once

#include "drive/driver.h"

#include <gtest/gtest.h>

namespace vesk::test {

/// A player at the real terminal, against the house. Any warning from Qt or QML fails the test.
class RoundTest : public testing::Test {
protected:
    static constexpr const char* player = "anna";

    /// May be changed until the terminal is first used.
    drive::Driver::Options options{.deployment = Globals::Deployment::built(0)};

    drive::Driver& driver();
    /// For one statement: house()->game.refuseNextSale = -7;
    house::House& house() { return driver().house(); }
    /// The next use gets a new terminal and a new house.
    void restart();
    void TearDown() override { restart(); }

    void submitLogin(const std::string& password = "secret");
    /// As far as the lobby.
    void logIn();
    /// From wherever the terminal stands before a game, through the menus and the level selector.
    void enter(const std::string& button, int level = 1);

    void click(const std::string& name, int times = 1);
    void rclick(const std::string& name);
    void wait(double seconds) { driver().wait(seconds); }
    /// Fails the test when the condition has not come true within that much game time.
    void waitUntil(const std::function<bool()>& condition, double seconds = 400);
    /// Called at each step of every wait, for a test that watches the terminal over time.
    std::function<void()> whileWaiting;

    bool shown(const std::string& name);
    bool enabled(const std::string& name);
    /// "hidden", "dim" (on screen, taking no press) or "on", for each of the items, joined by blanks.
    std::string looks(std::initializer_list<std::string> names);
    /// "<absent>" for an item that is not on screen.
    std::string text(const std::string& name);
    /// The open message, which is then closed; empty when there is none.
    std::string takeMessage();
    int timesPlayed(const std::string& sound);
    /// The clips asked for since the last call, in order, as a script reads them through vesk-drive's
    /// `sounds`.
    std::vector<std::string> soundsAsked();

    /// The table's next draw, by its result texts.
    void fixDraw(const std::string& code, const std::vector<std::string>& slnos);
    /// Presses Play, or in a timed game lets the countdown close betting.
    void sendBets();
    /// Until the show has begun and `result` stands.
    void waitForResult();
    void waitForNextRound();
    /// The balance on screen is the house's, and it is this one.
    void expectBalance(const std::string& expected);
    /// The tickets that the house has sold.
    std::vector<house::Ticket> tickets();
    /// An amount as the screen shows it ("1234.50"), in cents.
    static house::Cents centsOf(const std::string& money);

    /// Stakes on the first choices of the board, enough that they mostly win, or on the first one alone.
    /// Keno's and the race's choices go through the cart, at one ticket each.
    void stakeOnBoard(bool wide);
    /// The scratch card is bought, and then rubbed until it shows what it hides: wide, a win in every row.
    void playScratchCard(bool wide);

private:
    std::unique_ptr<drive::Driver> driver_;
};

} // namespace vesk::test
