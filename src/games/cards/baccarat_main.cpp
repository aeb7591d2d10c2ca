/*
 * Runs the baccarat table: it offers 31 spots, deals the draw card by card and shows who won,
 * leaving hands, pairs and pays to the functions in `baccarat`. Play, a clear and a double-up note
 * the time in `tableResetAt_`, and the next `show` counts the first card's flight from it. `show`
 * deals all places before it names the winner and blinks the winning spots. History rows are read
 * back through the same rules, so a ticket and the board go by one list of winning spots.
 */
#include "games/cards/baccarat_main.h"

#include "engine/sound.h"
#include "games/cards/baccarat_rules.h"
#include "state/deployment.h"
#include "state/message_box.h"
#include "state/money.h"
#include "table/odds.h"

namespace vesk {
namespace {

using namespace baccarat;

constexpr double winnerSeconds = 3;

ChipTable::Setup setup() {
    const bool inPoints = Globals::deployment.pointsLayout();
    ChipTable::Setup table{
        .screen = {.levels = {.kinds = {{"Player", Player}}, .notSent = "Error"},
                   // Neither the close nor the draw cuts the ticks short.
                   .countdown = {.ticksRunWhole = true},
                   .history = {.betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                               .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN",
                               .resultsOfSalesOnly = true},
                   .ticketCaption = ""},
        .chips = {.tooDear = "You Don't have enough balance to use this Chip!", .followsGate = true},
        .texts = {.noChip = "Please Select Chip",
                  .lowBalance = "Low balance",
                  .upperLimit = "Your Upper Limit is "},
        .clicksBeforeRemoving = true};
    // Pushed in number order, so that an index here is the spot number of the rules: 0 to 4 the
    // single spots, 5 to 17 the player's pairs by rank, 18 to 30 the banker's.
    for (int spot = 0; spot < spotCount; ++spot)
        table.spots.push_back({nameOf(spot), kindOf(spot), codeOf(spot)});
    return table;
}

} // namespace

BaccaratMainScript::BaccaratMainScript() : CardTable(setup(), {.below = 6, .text = "No More Bets Allowed"}) {}

QStringList BaccaratMainScript::odds() const {
    QStringList texts;
    for (int kind = 0; kind < KindCount; ++kind)
        texts << oddsText(payOf(static_cast<Kind>(kind), Globals::pays.scheme));
    return texts << oddsText(bankerSixPay(Globals::pays.scheme));
}

bool BaccaratMainScript::mainPaysShown() {
    return Globals::deployment.m_gameIndex == 0;
}

// The list may be shorter than a full deal, since places beyond its end count nothing. With three
// cards, hand 0 adds the first and the third, and hand 1 has only the second.
int BaccaratMainScript::handTotal(int hand, const QList<int>& cards) const {
    return totalOf(static_cast<Kind>(hand), {.cards = {cards.begin(), cards.end()}});
}

// Only narrows what the base class allows: once a round has started and betting is closed, exit is
// withheld.
Controls BaccaratMainScript::controls() const {
    Controls now = CardTable::controls();
    now.exit = now.exit && (bettingOpen() || !started());
    return now;
}

// Claims an Undo only while betting is open and nothing is left to undo, which `answer` then meets
// with a message.
bool BaccaratMainScript::answers(Control control) const {
    return control == Control::Undo && bettingOpen() && !book().canUndo();
}

void BaccaratMainScript::answer(Control) {
    setRemoving(false);
    MessageBox::Show("Undo Limit Reached!!");
}

// `added` is a copy, so sorting it leaves the caller's stakes alone. Ordered by spot, the message
// names the lowest-numbered spot over its limit, not the one staked first.
BoardGame::Refusal BaccaratMainScript::limitRefusal(Stakes added) const {
    std::ranges::sort(added, {}, &Stake::spot);
    if (const auto spot = firstOverLimit(added))
        return "You reached Your UpperLimit in  " + tagOf(*spot);
    return std::nullopt;
}

// The first test that fails gives the message: no last bet, then the balance, then the limits.
// `doubleUpRefusal` asks about the limits before the balance, so a double-up that breaks both
// names the limit.
BoardGame::Refusal BaccaratMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No Last Bet Available!!";
    if (!Globals::affords(static_cast<double>(sumOf(book().lastBet()))))
        return "Low Balance!!";
    return limitRefusal(book().lastBet());
}

BoardGame::Refusal BaccaratMainScript::doubleUpRefusal() const {
    if (Refusal refusal = limitRefusal(doubling()))
        return refusal;
    if (!Globals::affords(static_cast<double>(sumOf(doubling()))))
        return "Low Balance!";
    return std::nullopt;
}

void BaccaratMainScript::DoubleBet() {
    resetTable();
    setRemoving(false);
    CardTable::DoubleBet();
}

void BaccaratMainScript::sell() {
    // Play, which the countdown's close runs only for a stake.
    if (Globals::money.totalBet > 0)
        resetTable();
    CardTable::sell();
}

void BaccaratMainScript::clearBoard() {
    CardTable::clearBoard();
    // A refusal during the deal leaves the cards on their way.
    if (!showing())
        resetTable();
}

void BaccaratMainScript::resetTable() {
    tableResetAt_ = engine::now();
}

engine::Steps BaccaratMainScript::show(wire::Draw draw) {
    select(-1);
    cards::Result result = cards::resultOf(draw);
    // Even places are the player's and odd ones the banker's, so a missing third card must keep
    // its place. It is `none`, which the loop skips but still counts as landed.
    result.cards.resize(cardPlaces, cards::none);
    deal_.load(result.cards);
    for (const int card : result.cards) {
        const bool first = deal_.landed() == 0;
        // If the table was reset 0.4 seconds ago, the first card has 0.6 seconds of flight left.
        // After a second or more only its turn is played.
        const CardDeal::Pace pace{.flight = first ? 1 : 0.7, .turn = 0.27, .soundsOnArrival = true};
        if (card == cards::none)
            deal_.skip();
        else
            co_await deal_.next(pace, first ? engine::now() - tableResetAt_ : 0);
    }

    const std::vector<int> winning = winningSpots(result);
    ShowWinner(result.winner, winning);
    // A draw without a card text leaves the winner blank, and then no sound plays.
    if (result.winner == 'P' || result.winner == 'B' || result.winner == 'T')
        engine::Sound::play(result.winner == 'P'   ? "player-wins"
                            : result.winner == 'B' ? "banker-wins"
                                                   : "tie");
    co_await sweep_.blink(winnerSeconds);
    co_await sweepInTurn(winning);
    chips_.selectMinimumCoin(Globals::limitOf(Player).min);
    co_await engine::wait(0.2);
}

void BaccaratMainScript::refreshResults() {
    // On demand the strip appears with the first winner.
    if (timed() || showing())
        CardTable::refreshResults();
}

ResultEntry BaccaratMainScript::readResult(const wire::Draw& draw) const {
    // One character, the winner's letter, is enough for the row, because its cards are kept
    // separately. The win passes through unrounded.
    return cards::entryOf(draw, 1, [](double win) { return win; });
}

QVariant BaccaratMainScript::stripEntry(const wire::Draw& draw) const {
    const cards::Result result = cards::resultOf(draw);
    return QVariantMap{{"winner", QString(QChar::fromLatin1(result.winner))}, {"natural", isNatural(result)}};
}

std::vector<HistorySource::Line> BaccaratMainScript::ticketDetail(const Globals::history_struct& row) const {
    return cards::detailOf(row, judge);
}

bool BaccaratMainScript::standsOut(const Globals::history_struct& row) const {
    // Only a stake on the banker itself begins with B. The banker's pair bets begin with E and G,
    // so they don't make the row stand out.
    return bankerWonOnSix(cards::resultOf(row)) &&
           std::ranges::any_of(row.bets, [](const SoldBet& bet) { return bet.series.starts_with('B'); });
}

} // namespace vesk
