/*
 * Runs the scratch card screen from choosing a card to looking up old tickets. Choosing a card
 * fetches its prizes and results and then sets its price. A sale brings the ticket's number, which
 * stays hidden until rubbing or auto play uncovers it; the closing sequence wipes the cover, marks
 * the winning numbers and shows the total. That number is the main shared state: while it is empty
 * there is nothing to scratch. History look-ups keep their own prizes, apart from the board's.
 */
#include "games/scratch/scratch_main.h"

#include "engine/sound.h"
#include "games/scratch/scratch_rules.h"
#include "links/trdb.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::catalogue;
using Globals::history_struct;
using Globals::pays;

constexpr const char* ticketCaption = "Tran Id: ";

GameScreen::Settings scratchSettings() {
    GameScreen::Settings settings;
    settings.levels.choice = LevelSelector::Settings::Choice::NoLevels;
    settings.history.balancesOnEveryRow = true;
    settings.history.resultsOfSalesOnly = true;
    settings.ticketCaption = ticketCaption;
    settings.keepsTicketText = true;
    settings.instant = true;
    return settings;
}

// Lists each prize level with its amount and its numbers, each marked by whether the ticket's
// number wins on it. The board and the history look-up share it.
QVariantList shownPrizes(const wire::PayoutScheme& scheme, std::span<const wire::Draw> draws,
                         const std::string& scratchNumber) {
    QVariantList levels;
    for (const scratch::PrizeLevel& level : scratch::prizeLevels(scheme, draws)) {
        QVariantList numbers;
        for (const std::string& number : level.numbers)
            numbers << QVariantMap{{"text", QString::fromStdString(number)},
                                   {"won", scratch::wins(scratchNumber, number)}};
        levels << QVariantMap{{"amount", QString::fromStdString(Globals::numberText(level.win_amt))},
                              {"numbers", numbers}};
    }
    return levels;
}

// Stays running a little after the sound has started, so that the many strokes of one rub do not
// each start it again.
engine::Steps rubbingSound() {
    engine::Sound::play("scratch");
    co_await engine::wait(0.18);
}

} // namespace

ScratchMainScript::ScratchMainScript()
    : GameScreen(scratchSettings()), cards_(scratch::cardsByPrice(catalogue.GameList)) {}

QVariantList ScratchMainScript::cards() const {
    QVariantList list;
    // These are positions in the catalogue, so a card's index on this screen is not its index in
    // GameList.
    for (const int position : cards_) {
        const wire::lottery& game = catalogue.GameList.at(position);
        list << QVariantMap{
            {"name", QString::fromStdString(scratch::cardName(game))},
            {"price", QString::fromStdString(Globals::numberText(game.max_rate / scratch::mrpDivisor))}};
    }
    return list;
}

Controls ScratchMainScript::controls() const {
    Controls now = GameScreen::controls();
    // Either one is enough to hold back play, history and info; leaving the screen is barred only
    // while auto play is running.
    const bool autoPlayHolds = autoPlay_.flag() || autoPlay_.running();
    // A ticket is settled whether or not it is scratched, so only its sale has to be waited for.
    const bool settled = bettingOpen() || !scratchNumber_.isEmpty();
    now.playShown = true;
    // Its draws are timed, but each card is bought on the spot, as on demand, at the price of its prizes
    // once they are in.
    now.play = now.play && !autoPlayHolds && !pricing_.running();
    now.autoPlay = now.autoPlay && !pricing_.running();
    now.history = now.history && !autoPlayHolds;
    now.info = settled && !autoPlayHolds;
    now.exit = settled && !autoPlay_.running();
    return now;
}

void ScratchMainScript::chooseCard(int card) {
    if (card == chosen_ || !controls().betting)
        return;
    chosen_ = card;
    emit cardChanged();
    pricing_.start([this, card] { return priceCard(card); });
}

// Makes the card the current game and loads what its price depends on. The board is cleared last,
// because clearing it also works out the price of one ticket.
engine::Steps ScratchMainScript::priceCard(int card) {
    catalogue.CurrentGameNumber = cards_.at(card);
    Globals::clock.DrawTimeArray = Globals::currentGame().drawTimes;
    Globals::GetLastDraw();
    // Should the query fail, the card must not go on sale at the last one's price.
    pays.scheme = {};
    co_await TRDB::objTrdb->fetch(TRDB::payoutScheme);
    co_await TRDB::objTrdb->fetch(TRDB::results);
    // Another card may have been chosen during the queries; its own run then sets up the board,
    // and this one must not touch it.
    if (pricing_.superseded())
        co_return;
    clearBoard();
    emit cardChanged();
}

void ScratchMainScript::ResultBar() {
    // The number is passed on only once the cover is gone, so the prizes cannot give away a win
    // beforehand.
    const std::string shownNumber = surface_.bare() ? scratchNumber_.toStdString() : "";
    prizes_ = shownPrizes(pays.scheme, Globals::round.DrawResultList, shownNumber);
    emit prizesChanged();
}

void ScratchMainScript::clearBoard() {
    scratchNumber_.clear();
    emit ticketChanged();
    // The cover has to be whole and the number cleared before the prizes are listed again, since
    // ResultBar reads both.
    surface_.ResetTexture();
    ResultBar();
    Globals::setTotalBet(Globals::priceOf(1));
}

std::optional<SoldBet> ScratchMainScript::readLine(const wire::sale_result_detail& line) const {
    return SoldBet{.nbet = line.qty, .series = wire::trimmed(line.fno)};
}

void ScratchMainScript::saleAccepted(const wire::SaleReply& reply) {
    if (!sold())
        return;
    // The card has room for one number, so with several lines the last one stays.
    for (const wire::SaleGroup& group : reply.groups)
        for (const wire::sale_result_detail& line : group.lines)
            scratchNumber_ = QString::fromStdString(wire::trimmed(line.fno));
    emit ticketChanged();
    setTicketText(ticketCaption + std::to_string(Globals::round.trans_id));
    // A ticket without a number cannot be rubbed, and its round has to end all the same.
    if (autoPlay_.running() || scratchNumber_.isEmpty())
        uncover();
}

void ScratchMainScript::DoScratch(QPointF from, QPointF to) {
    if (autoPlay_.running() || showing())
        return;
    if (scratchNumber_.isEmpty())
        return MessageBox::Show("Please click on buy button to perform scratch");
    // Past half of the cover, 44,200 of its 88,400 pixels, the next stroke uncovers the rest
    // instead of rubbing.
    if (surface_.halfRubbed())
        return uncover();
    if (!rubbingSound_.running())
        rubbingSound_.start(rubbingSound());
    surface_.PainTexture(from, to);
}

engine::Steps ScratchMainScript::show(wire::Draw) {
    // Read once, so that the pause, the sound and the speed agree even if auto play ends during a
    // wait.
    const bool isAuto = autoPlay_.running();
    if (isAuto) {
        co_await engine::wait(3);
        engine::Sound::loop("auto-scratch");
    }
    // Auto play wipes 10 of the 520 columns a frame, so 52 frames in all; after rubbing by hand it
    // takes about five.
    co_await surface_.SetScratchedTexture(isAuto);
    engine::Sound::stop("auto-scratch");
    // Has to follow the wipe, as the cover counts as bare only when its last column is gone.
    ResultBar();
    // The total comes first in the condition so that it is shown for cards scratched by hand too;
    // only the sound is kept for auto play.
    if (showTotalWin() > 0 && isAuto)
        engine::Sound::play("win");
    Globals::setTotalBet(0);
    co_await engine::wait(5);
}

ResultEntry ScratchMainScript::readResult(const wire::Draw& draw) const {
    return {.result = "-",
            .listed = draw.details,
            .listing = ResultEntry::Listing::InPlaceOfAll,
            .winnings = Globals::get2Decimal};
}

void ScratchMainScript::ShowResults(int row) {
    const history_struct& ticket = Globals::round.listHistory.at(row);
    // Numbers each request, so that a late answer can be told from the one now wanted.
    const int asked = ++lookUps_;
    lookedUp_.clear();
    prizesComing_ = true;
    emit lookedUpChanged();
    // Code and number are copied, since the history may change while the queries run.
    lookingUp_.start([this, code = ticket.lt_code, number = resultCell(ticket), asked] {
        return lookUp(code, number, asked);
    });
}

engine::Steps ScratchMainScript::lookUp(std::string lt_code, std::string scratchNumber, int asked) {
    // The answers go into local variables, so looking up an old ticket leaves the prizes of the
    // card on sale alone.
    std::vector<wire::Draw> draws;
    co_await TRDB::objTrdb->Get_Results(lt_code, draws);
    wire::PayoutScheme scheme;
    co_await TRDB::objTrdb->Get_Payout_Scheme(lt_code, scheme);
    // If row A is request 1 and the list is closed, the counter stands at 2 and A's answer is
    // dropped.
    if (asked != lookUps_)
        co_return;
    lookedUp_ = shownPrizes(scheme, draws, scratchNumber);
    prizesComing_ = false;
    emit lookedUpChanged();
}

void ScratchMainScript::closeResults() {
    // Makes any answer still on its way out of date, so it cannot fill the closed list.
    ++lookUps_;
    lookedUp_.clear();
    prizesComing_ = false;
    emit lookedUpChanged();
}

QString ScratchMainScript::cardName(int row) const {
    const std::string& code = Globals::round.listHistory.at(row).lt_code;
    for (const wire::lottery& game : Globals::catalogue.GameList)
        if (game.code() == code.substr(0, 5))
            return QString::fromStdString(scratch::cardName(game));
    return {};
}

// The number on the ticket's first bet, or nothing for a ticket without bets. ShowResults also
// checks this number against the prizes.
std::string ScratchMainScript::resultCell(const history_struct& row) const {
    return row.bets.empty() ? "" : row.bets.front().series;
}

std::vector<HistorySource::Line> ScratchMainScript::ticketDetail(const history_struct& row) const {
    // One line with the number, the stake and the winnings, as in "10 : 50", marked as won when
    // the winnings are above zero.
    return {{resultCell(row), Globals::numberText(row.total_bet) + " : " + Globals::numberText(row.total_win),
             row.total_win > 0}};
}

} // namespace vesk
