/*
 * Runs the triple chance table on top of the number game: the sliding boards, presses on whole
 * lines, lucky picks and the wins shown per board. Presses are collected as one set of changes and
 * handed to the base class together. The countdown and the round's state decide when the boards
 * are held shut. When the wheels rest, `settle` works out the board wins, and `clearBoard` resets
 * them.
 */
#include "games/triple/triple_main.h"

#include "engine/random.h"
#include "engine/sound.h"
#include "games/triple/triple_rules.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

#include <cmath>

namespace vesk {
namespace {

constexpr double resultSeconds = 4.5;

NumberGame::Setup setupOf(bool jackpot) {
    using Format = Countdown::Settings::Format;
    const bool inPoints = Globals::deployment.pointsLayout();
    return {
        .screen = {.levels = {.kinds = {{"Single", 0}, {"Double", 1}, {"Triple", 2}}},
                   .countdown = {.format = jackpot ? Format::Seconds : Format::Clock,
                                 .closingCalls = 2,
                                 .ticksRunWhole = true},
                   .history = {.betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                               .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN"},
                   .keepsTicketText = !jackpot,
                   .historyIsTab = true,
                   .stripLength = GameScreen::Settings::everyDraw},
        .rules = triple::rules(jackpot),
        .chips = {.values = {2, 5, 10, 50, 100}, .selected = 2},
        .rings = {{.seconds = 13, .turns = 7}, {.seconds = 16.5, .turns = -10}, {.seconds = 20, .turns = 12}},
        // The spindle is heard once as the wheels set off, and the studs pass the pointers in silence.
        .wheelSounds = {.spin = "spindle", .spinLoops = false, .ticks = false},
        .limitsAtPlay =
            jackpot ? NumberGame::Setup::LimitCheck::None : NumberGame::Setup::LimitCheck::UpToTheFirst,
        .repeatSound = "",
        .lineHeardBeforeTheCount = true};
}

} // namespace

TripleMainScript::TripleMainScript(bool jackpot) : NumberGame(setupOf(jackpot)) {
    const auto followRound = [this] {
        // In a started timer round the boards stay usable at a count of 6 and go home at 5. This
        // runs on every change of the countdown or the round, which is harmless because `holdShut`
        // ignores a repeated state.
        panels_.holdShut(showing() || (started() && timed() && countdown_.counter() < 6));
    };
    connect(&countdown_, &Countdown::changed, this, followRound);
    connect(this, &GameScreen::roundChanged, this, followRound);
}

void TripleMainScript::selectPane(int first) {
    if (!bettingOpen())
        return;
    paneSelected_ = first;
    emit paneChanged();
}

void TripleMainScript::pressLine(int first, int step) {
    if (!admitsPress())
        return;
    const std::vector<int> spots = spotRange(first, 10, step);
    if (!removing()) {
        // Numbers ten apart share their last digit. Only such a line on the double board passes a
        // text for a low balance; the others pass an empty one.
        const bool explains = rules().boardOf(first) == triple::Double && step == 10;
        placeOnLine(spots, 1, explains ? "No enough balance" : "");
    } else if (const Stakes removal = book().removalOf(spots); !removal.empty()) {
        place(removal);
    }
}

void TripleMainScript::luckyPick(int board, int count) {
    if (!admitsPress() || removing())
        return;
    // With a count of 0 no stake is looked up, and the pick comes down to removing what lies on
    // the board.
    const int amount = count > 0 ? luckyPickStake(board) : 0;
    // The triples' pick clicks like a chip before it is tested, and sounds its own tune once it draws.
    if (board == triple::Triple)
        engine::Sound::play("chip");
    // The stakes to be lifted count against the cost: five numbers at 10 on a board that holds 30
    // need 50 - 30 = 20.
    Stakes changes = book().removalOf(spotsOf(board));
    if (!Globals::affords(static_cast<double>(count) * amount + static_cast<double>(sumOf(changes))))
        return MessageBox::ShowError("Low Points");
    // Spots about to be emptied make room as well, so five numbers in place of three ask for two
    // more.
    if (!hasRoomFor(count - static_cast<int>(changes.size())))
        return;

    // The draw gives offsets within the board, and `firstSpot` turns them into spots. A spot may
    // be listed twice, first to be emptied and then to be staked anew, so the removals must stay
    // in front.
    for (const int number : engine::TRandom::GenerateRandom(count, 0, rules().boards.at(board).spots()))
        changes.push_back({rules().firstSpot(board) + number, amount});
    place(changes, "lucky-pick");
}

/// The triples are drawn with the chip itself, below the minimum or not; Play then names the minimum.
int TripleMainScript::luckyPickStake(int board) const {
    return board == triple::Triple ? chips_.selected() : CheckBetLimit(board, 0);
}

std::optional<int> TripleMainScript::warnedMinimum(int spot) const {
    if (rules().boardOf(spot) != triple::Double)
        return std::nullopt;
    return limitOf(triple::Double).min;
}

/// The drawn number in three digits, also the "0" of a change of the limit; nothing before the draw.
std::string TripleMainScript::resultCell(const Globals::history_struct& row) const {
    const auto number = wire::parseInt(row.result);
    // 7 is shown as "007", and of a longer number the last three digits count: 1427 gives "427".
    return number && *number >= 0 ? wire::zeroPadded(*number % 1000, 3) : "";
}

engine::Steps TripleMainScript::settle(Result result) {
    std::vector<int> winners;
    // A draw of 427 wins with 7 on the single board, 27 on the double and 427 on the triple.
    for (const int spot : rules().winningSpots(result.number)) {
        if (!sold() || book()[spot] == 0)
            continue;
        const int board = rules().boardOf(spot);
        // The pay rate loses its fraction before it is multiplied: a stake of 10 at 9.5 with a
        // multiplier of 2 shows 10 * 9 * 2 = 180.
        boardWins_[board] = book()[spot] * std::trunc(double{payOf(board)}) * result.multiplier;
        winners.push_back(spot);
    }
    sweep_.mark(winners);
    emit boardWinsChanged();
    // `showTotalWin` stands first so that it runs in every round; behind `jackpot()` the plain
    // game would skip it.
    if (showTotalWin() > 0 && jackpot())
        engine::Sound::play("fanfare");
    if (!winners.empty())
        engine::Sound::play("win");
    openBeforeTheEnd(true);
    co_await engine::wait(resultSeconds);
}

void TripleMainScript::clearBoard() {
    NumberGame::clearBoard();
    // The list keeps its three entries, since `settle` writes to it by board.
    boardWins_.fill(0);
    emit boardWinsChanged();
}

} // namespace vesk
