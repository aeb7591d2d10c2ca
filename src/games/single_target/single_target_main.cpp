/*
 * Sets up the number game for one wheel of ten digits, plain or jackpot, and plays out the end of
 * a round. `setupOf` gathers everything that differs between the two before the base class is
 * built. Once the wheel rests, `settle` calls `announce`, which each class fills in its own way,
 * and then shows the winning spot. Stakes are changed through the base class, from `placementOn`
 * to `commit`.
 */
#include "games/single_target/single_target_main.h"

#include "engine/sound.h"
#include "games/single_target/single_target_rules.h"
#include "state/globals.h"

namespace vesk {
namespace {

constexpr double blinkSeconds = 3;
// Eleven frames, turned into seconds.
constexpr double blinkTurn = 11.0 / engine::FrameLoop::framesPerSecond;
constexpr double flightSeconds = 1;
constexpr double closingSeconds = 1;

// This runs while the base class is being constructed, so the current game must be chosen before
// the screen is created.
NumberGame::Setup setupOf(bool jackpot) {
    const bool timed = Globals::currentGame().dr_type == Globals::DRTYPE_TIMER;
    NumberGame::Setup setup{.screen = {.countdown = {.format = Countdown::Settings::Format::Clock,
                                                     .closingCalls = 2,
                                                     .ticksRunWhole = true},
                                       .history = {.resultsOfSalesOnly = true},
                                       .ticketCaption = "",
                                       .keepsTicketText = !jackpot,
                                       .keepsTicketTextWithoutTicket = true,
                                       .historyIsTab = true,
                                       .stripLength = GameScreen::Settings::everyDraw,
                                       .stripWaitsForAStake = !jackpot},
                            .rules = single_target::rules(jackpot, timed),
                            .chips = {.values = {1, 2, 5, 10, 20, 30, 40, 50, 75}, .selected = 5},
                            .rings = {{.seconds = 8, .turns = 5}},
                            .lowForPress = "No enough balance",
                            .lowForRepeat = "Low Balance",
                            .limitsAtPlay = NumberGame::Setup::LimitCheck::Every,
                            .repeatSound = ""};
    // The plain wheel turns in silence but for its ticks.
    if (!jackpot)
        setup.wheelSounds.spin = "";
    if (jackpot) {
        setup.screen.countdown.format = Countdown::Settings::Format::Seconds;
        setup.screen.history.title = timed ? "Single Jackpot Timer History" : "Single Jackpot Spin History";
        setup.chips.values = {1, 2, 5, 10, 25, 50, 100, 500, 1000};
    }
    return setup;
}

} // namespace

STMainScript::STMainScript(bool jackpot) : NumberGame(setupOf(jackpot)) {}

wire::TicketLines STMainScript::ticketLines(std::span<const SoldBet> bets) const {
    // The digit is printed as wide as its code.
    std::vector<SoldBet> printed(bets.begin(), bets.end());
    // The bets come in as a read-only view, so a copy is padded: "7" becomes "7" and three blanks,
    // the width of the board's code "#   ".
    for (SoldBet& bet : printed)
        bet.series.resize(4, ' ');
    return NumberGame::ticketLines(printed);
}

bool STMainScript::stakesAreValid() {
    if (NumberGame::stakesAreValid())
        return true;
    if (timed())
        sitOut();
    return false;
}

engine::Steps STMainScript::settle(Result result) {
    // The book is read only for a sold round, so stakes that were laid but never sold cannot make
    // a hit.
    const bool hit = sold() && book()[result.number] > 0;
    if (sold())
        announce(result.number, hit, showTotalWin());
    if (hit) {
        sweep_.mark(rules().winningSpots(result.number));
        co_await sweep_.blink(blinkSeconds, blinkTurn);
        co_await sweep_.fly(flightSeconds);
    }
    openBeforeTheEnd(false);
    // A miss goes straight to this closing second; a hit has first been given 3 seconds of
    // blinking and 1 of flight.
    co_await engine::wait(closingSeconds);
}

void STMainScript::announce(int digit, bool hit, double) {
    emit resultShown(digit);
    if (hit)
        engine::Sound::play("win");
}

// This goes by the credited win, not by the stake on the digit, and emits no `resultShown`. A hit
// without a credit stays silent.
void SingleJPMainScript::announce(int, bool, double win) {
    if (win <= 0)
        return;
    engine::Sound::play("win");
    engine::Sound::play("you-win");
}

void SingleJPMainScript::PlaceBetOddOrEven(bool odd) {
    if (!admitsPress())
        return;
    Stakes changes;
    // Odd walks 1, 3, 5, 7, 9 and even 0, 2, 4, 6, 8. Nothing is booked inside the loop, so each
    // test is told what the press has gathered so far: after two digits at 10 each, the third is
    // tested with 20 pending.
    for (const int digit : spotRange(odd ? 1 : 0, 5, 2))
        if (const auto change = placementOn(digit, static_cast<double>(sumOf(changes)))) {
            // Each digit placed is heard as a press of its own.
            engine::Sound::play("chip");
            changes.push_back(*change);
        }
    if (!changes.empty())
        commit(changes);
}

} // namespace vesk
