/*
 * Runs the double chance table on top of NumberGame: the setup, the "+" and "-" modes, the ticket
 * lines and the show of a result. Presses split on isbetplace_: placing goes to the base class,
 * while taking off is decided here and reaches the book through commit(). Ticket text comes from
 * the double_chance functions, which need a ticket's earlier draws to know which headings are
 * already printed.
 */
#include "games/double_chance/double_main.h"

#include "engine/sound.h"
#include "games/double_chance/double_chance_rules.h"

namespace vesk {
namespace {

constexpr double resultSeconds = 5;

// The column numbers beside the level names are the same as each board's limitColumn in
// double_chance::rules(), so the two have to change together.
NumberGame::Setup setup() {
    return {.screen = {.levels = {.kinds = {{"Pair", 0}, {"Open", 2}, {"Close", 1}}},
                       .countdown = {.warningTicks = 0},
                       .history = {.betTitle = "BET POINTS",
                                   .winTitle = "WIN POINTS",
                                   .changeAboveZero = QColor(Qt::red)},
                       .keepsTicketText = true,
                       .keepsTicketTextWithoutTicket = true,
                       .historyIsTab = true,
                       .stripLength = GameScreen::Settings::everyDraw,
                       .emptyPlayWaitsForTheDraw = true},
            .rules = double_chance::rules(),
            .chips = {.values = {1, 5, 10, 20, 50, 100, 500, 1000, 5000}, .selected = 1},
            .rings = {{.seconds = 8, .turns = 5}, {.seconds = 10.5, .turns = -7}},
            // The rings are heard as one spinning sound from the start to the stop, without ticks.
            .wheelSounds = {.ticks = false},
            // Only a wheel's start turns the rings and the sphere: the round's end leaves the draw shown.
            .wheelsFollowTheListAfterTheShow = false};
}

} // namespace

DoubleMainSCript::DoubleMainSCript() : NumberGame(setup()) {
    // The enlarged table would hide the wheel.
    connect(this, &GameScreen::controlsChanged, this, [this] {
        // The exchange runs only once betting is closed, and modeChanged is emitted only if the
        // table really was enlarged.
        if (!bettingOpen() && std::exchange(zoom_, false))
            emit modeChanged();
    });
}

Controls DoubleMainSCript::controls() const {
    Controls now = NumberGame::controls();
    now.exit = now.exit && !(onDemand() && sold());
    now.undo = now.undo && book().total() > 0;
    return now;
}

void DoubleMainSCript::press(int spot) {
    if (isbetplace_)
        NumberGame::press(spot);
    else if (admitsPress())
        takeOff(spot);
}

void DoubleMainSCript::takeOff(int spot) {
    // No stake stays between nothing and the minimum.
    if (book()[spot] - chips_.selected() >= limitOf(rules().boardOf(spot)).min)
        commit({{spot, -chips_.selected()}});
    else
        NumberGame::takeOff(spot);
}

void DoubleMainSCript::pressGroup(int first, int step) {
    if (!admitsPress())
        return;
    // Step 10 from pair 3 gives 3, 13 and so on up to 93; step 1 gives ten neighbours.
    const std::vector<int> spots = spotRange(first, 10, step);
    if (isbetplace_)
        return placeOnLine(spots, 0, "Low Points");

    // The stake on the first pair alone decides the amount, which is then used for the whole
    // group.
    const int amount = CheckBetLimit(double_chance::Pair, book()[first]);
    Stakes changes = book().removalOf(spots);
    if (changes.empty())
        return;
    // Removals are negative, so the larger value is the smaller removal: with an amount of 10, a
    // change of -25 becomes -10, and one of -5 stays.
    for (Stake& change : changes)
        change.amount = std::max(change.amount, -amount);
    if (step == 10)
        engine::Sound::play("chip");
    commit(changes);
}

wire::TicketLines DoubleMainSCript::ticketLines(std::span<const SoldBet> bets) const {
    return double_chance::ticketLines(bets);
}

wire::TicketLines DoubleMainSCript::drawLines(std::span<const std::vector<SoldBet>> earlier,
                                              std::span<const SoldBet> bets) const {
    // The whole ticket is laid out again and only its last draw kept. Laid out alone, the new draw
    // would repeat headings that earlier draws have printed.
    std::vector<std::vector<SoldBet>> draws(earlier.begin(), earlier.end());
    draws.emplace_back(bets.begin(), bets.end());
    return double_chance::ticketLines(draws).back();
}

std::vector<HistorySource::Line> DoubleMainSCript::ticketDetail(const Globals::history_struct& row) const {
    return row.resultArray.empty() ? std::vector<Line>() : NumberGame::ticketDetail(row);
}

engine::Steps DoubleMainSCript::settle(Result result) {
    sweep_.mark(rules().winningSpots(result.number));
    if (showTotalWin() > 0) {
        engine::Sound::play("you-win");
        engine::Sound::play("fanfare");
    }
    co_await engine::wait(resultSeconds);
}

} // namespace vesk
