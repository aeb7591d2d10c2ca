#include "games/roulette/table3d/double_zero_table.h"

#include "games/roulette/table3d/statistics.h"

#include <utility>

namespace vesk::roulette {

/// Only its clock goes from green to yellow to red, and stays red through the draw; the time stays white.
DoubleZeroTable::DoubleZeroTable() : RouletteMainScript(38, 0, {.calm = Qt::green, .clockShowsPhase = true}) {
    connect(&countdown_, &Countdown::closed, this, [this] {
        ZoomOutTabelARoulette();
        chipsLocked_ = true;
    });
    connect(this, &GameScreen::cleared, this, [this] { chipsLocked_ = false; });
}

Controls DoubleZeroTable::controls() const {
    Controls now = RouletteMainScript::controls();
    // The enlarged table leaves no room for Clear; the screen puts the others beside the felt, and gives
    // their room in the bar to larger chips.
    if (zoomed_)
        now.hidden << "clear"
                   << "lastBet"
                   << "doubleUp"
                   << "remove"
                   << "history";
    // The close of betting takes the chips away with or without a bet, until the table is cleared.
    if (chipsLocked_ && !now.hidden.contains("chips"))
        now.hidden << "chips";
    return now;
}

void DoubleZeroTable::ZoomTableImage() {
    if (!bettingOpen())
        return;
    IsZoomArRoulette = !IsZoomArRoulette;
    ZoomOutTabelARoulette();
}

void DoubleZeroTable::ZoomInTabelARoulette() {
    zoomed_ = IsZoomArRoulette && bettingOpen();
    emit zoomChanged();
}

void DoubleZeroTable::ZoomOutTabelARoulette() {
    zoomed_ = false;
    emit zoomChanged();
}

void DoubleZeroTable::rememberBet() {
    ZoomOutTabelARoulette();
    RouletteMainScript::rememberBet();
}

engine::Steps DoubleZeroTable::throwBall(BallThrow::Aim aim, engine::Random dice) {
    ZoomOutTabelARoulette();
    wheel_.focusIn();
    const BallThrow spin = BallThrow::byAngle(aim, dice.range(0, 360) % aim.pockets, wheel_.wheelAngle());
    co_await wheel_.roll(spin, IsZoomArRoulette);
    showTotalWin();
    co_await engine::wait(4 * W);
    wheel_.focusOut();
}

engine::Steps DoubleZeroTable::backToTable() {
    return sweep_.blink(4 * W);
}

void DoubleZeroTable::refreshResults() {
    RouletteMainScript::refreshResults();
    std::vector<int> results;
    for (const wire::Draw& draw : Globals::round.DrawResultList)
        if (const std::optional<int> number = numberOf(draw))
            results.push_back(*number);

    const Statistics day = statisticsOf(results, pockets());
    const auto entries = [](std::span<const int> numbers) {
        QVariantList list;
        for (const int number : numbers)
            list << entryOf(number);
        return list;
    };
    const QVariantMap now = {{"red", day.red.c_str()},         {"black", day.black.c_str()},
                             {"odd", day.odd.c_str()},         {"even", day.even.c_str()},
                             {"hot", entries(day.hotNumbers)}, {"cold", entries(day.coldNumbers)}};
    // The round's clear asks again for the same results: the panel's numbers are made anew only when they
    // change.
    if (std::exchange(statistics_, now) != now)
        emit statisticsChanged();
}

} // namespace vesk::roulette
