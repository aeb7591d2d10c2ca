/*
 * Turns presses on the spots into stake changes on a board where each spot's limits come from its
 * column. A press has to pass admitsPress(), and a stake also the balance and limit checks, before
 * it reaches commit(), which is given differences and not new totals: 40 on a spot are taken off
 * as -40. At the end of a round, markStakes() and sweepInTurn() compare the winning spots with the
 * sold stakes in the book and drive the sweep.
 */
#include "table/chip_table.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {
namespace {

constexpr double sweepSeconds = 0.8;

void tell(const std::string& text) {
    if (!text.empty())
        MessageBox::Show(text);
}

GameScreen::Settings screenOf(GameScreen::Settings screen) {
    screen.countdown.calm = Qt::white;
    // The strip scrolls through the whole day.
    screen.stripLength = std::numeric_limits<int>::max();
    return screen;
}

ChipRack::Settings chipsOf(ChipRack::Settings chips, const ChipTable::Texts& texts) {
    chips.noChip = texts.noChip;
    return chips;
}

} // namespace

// The base is built first, so the count of spots and the texts are read from `setup` before the
// members below move them out.
ChipTable::ChipTable(Setup setup)
    : BoardGame(screenOf(std::move(setup.screen)), static_cast<int>(setup.spots.size()),
                chipsOf(setup.chips, setup.texts)),
      spots_(std::move(setup.spots)), texts_(std::move(setup.texts)),
      onlyPlayersStake_(setup.onlyPlayersStake),
      secondaryEmptiesWhileRemoving_(setup.secondaryEmptiesWhileRemoving),
      secondaryEmptying_(setup.secondaryEmptyingKeepsDoubleUp ? Emptying::KeepsDoubleUp
                                                              : Emptying::OffersLastBet),
      doubleUpStaysThroughTheSale_(setup.doubleUpStaysThroughTheSale),
      clearsBeforeLastBet_(setup.clearsBeforeLastBet), warnsBelowMinimum_(setup.warnsBelowMinimum),
      clicksBeforeRemoving_(setup.clicksBeforeRemoving), pressSound_(std::move(setup.pressSound)) {}

void ChipTable::begin() {
    chips_.selectMinimumCoin(Globals::limitOf(0).min);
    chips_.withdrawAbove(Globals::limitOf(0).max);

    // Needs at least one spot, since the maximum of an empty range is undefined. Every column up
    // to the highest gets an entry, used or not, so that the entries stand in column order without
    // gaps.
    const int lastColumn = std::ranges::max(spots_, {}, &Spot::column).column;
    for (int column = 0; column <= lastColumn; ++column) {
        const Globals::Limit limit = Globals::limitOf(column);
        limits_ << QVariantMap{{"min", limit.min}, {"max", limit.max}};
    }
    emit limitsChanged();
}

QStringList ChipTable::spotNames() const {
    QStringList names;
    for (int spot = 0; spot < book().size(); ++spot)
        names << QString::fromStdString(spotAt(spot).name);
    return names;
}

void ChipTable::Undone() {
    setRemoving(false);
    BoardGame::Undone();
}

void ChipTable::repeatBet() {
    if (clearsBeforeLastBet_ && bettingOpen() && !book().lastBet().empty())
        clearBoard();
    BoardGame::repeatBet();
}

bool ChipTable::offered(int spot) const {
    // Spots count from 0: with NumberOfButtons at 10, spots 0 to 9 take stakes and spot 10 does
    // not.
    return spot < Globals::catalogue.NumberOfButtons;
}

bool ChipTable::admitsPress() const {
    if (!controls().betting)
        tell(texts_.closed);
    return controls().betting;
}

int ChipTable::CheckBetLimit(int spot) const {
    return chipOrMinimum(book()[spot], limitAt(spot).min);
}

std::string ChipTable::upperLimitText(int spot) const {
    // The number is appended even to an empty prefix, so leaving this text empty does not silence
    // the message as it does for the others.
    return texts_.upperLimit + std::to_string(limitAt(spot).max);
}

void ChipTable::press(int spot) {
    if (!admitsPress() || !offered(spot))
        return;
    const int stake = book()[spot];
    if (removing() && clicksBeforeRemoving_) {
        if (!chips_.held())
            return;
        engine::Sound::play(pressSound_);
    }
    if (removing())
        return stake > 0 ? commit({{spot, -stake}}) : tell(texts_.nothingToDelete);

    engine::Sound::play(pressSound_);
    if (!chips_.held())
        return;
    const int amount = CheckBetLimit(spot);
    // Tested on the amount after lifting to the minimum: a chip of 5 on an empty spot with a
    // minimum of 10 needs a balance for 10.
    if (!Globals::affords(amount))
        return tell(texts_.lowBalance);
    if (onlyPlayersStake_ && Globals::login.UserType != 0)
        return;
    if (stake + chips_.selected() > limitAt(spot).max)
        return tell(upperLimitText(spot));
    commit({{spot, amount}});
}

void ChipTable::secondaryPress(int spot) {
    const int stake = book()[spot];
    if (!admitsPress() || stake == 0)
        return;
    // With a minimum of 60 and a chip of 50, a stake of 100 would drop to 50, so all 100 go; a
    // chip of 20 would leave 80, so just 20 come off.
    if (stake - chips_.selected() < limitAt(spot).min) {
        if (!removing() || secondaryEmptiesWhileRemoving_)
            commit({{spot, -stake}}, secondaryEmptying_);
    } else if (!removing()) {
        engine::Sound::play(pressSound_);
        commit({{spot, -chips_.selected()}}, secondaryEmptying_);
    }
}

bool ChipTable::stakesAreValid() {
    for (const auto [spot, amount] : book().placed()) {
        // A stake equal to the minimum passes. The first one below it ends the check, so the
        // player reads one message at a time.
        if (const int minimum = limitAt(spot).min; amount < minimum) {
            tell("Lower Limit for " + spotAt(spot).name + " is " + std::to_string(minimum));
            return false;
        }
    }
    return true;
}

std::optional<int> ChipTable::warnedMinimum(int spot) const {
    return warnsBelowMinimum_ ? std::optional(limitAt(spot).min) : std::nullopt;
}

void ChipTable::writeBets(wire::BetWriter& bets) const {
    for (const auto [spot, amount] : book().placed())
        bets.coded(spotAt(spot).code, amount);
}

std::optional<int> ChipTable::firstOverLimit(const Stakes& added) const {
    for (const auto [spot, amount] : added)
        if (book()[spot] + amount > limitAt(spot).max)
            return spot;
    return std::nullopt;
}

bool ChipTable::markStakes(std::vector<int> winning) {
    std::erase_if(winning, [this](int spot) { return !sold() || book()[spot] == 0; });
    sweep_.mark(winning);
    return !winning.empty();
}

engine::Steps ChipTable::sweepInTurn(std::vector<int> winning) {
    if (!sold())
        co_return;
    // With 5 spots occupied and 2 of them won, the lost chips fly first and then the won ones;
    // with all 5 won the first flight is skipped, with none won the second. `winning` must name a
    // spot only once, or the count comes out too high.
    const auto won = std::ranges::count_if(winning, [this](int spot) { return book()[spot] > 0; });
    if (won < book().occupied())
        co_await sweep_.flyLost(sweepSeconds);
    if (won > 0)
        co_await sweep_.flyWon(sweepSeconds);
}

} // namespace vesk
