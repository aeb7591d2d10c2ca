/*
 * Runs the Andar Bahar table on top of CardTable, in a plain or a voiced form chosen by the
 * deployment. The overrides adjust when buttons work and why a bet is refused. show() plays a
 * round: deal the house card, mark the side bets, deal the rest, show the winner, sweep, then emit
 * swept(). lastBetHeld_ links the betting overrides: press() sets it, controls() reads it, and
 * undoing, clearing or toggling remove can release it.
 */
#include "games/cards/ab_main.h"

#include "engine/frame_loop.h"
#include "engine/sound.h"
#include "games/cards/andar_bahar_rounds.h"
#include "games/cards/andar_bahar_rules.h"
#include "state/deployment.h"
#include "state/message_box.h"
#include "state/money.h"

namespace vesk {
namespace {

using namespace andar_bahar;

constexpr CardDeal::Pace plainPace{.flight = 0.3, .turn = 0.5};
constexpr CardDeal::Pace voicedPace{.flight = 0.8, .turn = 0, .swings = true};
/// The longest that a win is counted out.
constexpr int winCountSeconds = 5;

/// By kind.
constexpr const char* limitNames[] = {"Andar / Bahar", "Ato6/8toK", "Heart/Spade/Club/Diamond ", "BLACK/RED",
                                      "Single Card"};

bool isVoicedLayout() {
    return Globals::deployment.m_gameIndex == 2;
}

ChipTable::Setup setup() {
    const bool inPoints = Globals::deployment.pointsLayout();
    ChipTable::Setup table{.screen = {.levels = {.kinds = {{"Andar / Bahar", Side}}},
                                      // The close calls "no more bets" itself, and so does the first of
                                      // the last-seconds ticks, in the same moment.
                                      .countdown = {.closingCalls = 2},
                                      .history = {.betTitle = inPoints ? "BET  POINTS" : "TOTAL BET",
                                                  .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN",
                                                  .shortForm = isVoicedLayout(),
                                                  .resultsOfSalesOnly = true,
                                                  .oldestFirst = isVoicedLayout()},
                                      .ticketCaption = "Tran Id: "},
                           .texts = {.noChip = "Please select Chip",
                                     .lowBalance = "Low Points",
                                     .upperLimit = " Your Upper Limit is  "},
                           .secondaryEmptiesWhileRemoving = true,
                           .secondaryEmptyingKeepsDoubleUp = true};
    if (isVoicedLayout()) {
        Countdown::Settings& countdown = table.screen.countdown;
        countdown.warnAt = 10;
        countdown.warningTicks = 1;
        countdown.warningSound = "last-chance";
        countdown.yellowAt = 15;
    }
    // Added by number, so that a spot's index is the number the rules know it by.
    for (int spot = 0; spot < SpotCount; ++spot)
        table.spots.push_back({nameOf(spot), kindOf(spot), codeOf(spot)});
    return table;
}

} // namespace

ABMainScript::ABMainScript()
    : CardTable(setup(), {.below = 5, .text = "No more Btes are Allowed"}), voiced_(isVoicedLayout()) {}

QStringList ABMainScript::odds() const {
    return oddsTexts();
}

void ABMainScript::press(int spot) {
    // Read before the base class handles the press, which changes the book: removing a lone stake
    // of 10 takes the total from 10 to 0, and only such a change sets the hold.
    const bool emptying = removing() && book().total() > 0;
    CardTable::press(spot);
    lastBetHeld_ = lastBetHeld_ || (emptying && book().total() == 0);
}

void ABMainScript::RemoveBet() {
    lastBetHeld_ = false;
    CardTable::RemoveBet();
}

void ABMainScript::Undone() {
    CardTable::Undone();
    // Asked after the base class has undone its step, so that undoing the last one releases the
    // hold.
    lastBetHeld_ = lastBetHeld_ && book().canUndo();
}

void ABMainScript::clearBoard() {
    lastBetHeld_ = false;
    CardTable::clearBoard();
}

Controls ABMainScript::controls() const {
    Controls now = CardTable::controls();
    // Reads lastBetShown as the base class set it, so this must come before the voiced layout
    // forces both buttons visible; there a shown button may still be disabled.
    now.lastBet = now.lastBet && now.lastBetShown && !removing() && !lastBetHeld_;
    now.doubleUp = now.doubleUp && !removing();
    if (voiced_)
        now.lastBetShown = now.doubleUpShown = true;
    now.history = now.history || (timed() && sold());
    now.exit = now.exit && !sold();
    return now;
}

bool ABMainScript::answers(Control control) const {
    // A press of Remove while removing is not claimed here, so the message does not bar the way
    // out of that mode.
    const bool emptyBoard = bettingOpen() && !autoPlay_.running() && book().total() == 0;
    return emptyBoard && (control == Control::Play || (control == Control::Remove && !removing()));
}

void ABMainScript::answer(Control control) {
    if (control == Control::Remove)
        return MessageBox::Show("No Bet Placed");
    MessageBox::Show("Please Place a Bet");
    clearBoard();
}

BoardGame::Refusal ABMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No Last Bet Available";
    if (!Globals::affords(static_cast<double>(sumOf(book().lastBet()))))
        return "Low Balance";
    return std::nullopt;
}

BoardGame::Refusal ABMainScript::doubleUpRefusal() const {
    // The limit is tested before the balance, so a doubling that fails both is refused for the
    // limit.
    if (const auto spot = firstOverLimit(book().placedInOrder()))
        return std::string("Your upper Limit reached in ") + limitNames[kindOf(*spot)];
    if (!Globals::affords(static_cast<double>(sumOf(doubling()))))
        return "Low Point ";
    return std::nullopt;
}

engine::Steps ABMainScript::show(wire::Draw draw) {
    select(-1);
    const cards::Result result = cards::resultOf(draw);
    deal_.load(result.cards);
    // The house card alone decides the side bets, so it is dealt apart and their stakes are marked
    // before the other cards fly.
    if (!deal_.done())
        co_await dealCard();
    co_await engine::wait(voiced_ ? 1 : 0.01);
    markStakes(sideBetsWon(result.at(0)));
    while (!deal_.done())
        co_await dealCard();
    co_await engine::wait(1);

    const std::vector<int> winning = winningSpots(result);
    const double win = ShowWinner(result.winner, winning);
    Globals::setTotalBet(0);
    // The voiced layout counts out a win and adds nothing on a loss; the plain one names the
    // winning side whether or not the player won.
    if (voiced_ && win > 0)
        co_await WinCount(win);
    else if (!voiced_ && (result.winner == 'A' || result.winner == 'B'))
        engine::Sound::play(result.winner == 'A' ? "andar-wins" : "bahar-wins");
    co_await sweepInTurn(winning);
    co_await engine::wait(1);
    emit swept();
}

engine::Steps ABMainScript::dealCard() {
    // landed() counts the cards before this one: 0 calls the house card, 1 Bahar, 2 Andar, and so
    // on by turns. The call plays at once, while the returned steps begin when awaited.
    if (voiced_)
        engine::Sound::play(deal_.landed() == 0 ? "house-card" : deal_.landed() % 2 ? "bahar" : "andar");
    return deal_.next(voiced_ ? voicedPace : plainPace);
}

engine::Steps ABMainScript::WinCount(double win) {
    engine::Sound::play("fanfare");
    // Betting stays closed while the win is counted, so a large win is counted faster.
    for (const double count : winCountOf(win, winCountSeconds * engine::FrameLoop::framesPerSecond)) {
        // One figure a frame; the last is the win itself, which stays up for the wait below before
        // the text is emptied.
        setWinCount(Globals::numberText(count));
        co_await engine::nextFrame();
    }
    co_await engine::wait(2);
    setWinCount("");
}

void ABMainScript::setWinCount(const std::string& text) {
    winCount_ = QString::fromStdString(text);
    emit winCountChanged();
}

ResultEntry ABMainScript::readResult(const wire::Draw& draw) const {
    return cards::entryOf(draw, 3, Globals::get2Decimal);
}

QVariant ABMainScript::stripEntry(const wire::Draw& draw) const {
    return stripEntryOf(draw);
}

std::vector<HistorySource::Line> ABMainScript::ticketDetail(const Globals::history_struct& row) const {
    return cards::detailOf(row, judge);
}

// The ticket must also hold a bet on the winning side; the voiced layout marks none.
bool ABMainScript::standsOut(const Globals::history_struct& row) const {
    return !voiced_ && wonOnFirstCard(row);
}

} // namespace vesk
