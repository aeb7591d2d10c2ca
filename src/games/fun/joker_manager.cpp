/*
 * Plays the Joker card wheel: it places chips on single cards or whole lines, writes the bets by
 * code, and shows the drawn card. A result entry's slno becomes a spot through joker::spotOf(),
 * and that spot gives the card's name, the wheel slot and the winning cell. The blinking result
 * outlives show(), and the countdown or the next show() puts it away.
 */
#include "games/fun/joker_manager.h"

#include "engine/sound.h"
#include "games/fun/joker_rules.h"
#include "state/globals.h"
#include "table/jackpot.h"

namespace vesk {
namespace {

constexpr double WheelRotataSpeed = 7;
// The second ring turns for 6.6 seconds against the first ring's 7.
constexpr double innerRingLead = 0.4;
constexpr double highlightTurn = 0.5;

} // namespace

JokerManager::JokerManager()
    : FunWheel({.spots = joker::cardCount, .TimerGameName = "Joker Timer", .SpinGameName = "Joker Spin"},
               {{.seconds = WheelRotataSpeed, .turns = 10, .sectors = joker::cardCount},
                {.seconds = WheelRotataSpeed - innerRingLead, .turns = -10, .sectors = joker::cardCount}}) {
    connect(&countdown_, &Countdown::changed, this, [this] { TimerExstraFunction(countdown_.counter()); });
    connect(&chips_, &ChipRack::selectedChanged, this, [] { engine::Sound::play("chip"); });
}

QStringList JokerManager::cards() const {
    QStringList names;
    for (int spot = 0; spot < joker::cardCount; ++spot)
        names << QString::fromStdString(joker::cardOf(spot));
    return names;
}

QStringList JokerManager::wheelCards() const {
    QStringList names;
    for (const std::string& card : joker::GetWheelIndexList())
        names << QString::fromStdString(card);
    return names;
}

void JokerManager::CustomCAll(const QString& cardChar, bool add) {
    if (!controls().betting)
        return;
    const int chip = chips_.selected();
    // The line's figure is reckoned from the chips pressed, not read back from the book, and stops
    // at zero: taking 50 off a line at 20 leaves 0.
    lineAmounts_[cardChar] = std::max(0, lineAmounts_[cardChar].toInt() + (add ? chip : -chip));
    emit lineAmountsChanged();
    for (const int spot : joker::SortData(cardChar.front().toLatin1()))
        add ? press(spot) : secondaryPress(spot);
}

void JokerManager::clearBoard() {
    FunWheel::clearBoard();
    // The line figures are kept apart from the book, so they have to be emptied along with it.
    lineAmounts_.clear();
    emit lineAmountsChanged();
}

void JokerManager::writeBets(wire::BetWriter& bets) const {
    for (const auto [spot, amount] : book().placed())
        if (const auto code = joker::betCode(spot, Globals::pays.GetGameSeriesList))
            bets.coded(*code, amount);
}

std::optional<FunWheel::Stop> JokerManager::stopOf(const wire::ser_drresult_dtls& entry) const {
    const auto spot = joker::spotOf(entry.slno);
    if (!spot)
        return std::nullopt;
    // One sector for each of the two rings, both at the same slot. The parentheses matter: braces
    // would make a list of the number 2 and the slot.
    return Stop{.sectors = std::vector(2, joker::slotOf(*spot)), .spot = *spot};
}

ResultEntry JokerManager::readResult(const wire::Draw& draw) const {
    const auto entry = jackpotEntry(draw);
    const auto spot = entry ? joker::spotOf(entry->slno) : std::nullopt;
    if (!spot)
        return {};
    return {.result = joker::cardOf(*spot), .listed = {*entry}};
}

std::string JokerManager::resultCell(const Globals::history_struct& row) const {
    return joker::spotOf(row.result) ? row.result : "-";
}

int JokerManager::timesWon(const SoldBet& bet, const Globals::history_struct& row) const {
    // An empty text is found in any series, so the result must first be readable as a card before
    // the search may count as a win.
    return joker::spotOf(row.result) && bet.series.find(row.result) != std::string::npos ? 1 : 0;
}

engine::Steps JokerManager::show(wire::Draw draw) {
    // A game on demand has no countdown to have put the last result away.
    stopHighlight();
    // The old card goes before the wheel turns, so that it does not stand beside a spin for
    // another draw.
    setCurrentResult("");
    co_await PlayAnimtion(draw);
    // Each half second flips the highlight, so a full blink takes one second. It starts after the
    // spin and keeps running when this coroutine ends.
    blinking_.start(engine::every(highlightTurn, [this] { ReultHighlight(!highlight_); }));
    if (sold() && Globals::money.totalWin > 0) {
        engine::Sound::play("win");
        engine::Sound::play("you-win");
    }
    co_await WinningPopup();
}

void JokerManager::TimerExstraFunction(int seconds) {
    // These are tests for equality, so a countdown that starts at 8 passes over this step and
    // still takes the one at 6.
    if (seconds == 10)
        stopHighlight();
    if (seconds == 6) {
        setCurrentResult("");
        engine::Sound::play("no-more-bets");
    }
}

void JokerManager::ReultHighlight(bool lit) {
    highlight_ = lit;
    emit displayChanged();
}

void JokerManager::stopHighlight() {
    // The timer stops first and the light is then put out, since the blinking may halt in its lit
    // half.
    blinking_.stop();
    ReultHighlight(false);
}

void JokerManager::setCurrentResult(const QString& card) {
    currentResult_ = card;
    emit displayChanged();
}

QVariant JokerManager::stripEntry(const wire::Draw& draw) const {
    const auto spot = joker::spotOf(draw.details.front().slno);
    return spot ? QString::fromStdString(joker::cardOf(*spot)) : QVariant();
}

void JokerManager::refreshResults() {
    FunWheel::refreshResults();
    // An unreadable last draw gives an empty QVariant, whose text is empty, so the shown card is
    // cleared.
    if (const auto& draws = Globals::round.DrawResultList; !draws.empty())
        setCurrentResult(stripEntry(draws.back()).toString());
}

} // namespace vesk
