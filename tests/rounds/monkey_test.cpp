/*
 * Drives one game with random input and checks after each action that stakes and sales still add
 * up. A step presses, drags or types something, compares the total shown with what a sale would
 * carry, lets the house misbehave now and then, and waits a random while. When a round has ended,
 * and now and then in between, the run pauses until house and terminal are at rest and compares
 * their balances. Sales are counted in an intercept at the house, and that count decides which
 * rounds are counted. If the random input leaves the game, the next step enters it again.
 */
#include "engine/platform.h"
#include "engine/random.h"
#include "rounds/any_game.h"
#include "rounds/round_test.h"
#include "state/globals.h"
#include "table/board_game.h"

namespace vesk::test {
namespace {

using namespace std::chrono_literals;
using drive::Driver;

/// Presses, drags and types at random in one game, while the house refuses, repeats and delays. The
/// run begins shortly before the day's last draw, on a printing terminal that cannot write its ticket.
class Monkey : public RoundTest, public testing::WithParamInterface<std::string> {
protected:
    Monkey() {
        options.house.start += 11h + 57min + 20s;
        options.house.balance = 1'000'000;
        options.house.seed = seed;
        options.deployment = Globals::Deployment::built(seed % 5);
        engine::TRandom::generator().seed(seed);
    }

    // Null whenever another screen is open. An action or a wait may leave the game, so the main
    // loop asks again after each.
    GameScreen* game() { return qobject_cast<GameScreen*>(driver().terminal().screens().controller()); }
    // The range leaves out its upper end, so chance(8) holds for 0 to 7, eight throws in a
    // hundred.
    bool chance(int percent) { return dice.range(0, 100) < percent; }

    template <class Choices>
    auto anyOf(const Choices& choices) {
        // The choices must not be empty, or this would read past the end; pressOneOf returns early
        // for that reason.
        return *std::next(std::begin(choices), dice.range(0, static_cast<int>(std::size(choices))));
    }

    void visit() {
        enter(GetParam(), dice.range(1, 4));
        salesThisRound = 0;
        // Connected at every visit, because the connection belongs to the screen just entered. A
        // round counts only if a sale was asked for in it, so clearing an unsold board does not
        // bring the run nearer to its end.
        QObject::connect(game(), &GameScreen::cleared, [this] {
            rounds += salesThisRound > 0;
            salesThisRound = 0;
        });
    }

    void pressOneOf(const std::vector<Driver::Item>& items,
                    const std::function<bool(const QString&)>& wanted) {
        std::vector<QString> names;
        for (const Driver::Item& item : items)
            if (wanted(item.name))
                names.push_back(item.name);
        // When nothing fits, the step passes without an action and without a note.
        if (names.empty())
            return;
        const QString name = anyOf(names);
        note(name);
        driver().click(name, chance(8) ? Qt::RightButton : Qt::LeftButton);
    }

    void act() {
        const auto items = driver().list();
        const auto point = [this] { return QPoint(dice.range(0, 1280), dice.range(70, 720)); };
        // Shares of a hundred: 35 spots, 20 buttons that move a round along, 27 controls other
        // than spots and rows, 3 any item, 4 drags, 6 text and 5 keys.
        const int what = dice.range(0, 100);
        if (what < 35) {
            pressOneOf(items, [](const QString& name) { return name.startsWith("spot:"); });
        } else if (what < 55) {
            const QStringList actions{"play",  "addToCart",   "clear",     "undo",      "lastBet", "doubleUp",
                                      "close", "closeDetail", "autoClose", "autoStart", "autoStop"};
            pressOneOf(items, [&](const QString& name) { return actions.contains(name); });
        } else if (what < 82) {
            pressOneOf(items, [](const QString& name) {
                return !name.startsWith("spot:") && !name.startsWith("row:");
            });
        } else if (what < 85) {
            pressOneOf(items, [](const QString&) { return true; });
        } else if (what < 89) {
            note("drag");
            const QPoint from = point();
            driver().drag(from, point());
        } else if (what < 95) {
            const char* text = anyOf(std::array{"1", "2", "3", "0", "z", "12", "-4", "999999999999"});
            note(text);
            driver().type(text);
        } else {
            const char* key = anyOf(std::array{"Return", "Escape", "Space", "Tab", "Backspace", "Delete",
                                               "Down", "Right", "Alt+A", "F6"});
            note(key);
            driver().key(key);
        }
    }

    void misbehave() {
        const auto in = house().access();
        const int what = dice.range(0, 400);
        // A delay begins in 4 of 400 throws, and once on it lasts into the next step with 70 in
        // 100. The second throw is made only while a delay is on.
        in.game.delaying = what < 4 || (in.game.delaying && chance(70));
        // One throw picks at most one of these, and most throws pick none. Replies are repeated
        // only once there is a ticket to repeat.
        if (what == 10)
            in.game.refuseNextSale = anyOf(std::array{-1, -7, -99});
        else if (what == 11)
            in.game.refuseNextLine = -41;
        else if (what < 16 && what > 11 && !in.books.tickets.empty())
            in.game.repeatLastSaleReply();
        else if (what == 16)
            in.game.pushLimit(player, house::fromCents(in.books.account(player).maxDebit) + 250.75);
        else if (what == 17)
            in.game.pushOnlineAmount(player, 10.05);
        else if (what == 18)
            in.game.repeatLastBroadcast(Globals::currentGame().code());
    }

    void checkStakes() {
        EXPECT_LE(salesThisRound, 1) << "sold twice";
        if (const auto* board = qobject_cast<BoardGame*>(game())) {
            EXPECT_GE(std::ranges::min(board->book().amounts()), 0);
        }
        const Globals::Money& money = Globals::money;
        // The totals can be compared only while a started board lies open: during a show, or in an
        // instant game, there is no unsold board to measure.
        if (!game()->started() || game()->showing() ||
            Globals::traitsOf(Globals::currentGame().lt_type).instant)
            return;
        wire::BetWriter bets;
        game()->writeBets(bets);
        EXPECT_TRUE(bets.sound());
        // A ticket for several draws carries the board once for each.
        const auto draws =
            static_cast<double>(std::max<std::size_t>(1, Globals::round.listTimeSelected.size()));
        // A board of 50 for three chosen draws must show 150. With no draw chosen the factor is 1,
        // for the coming draw.
        EXPECT_EQ(money.totalBet, bets.total() * draws) << "the total shown is not what a sale would carry";
    }

    /// Once the house has caught up and the round is over, both agree on the balance.
    void checkBalance() {
        // Held-back replies must come in first, or the two balances would differ for a good
        // reason.
        house()->game.delaying = false;
        // Auto play would begin one round after another, so it is stopped whenever it shows up
        // during the wait.
        waitUntil([this] {
            if (shown("autoStop"))
                click("autoStop");
            // A scratch card waits for the player; every other round ends by itself.
            return Globals::round.boolInteractable ||
                   Globals::traitsOf(Globals::currentGame().lt_type).instant;
        });
        wait(2);
        // The countdown may have sent the board meanwhile, and its reply may still be on the way.
        for (int asked = -1; asked != salesAsked;) {
            asked = salesAsked;
            wait(1);
        }
        // Compared as whole cents, so that rounding in the terminal's amounts cannot make equal
        // balances differ.
        const house::Cents inHouse = house()->books.account(player).balance();
        EXPECT_EQ(house::toCents(Globals::accountBalance()), inHouse);
        if (Globals::round.boolInteractable && !Globals::traitsOf(Globals::currentGame().lt_type).instant) {
            // A sold board may still lie on the table while the show already takes stakes for the next
            // draw; only a stake that has not been sold is off the balance shown.
            EXPECT_EQ(house::toCents(Globals::money.userMoney + Globals::unsoldStake()), inHouse);
        }
        // Rich again, so that the run goes on betting.
        if (inHouse < 100'000'00)
            house()->game.pushOnlineAmount(player, -1'000'000);
    }

    void note(const QString& action) {
        // Keeps the last 30 actions, which a failure prints along with the seed.
        trail << action;
        if (trail.size() > 30)
            trail.removeFirst();
    }

    // Must stay declared before dice, which is built from it. The name of the game shifts the
    // seed, so the games do not all run alike. A failure prints the shifted value, not the one
    // given in the environment.
    const unsigned seed =
        fromEnvironment("VESK_MONKEY_SEED", 1) + std::hash<std::string>()(GetParam()) % 1000;
    engine::Random dice{seed};
    QStringList trail;
    int rounds = 0;
    // Back to 0 at each visit and each cleared board, whereas salesAsked grows through the whole
    // run and shows whether a sale was made during a wait.
    std::atomic<int> salesThisRound = 0;
    std::atomic<int> salesAsked = 0;
};

TEST_P(Monkey, CannotBreakTheGame) {
    const int wanted = fromEnvironment("VESK_MONKEY_ROUNDS", 3);
    house()->game.login.status = 'R';
    // Counts the sales and returns false, so the house still handles the request itself.
    house()->game.intercept = [this](house::Server::Peer&, const wire::Frame& request) {
        salesThisRound += request.tran_type == wire::SALETRAN;
        salesAsked += request.tran_type == wire::SALETRAN;
        return false;
    };
    // No folder can exist below a device file, so every attempt to write there fails.
    engine::platform().dataFolder = "/dev/null/nowhere";

    for (int step = 0, checked = 0; rounds < wanted && !HasFailure(); ++step) {
        // Keeps a run that never completes a round from going on for ever: three rounds may take
        // 9000 steps.
        ASSERT_LT(step, 3000 * wanted) << "no round comes about after " << trail.join(", ").toStdString();
        if (!game())
            visit();
        act();
        if (!game())
            continue;
        checkStakes();
        misbehave();
        const bool waiting = !Globals::round.boolInteractable || game()->timed();
        // Up to three seconds where a show or a countdown has to run down, and short pauses where
        // the board waits for the player.
        wait(dice.real(0, waiting ? 3 : 0.4));
        // The exchange is true once for each new count of rounds. It is reached only in a started
        // game, so a round that ended elsewhere is checked later. Every 300th step checks as well,
        // in case rounds are slow to come.
        if (game() && game()->started() && (std::exchange(checked, rounds) != rounds || step % 300 == 299))
            checkBalance();
        EXPECT_TRUE(driver().outside.warnings.isEmpty() && !driver().outside.quit);
    }
    EXPECT_FALSE(HasFailure()) << "seed " << seed << ", after " << trail.join(", ").toStdString();
    house()->game.intercept = nullptr;
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(allGameButtons()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vesk::test
