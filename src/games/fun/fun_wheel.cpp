/*
 * Carries a draw to the wheel and a ticket to its detail lines for games with one wheel and one
 * pay. Derived classes supply stopOf(), which turns a result entry into ring sectors and a winning
 * cell, and timesWon(), which judges a bet.
 */
#include "games/fun/fun_wheel.h"

#include "state/globals.h"
#include "table/jackpot.h"
#include "wire/text.h"

namespace vesk {
namespace {

// Applied before the base class is built, so these chips replace any that the derived class put in
// its setup.
JACKPOT_GAMECONTROLLER::Setup withWheelCells(JACKPOT_GAMECONTROLLER::Setup setup) {
    setup.chips = {.values = {1, 2, 5, 10, 25, 50, 100, 500, 1000}, .selected = 10};
    setup.keepsTicketText = setup.soundsEveryPress = setup.doublesEmptyCells = true;
    return setup;
}

} // namespace

FunWheel::FunWheel(Setup setup, std::vector<RingMotion> rings)
    : JACKPOT_GAMECONTROLLER(withWheelCells(std::move(setup))), wheel_(std::move(rings)) {}

QString FunWheel::pay() const {
    return QString::fromStdString(Globals::numberText(Globals::pays.scheme.pay(0)));
}

void FunWheel::begin() {
    JACKPOT_GAMECONTROLLER::begin();
    if (const auto& draws = Globals::round.DrawResultList; timed() && !draws.empty())
        if (const auto stop = stopOf(draws.back().details.front()))
            wheel_.rest(stop->sectors, stop->multiplier);
}

engine::Steps FunWheel::PlayAnimtion(wire::Draw draw) {
    const auto entry = jackpotEntry(draw);
    const auto stop = entry ? stopOf(*entry) : std::nullopt;
    // An unreadable draw neither spins the wheel nor marks a cell.
    if (!stop)
        co_return;
    co_await wheel_.spin(stop->sectors, stop->multiplier);
    sweep_.mark({stop->spot});
}

std::vector<HistorySource::Line> FunWheel::ticketDetail(const Globals::history_struct& row) const {
    std::vector<Line> lines;
    for (const SoldBet& bet : row.bets) {
        const int times = timesWon(bet, row);
        // A bet of 5 won once at a pay of 10 returns 50; a lost one has times 0 and returns 0.
        const float win = times * Globals::pays.scheme.pay(0) * bet.nbet;
        lines.push_back({wire::trimmed(bet.series), amountText(bet.nbet, win), times > 0});
    }
    return lines;
}

} // namespace vesk
