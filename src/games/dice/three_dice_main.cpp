#include "games/dice/three_dice_main.h"

#include "engine/sound.h"
#include "state/deployment.h"
#include "state/money.h"
#include "table/odds.h"
#include "table/three_digits.h"

namespace vesk {
namespace {

constexpr double blinkSeconds = 3;
constexpr double closingSeconds = 1;

ChipTable::Setup setup() {
    // A level's card shows the limits of its first column, which also bound the chips.
    const bool inPoints = Globals::deployment.pointsLayout();
    ChipTable::Setup table{.screen = {.levels = {.kinds = {{"Stake", 0}}, .tellsClosedWhenTimed = true},
                                      .history = {.betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                                                  .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN",
                                                  .resultsOfSalesOnly = true},
                                      .ticketCaption = "Tran Id: "},
                           .texts = {.noChip = "Please select a Chip",
                                     .lowBalance = "Low Points",
                                     .upperLimit = " Your upper Limit is "},
                           .secondaryEmptiesWhileRemoving = true,
                           .doubleUpStaysThroughTheSale = true,
                           .clearsBeforeLastBet = true,
                           .warnsBelowMinimum = true};
    for (const dice::Spot& spot : dice::spots())
        table.spots.push_back({spot.name, dice::limitColumn(spot.kind), dice::codeOf(spot)});
    return table;
}

dice::Throw throwOf(const wire::Draw& draw) {
    return dice::SeparateNumbers(threeDigitsOf(draw));
}

} // namespace

ThreeDiceMainScript::ThreeDiceMainScript() : ChipTable(setup()) {}

void ThreeDiceMainScript::begin() {
    ChipTable::begin();
    if (const auto& draws = Globals::round.DrawResultList; !draws.empty())
        dice_.place(throwOf(draws.back()));
}

QString ThreeDiceMainScript::odds(const QString& name, int matches) const {
    const dice::Spot& spot = dice::spots().at(spotNames().indexOf(name));
    return oddsText(dice::payOf(spot, Globals::pays.scheme, matches));
}

bool ThreeDiceMainScript::stakesAreValid() {
    if (ChipTable::stakesAreValid())
        return true;
    // A stake under its minimum takes the whole bet off the board, not only itself.
    clearBoard();
    return false;
}

BoardGame::Refusal ThreeDiceMainScript::lastBetRefusal() const {
    // The last bet goes on the board whatever the balance; the sale is the server's to refuse.
    return std::nullopt;
}

BoardGame::Refusal ThreeDiceMainScript::doubleUpRefusal() const {
    if (const auto spot = firstOverLimit(doubling()))
        return upperLimitText(*spot) + " in " + dice::kindName(dice::spots()[*spot].kind);
    if (!Globals::affords(static_cast<double>(sumOf(doubling()))))
        return "Low Point ";
    return std::nullopt;
}

engine::Steps ThreeDiceMainScript::show(wire::Draw draw) {
    select(-1);
    // The throw offers the last bet again, though its stakes still lie on the board.
    LastBetNotSet();
    const dice::Throw winners = throwOf(draw);
    co_await dice_.roll(winners);

    const std::vector<int> winning = dice::CheckWin(winners);
    chips_.withdrawAbove(Globals::limitOf(0).max);
    refreshResults();
    // The stakes are judged once the dice stand; they are no longer the player's to change or count.
    Globals::setTotalBet(0);
    showTotalWin();
    if (markStakes(winning))
        engine::Sound::play("win");
    if (sold()) {
        co_await sweep_.blink(blinkSeconds);
        co_await sweepInTurn(winning);
    }
    co_await engine::wait(closingSeconds);
}

ResultEntry ThreeDiceMainScript::readResult(const wire::Draw& draw) const {
    return threeDigitEntry(draw);
}

QVariant ThreeDiceMainScript::stripEntry(const wire::Draw& draw) const {
    const std::string digits = threeDigitsOf(draw);
    return digits.empty() ? QVariant() : QString::fromStdString(digits);
}

std::vector<HistorySource::Line> ThreeDiceMainScript::ticketDetail(const Globals::history_struct& row) const {
    const dice::Throw thrown = dice::SeparateNumbers(row.result);
    std::vector<Line> lines;
    for (const SoldBet& bet : row.bets) {
        const dice::Spot* spot = dice::spotOfSeries(bet.series);
        const float pay = spot ? dice::returnOf(*spot, thrown, Globals::pays.scheme) : 0;
        lines.push_back({spot ? spot->title : bet.series,
                         amountText(bet.nbet, pay * static_cast<float>(bet.nbet)),
                         spot && dice::wins(*spot, thrown)});
    }
    return lines;
}

} // namespace vesk
