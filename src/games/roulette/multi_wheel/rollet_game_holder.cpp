/*
 * Runs a betting board on one single-zero felt whose stakes are sold to each wheel that is
 * switched on. Presses on racetrack groups are broken down into felt spots before they reach the
 * base class. The list of toggles sets what a stake costs, which wheels are written into the sale
 * and which can win. A draw plays the subclass's animation, marks the winners, and then arms a
 * flag that makes the next clear switch all wheels on again.
 */
#include "games/roulette/multi_wheel/rollet_game_holder.h"

#include "games/roulette/felt.h"
#include "games/roulette/felt_layout.h"
#include "games/roulette/multi_wheel/wheel_codes.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk::roulette {
namespace {

constexpr double trophySeconds = 5;

const std::vector<FeltSpot>& felt() {
    return feltOf(37);
}

QVariantMap entryOrBlank(int number) {
    return number < 0 ? QVariantMap{{"number", ""}, {"color", "#444444"}} : entryOf(number);
}

} // namespace

RolletGameHolder::RolletGameHolder(int wheels, int stripLength)
    : JACKPOT_GAMECONTROLLER(
          {.spots = static_cast<int>(felt().size()),
           .chips = {.values = {1, 10, 25, 50, 100, 500, 1000, 5000, 25'000, 100'000}, .selected = 1},
           .TimerGameName = QString("%1 Wheel Roulette Timer").arg(wheels),
           .SpinGameName = QString("%1 Wheel Roulette Spin").arg(wheels),
           .stripLength = stripLength,
           .doublesWholeBetOnly = true,
           .pagesStayThroughTheClose = true}),
      ERToggle(wheels, true) {
    connect(this, &GameScreen::cleared, this, [this] {
        // Taking the flag with exchange makes it good for one clear, so a clear without a draw
        // before it keeps the chosen wheels. During auto play the flag is used up without effect,
        // which is why the end of auto play sets it again.
        if (std::exchange(allWheelsNext_, false))
            RolletTableToggleOFf();
    });
    // The last round's stakes are still on the felt, and go with the clear that follows.
    connect(&autoPlay_, &AutoSpinControler::finished, this, [this] {
        allWheelsNext_ = book().total() > 0;
        if (!allWheelsNext_)
            RolletTableToggleOFf();
    });
}

void RolletGameHolder::press(int spot) {
    for (const int cell : cellsOf(spot))
        JACKPOT_GAMECONTROLLER::press(cell);
}

void RolletGameHolder::secondaryPress(int spot) {
    for (const int cell : cellsOf(spot))
        JACKPOT_GAMECONTROLLER::secondaryPress(cell);
}

Controls RolletGameHolder::controls() const {
    Controls now = JACKPOT_GAMECONTROLLER::controls();
    // Must come before lastBetShown is forced to true: a last bet that the base class does not
    // show has to stay dead to a press.
    now.lastBet = now.lastBet && now.lastBetShown;
    now.lastBetShown = now.doubleUpShown = true;
    now.info = true;
    return now;
}

int RolletGameHolder::limitColumn(int spot) const {
    return limitColumnOf(felt().at(spot).tupple());
}

std::optional<int> RolletGameHolder::SelfIndex(int spot) const {
    return spot >= 1 && spot <= 36 ? std::optional(spot) : std::nullopt;
}

int RolletGameHolder::amountOfPress(int spot) const {
    return chipOrMinimum(book()[spot], cell(spot).LowerLimit, "LOWER LIMIT IS-");
}

BoardGame::Refusal RolletGameHolder::insertBet(Stake change, double spent) const {
    // A stake is charged once for each wheel that is on: 50 on three wheels needs 150 on top of
    // what is already spent.
    if (!Globals::affords(spent + static_cast<double>(change.amount) * Rcount()))
        return "LOW BALANCE-";
    return JACKPOT_GAMECONTROLLER::insertBet(change, spent);
}

void RolletGameHolder::RolletTolgleSelection(int wheel) {
    // The last wheel that is on is not switched off, since with a count of 0 a stake would cost
    // nothing in the balance check.
    if (!controls().betting || (ERToggle[wheel] && Rcount() == 1))
        return;
    // One more wheel sells the felt once more.
    if (!ERToggle[wheel] && !Globals::affords(static_cast<double>(book().total())))
        return MessageBox::Show("Low Balance");
    ERToggle[wheel] = !ERToggle[wheel];
    emit wheelsChanged();
    boardChanged();
}

void RolletGameHolder::playFirstWheelOnly() {
    for (int wheel = 1; wheel < wheels(); ++wheel)
        if (ERToggle[wheel])
            RolletTolgleSelection(wheel);
}

/// After a draw and at the end of auto play; auto play keeps the player's choice while it runs, and a
/// refused sale leaves it too.
void RolletGameHolder::RolletTableToggleOFf() {
    if (autoPlay_.running())
        return;
    ERToggle.fill(true);
    emit wheelsChanged();
    boardChanged();
}

void RolletGameHolder::writeBets(wire::BetWriter& bets) const {
    for (int wheel = 0; wheel < wheels(); ++wheel) {
        // A wheel that is off gets an empty list. With the first two wheels on, a stake on 14-17
        // is written twice, as 014 and 017 and then as 114 and 117.
        for (const auto [spot, amount] : ERToggle[wheel] ? book().placed() : Stakes()) {
            std::vector<std::string> texts;
            for (const int number : felt()[spot].numbers)
                texts.push_back(wheelCode(wheel, number));
            bets.numbers(texts, amount);
        }
    }
}

ResultEntry RolletGameHolder::readResult(const wire::Draw& draw) const {
    const Numbers results = wheelResults(draw, wheels());
    // A wheel without a number adds an empty text, so the dashes still show which wheel each
    // number belongs to.
    QStringList texts;
    for (const int number : results)
        texts << entryOrBlank(number)["number"].toString();
    return {texts.join('-').toStdString(), results, draw.details};
}

std::vector<HistorySource::Line> RolletGameHolder::ticketDetail(const Globals::history_struct& row) const {
    std::vector<Line> lines;
    lines.reserve(row.bets.size());
    for (const SoldBet& bet : row.bets)
        lines.push_back(wheelBetLine(bet, row.resultArray));
    return lines;
}

std::string RolletGameHolder::resultCell(const Globals::history_struct& row) const {
    return row.resultArray.empty() || row.resultArray[0] < 0
               ? ""
               : "A- " + wire::zeroPadded(row.resultArray[0], 2);
}

QVariantList RolletGameHolder::resultpopop(int row) const {
    QVariantList boxes;
    for (const int number : Globals::round.listHistory.at(row).resultArray) {
        QVariantMap box = entryOrBlank(number);
        // Zero is not padded: the first wheel's box reads A-0 for 0, A-05 for 5 and A- without a
        // number.
        const std::string digits = number < 0 ? "" : wire::zeroPadded(number, number == 0 ? 1 : 2);
        box["label"] =
            QString::fromStdString(RolletNumberCase(static_cast<int>(boxes.size())) + ("-" + digits));
        boxes << box;
    }
    return boxes;
}

QVariant RolletGameHolder::stripEntry(const wire::Draw& draw) const {
    QVariantList entries;
    // The strip places the records by the wheel they name, while readResult goes by their order.
    for (const int number : wheelResultsByName(draw, wheels()))
        entries << entryOrBlank(number);
    return QVariantMap{{"wheels", entries}};
}

engine::Steps RolletGameHolder::show(wire::Draw draw) {
    const Numbers results = wheelResults(draw, wheels());
    co_await PlayAnimtion(results);
    TrophyOn(results);
    // The win shows in its readout only: the trophies come without a sound.
    showTotalWin();
    co_await engine::wait(trophySeconds);
    // Empty results take the trophies and the marks on the winning spots away.
    TrophyOn({});
    // Set only now, so a clear during the show does not use it up before the round is over.
    allWheelsNext_ = true;
    // The next round opens with the felt in view; the history may stay.
    if (!window().isEmpty() && window() != "history")
        closeWindow();
}

void RolletGameHolder::TrophyOn(const Numbers& results) {
    trophies_.clear();
    std::vector<int> winners;
    for (int wheel = 0; wheel < std::ssize(results); ++wheel) {
        if (results[wheel] >= 0)
            trophies_ << results[wheel];
        // A spot that wins on two wheels enters the list twice. Nothing is marked for a wheel that
        // is off or for a board that was not sold.
        for (const Stake& stake : book().placed())
            if (sold() && ERToggle[wheel] && felt()[stake.spot].covers(results[wheel]))
                winners.push_back(stake.spot);
    }
    sweep_.mark(winners);
    emit trophiesChanged();
}

} // namespace vesk::roulette
