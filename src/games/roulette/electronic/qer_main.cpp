#include "games/roulette/electronic/qer_main.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk::roulette {
namespace {

using Globals::money;

constexpr const char* handId = "Hand ID : ";
constexpr const char* deleteModeIsOn = "Delet Toogle is On";
constexpr int ballLeavesAt = 14;
constexpr double rollSeconds = 7;
// The clock's own shades: a soft green, a warm yellow and a deep red.
const QColor green(154, 255, 73);
const QColor yellow(250, 233, 63);
const QColor red(236, 23, 30);

GameScreen::Settings screenSettings() {
    return {.levels = {.kinds = {{"Inner", 0}, {"Outer", 6}},
                       .choice = LevelSelector::Settings::Choice::Never,
                       .asksStatusOfTimedGames = false},
            // Only the clock image shows the phase, and it is green again while the ball runs.
            .countdown = {.warnAt = 10,
                          .warningTicks = 5,
                          .calm = green,
                          .warning = yellow,
                          .closing = red,
                          .yellowAt = 14,
                          .clockShowsPhase = true,
                          .whileShown = green},
            .history = {.noHistory = "No histroy   ...!!!",
                        .columns = {"position", "ticket", "result", "bet", "win"},
                        .numbersFromNewest = true,
                        .openSound = "button",
                        .onePage = true},
            .ticketCaption = handId,
            // The history and the rules stay open through a draw; only the close of betting shuts them.
            .windowsStayForTheDraw = true};
}

} // namespace

QERMainScript::QERMainScript()
    : RouletteGame(screenSettings(), 37, 0,
                   {.values = {1, 2, 5, 10, 50, 100, 500, 1000, 3000}, .selected = 1}) {
    Globals::pays.currentGameLevel = 1;
    connect(&countdown_, &Countdown::changed, this, [this] {
        if (countdown_.counter() <= ballLeavesAt && !showing())
            wheel_.hideBall();
    });
}

void QERMainScript::begin() {
    if (timed())
        countdown_.emptiesOver(Globals::GetDrawTime());
    if (const auto& draws = Globals::round.DrawResultList; timed() && !draws.empty())
        if (const std::optional<int> number = numberOf(draws.back()))
            wheel_.rest(*number);
}

Controls QERMainScript::controls() const {
    Controls now = BoardGame::controls();
    const bool placing = now.betting && !removing();
    now.play = now.play && placing;
    now.playShown = !timed();
    now.remove = now.betting;
    // A clear also brings the last-bet button back when there is nothing to take off.
    now.clear = placing && (now.clear || lastBetHidden_);
    now.lastBet = placing;
    now.doubleUp = placing;
    now.lastBetShown = !lastBetHidden_;
    now.doubleUpShown = true;
    // The history and the rules may be read at any time, also while the ball runs.
    now.history = now.info = started();
    // Nothing keeps the player at this screen, not even a draw that has been bet on.
    now.exit = true;
    return now;
}

bool QERMainScript::answers(Control control) const {
    return control == Control::Play && book().total() == 0 && !removing();
}

void QERMainScript::answer(Control /*control*/) {
    MessageBox::ShowError("Place Bet First   ...!!!");
}

void QERMainScript::press(int spot) {
    if (!controls().betting)
        return;
    for (const int cell : cellsOf(spot))
        AddBet(cell);
}

void QERMainScript::secondaryPress(int spot) {
    if (!controls().betting)
        return;
    if (removing() && !isGroup(spot))
        return MessageBox::Show(deleteModeIsOn);
    for (const int cell : cellsOf(spot))
        MinusBet(cell);
}

void QERMainScript::AddBet(int spot) {
    const int stake = book()[spot];
    if (removing())
        return stake > 0 ? commit({{spot, -stake}}) : MessageBox::Show(deleteModeIsOn);

    if (!Globals::affords(chips_.selected()))
        return MessageBox::ShowError("Low Points");
    if (!holds(spot, stake + chips_.selected()))
        return;
    const int amount = chipOrMinimum(stake, limitAt(spot).min);
    if (!Globals::affords(amount))
        return MessageBox::Show("Low Points");
    engine::Sound::play("chip");
    commit({{spot, amount}});
}

void QERMainScript::MinusBet(int spot) {
    const int left = book()[spot] - chips_.selected();
    const bool stays = left > 0 && left >= limitAt(spot).min;
    if (stays)
        engine::Sound::play("chip");
    commit({{spot, stays ? -chips_.selected() : -book()[spot]}});
}

bool QERMainScript::holds(int spot, int stake) const {
    const int UpperLimit = limitAt(spot).max;
    if (stake > UpperLimit)
        MessageBox::ShowError(" Your selected chip is " + std::to_string(chips_.selected()) +
                              "Your Upper Limt is " + std::to_string(UpperLimit));
    return stake <= UpperLimit;
}

double QERMainScript::costOf(const Stakes& changes, int times) const {
    double cost = 0;
    for (const auto [spot, amount] : changes)
        if (times * amount <= limitAt(spot).max)
            cost += times * amount - book()[spot];
    return cost;
}

/// A cell of the last bet that holds a stake already costs only the difference.
BoardGame::Refusal QERMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No Last Bet Availeble ...!!!";
    return Globals::affords(costOf(book().lastBet(), 1)) ? std::nullopt : Refusal("Low Balance");
}

void QERMainScript::rememberBet() {
    engine::Sound::play("button");
    RouletteGame::rememberBet();
}

/// The stakes on other cells stay. It clicks when a cell takes its stake; a refusal is silent.
void QERMainScript::repeatBet() {
    if (const Refusal refusal = lastBetRefusal())
        return MessageBox::ShowError(*refusal);
    Stakes changes;
    for (const auto [spot, amount] : book().lastBet())
        if (holds(spot, amount))
            changes.push_back({spot, amount - book()[spot]});
    soundLaying(changes);
    lastBetHidden_ = true;
    commit(changes);
}

BoardGame::Refusal QERMainScript::doubleUpRefusal() const {
    return Globals::affords(costOf(book().doublingOfLastBet(), 2)) ? std::nullopt : Refusal("Low Points");
}

Stakes QERMainScript::doubling() const {
    Stakes added = book().doublingOfLastBet();
    std::erase_if(added, [this](Stake stake) { return !holds(stake.spot, 2 * stake.amount); });
    return added;
}

QString QERMainScript::tooltipTxt(int spot) const {
    const auto [min, max] = limitAt(spot);
    const float pays = payOf(tuppleAt(spot)) * static_cast<float>(book()[spot]);
    return QString("Payout : %1\nBet : %2\nPays : %3\nMin : %4\nMax : %5")
        .arg(payoutsRatio(tuppleAt(spot), ":"))
        .arg(book()[spot])
        .arg(QString::fromStdString(Globals::numberText(pays)))
        .arg(min)
        .arg(max);
}

void QERMainScript::saleAccepted(const wire::SaleReply& reply) {
    RouletteGame::saleAccepted(reply);
    setTicketText(handId + std::to_string(Globals::round.trans_id));
}

engine::Steps QERMainScript::show(wire::Draw draw) {
    const std::optional<int> number = numberOf(draw);
    if (!number)
        co_return;

    // The win readout stands empty while the ball runs, until the win is shown at its stop.
    hideTotalWin();
    engine::Sound::play("ball-circling");
    co_await wheel_.roll(*number, rollSeconds);
    engine::Sound::play("number-" + numberName(*number));
    setTrophy(*number);
    if (sold())
        sweep_.mark(stakedSpotsOn(*number));
    refreshResults();
    const bool won = showTotalWin() > 0;
    co_await engine::wait(2);
    if (won)
        engine::Sound::play("win");
    co_await engine::wait(3);
    if (onDemand())
        wheel_.hideBall();
    co_await reloadStakesOfTheDay();
}

/// However the table is cleared, by the button, a refusal or the round's end, it clicks when it takes
/// stakes away.
void QERMainScript::clearBoard() {
    if (book().total() > 0)
        engine::Sound::play("button");
    BoardGame::clearBoard();
    lastBetHidden_ = false;
    if (!showing())
        setTrophy(-1);
}

void QERMainScript::RemoveBet() {
    BoardGame::RemoveBet();
    if (!removing() && book().total() == 0)
        lastBetHidden_ = false;
}

} // namespace vesk::roulette
