/*
 * Turns a drawn number and its multiplier into wheel stops, a history entry and a win. stopOf
 * reads the server's entry for both the history and the result strip, so an unreadable number
 * leaves both of them empty. The pair that readResult stores is what timesWon later reads back.
 */
#include "games/fun/single_jp.h"

#include "table/jackpot.h"
#include "wire/text.h"

namespace vesk {
namespace {

constexpr double WheelRotateTime = 5;
constexpr int jackpotFaces = 4;
constexpr double blinkTurn = 0.2;
/// Longer than any pop-up: the end of the round stops it.
constexpr double blinkSeconds = 60;

} // namespace

SingleJP::SingleJP()
    : FunWheel({.spots = 10, .TimerGameName = "Fun Target Timer", .SpinGameName = "Fun Target Spin"},
               {{.seconds = WheelRotateTime, .turns = 10},
                {.seconds = WheelRotateTime, .turns = 10, .sectors = jackpotFaces}}) {}

void SingleJP::writeBets(wire::BetWriter& bets) const {
    for (const auto [number, amount] : book().placed())
        bets.coded(std::to_string(number) + "   ", amount);
}

std::optional<FunWheel::Stop> SingleJP::stopOf(const wire::ser_drresult_dtls& entry) const {
    const auto number = wire::parseInt(entry.slno, 0, 1);
    if (!number)
        return std::nullopt;
    const int multiplier = multiplierOf(entry);
    // Multipliers count from 1 and faces from 0: number 7 with multiplier 3 stops the rings at 7
    // and 2.
    return Stop{{*number, (multiplier - 1) % jackpotFaces}, multiplier, *number};
}

ResultEntry SingleJP::readResult(const wire::Draw& draw) const {
    const auto entry = jackpotEntry(draw);
    const auto stop = entry ? stopOf(*entry) : std::nullopt;
    if (!stop)
        return {};
    return {withMultiplier(std::to_string(stop->spot), stop->multiplier),
            {stop->spot, stop->multiplier},
            {*entry}};
}

int SingleJP::timesWon(const SoldBet& bet, const Globals::history_struct& row) const {
    // A result that could not be read has an empty array, so that test must come before the index.
    // A series that is no number equals none and wins nothing.
    const bool won = !row.resultArray.empty() && wire::parseInt(bet.series, 0, 1) == row.resultArray[0];
    return won ? row.resultArray[1] : 0;
}

engine::Steps SingleJP::show(wire::Draw draw) {
    co_await PlayAnimtion(draw);
    // Held by this coroutine, so the blinking lives exactly as long as the pop-up is awaited.
    engine::Sequence blinking;
    blinking.start(sweep_.blink(blinkSeconds, blinkTurn));
    co_await WinningPopup();
}

QVariant SingleJP::stripEntry(const wire::Draw& draw) const {
    const auto stop = stopOf(draw.details.front());
    return stop ? QVariantMap{{"digits", QString::number(stop->spot)}, {"multiplier", ""}} : QVariant();
}

} // namespace vesk
