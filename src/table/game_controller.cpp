/*
 * Runs a board where each new stake is checked against the limits of its cell and the balance
 * before it is laid. Single presses, parity bets and doubling put their changes through
 * StoreBet(), which asks insertBet() about each one; press() and stakeParity() then commit what
 * was taken, while doubling() hands it back. begin() fills limitList_, from which limitsOfColumn()
 * answers, and the methods that change stakes on a press ask controls() first.
 */
#include "table/game_controller.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {
namespace {

constexpr const char* noTicket = "TranID : -";
constexpr double popUpSeconds = 3.5;
constexpr double pauseWithoutWin = 4;

GameScreen::Settings settingsOf(const JACKPOT_GAMECONTROLLER::Setup& setup) {
    // Read once, at construction, so the current game has to be known by then.
    const bool onDemand = Globals::currentGame().dr_type == Globals::DRTYPE_SPIN;
    // The warning ticks every second until the draw; the closing sound is heard once.
    return {.levels = {.choice = LevelSelector::Settings::Choice::Never, .opensUntold = true},
            .countdown = {.closingTicks = 1, .warnsUntilDraw = true, .closingCall = "", .fades = true},
            .history = {.title = onDemand ? setup.SpinGameName : setup.TimerGameName,
                        .noHistory = "No History",
                        .balancesOnEveryRow = true,
                        .noRecord = "Record Not Found",
                        .refusesEnds = false},
            .autoPlay = {.noBet = "Please Select bet",
                         .badCount = "Please Enter Valid Numbers",
                         .lowBalance = "low balance..",
                         .ignoresEmptyCount = true,
                         .badCountEnds = true,
                         .closesAtStop = true},
            .keepsTicketText = setup.keepsTicketText,
            .stripLength = setup.stripLength,
            .noTicket = noTicket,
            .windowsStayForTheDraw = true,
            .pagesStayThroughTheClose = setup.pagesStayThroughTheClose,
            .emptyPlayWaitsForTheDraw = true};
}

} // namespace

JACKPOT_GAMECONTROLLER::JACKPOT_GAMECONTROLLER(Setup setup)
    : BoardGame(settingsOf(setup), setup.spots, setup.chips), setup_(std::move(setup)) {
    connect(&countdown_, &Countdown::closed, this, [this] { setTicketText(noTicket); });
    connect(&autoPlay_, &AutoSpinControler::finished, &autoPlay_, &AutoSpinControler::OnClickAutoClose);
}

Controls JACKPOT_GAMECONTROLLER::controls() const {
    Controls now = BoardGame::controls();
    const bool editing = now.betting && !removing();
    // Play hangs on betting and not on editing, so it works in remove mode too, where clear, undo,
    // last bet and double-up are shut.
    now.play = now.betting && (book().total() > 0 || playsEmpty());
    now.remove = now.betting;
    now.clear = now.undo = editing;
    now.lastBet = now.lastBet && editing;
    now.doubleUp = now.doubleUp && editing;
    // Leaving takes whatever waits for a draw along.
    now.exit = true;
    // Only the last seconds of a countdown keep the history shut, until the draw comes; a ticket that waits
    // for a draw on demand does not.
    now.history = !timed() || bettingOpen() || showing();
    now.info = now.history;
    return now;
}

void JACKPOT_GAMECONTROLLER::begin() {
    limitList_.clear();
    // Until the levels are told the list stays empty, and limitsOfColumn() answers with a default
    // BET_CONTROLLER.
    if (!levels().told())
        return;
    constexpr int columns = std::tuple_size_v<decltype(wire::olet_lmt::ld0)>;
    for (int column = 0; column < columns; ++column)
        if (const auto limits = BET_CONTROLLER::publishedOf(column))
            limitList_[column] = *limits;
}

BET_CONTROLLER JACKPOT_GAMECONTROLLER::limitsOfColumn(int column) const {
    const auto published = limitList_.find(column);
    return published == limitList_.end() ? BET_CONTROLLER() : published->second;
}

QString JACKPOT_GAMECONTROLLER::limitText(int spot) const {
    return QString("Min :- %1        Max :- %2").arg(cell(spot).LowerLimit).arg(cell(spot).UpperLimit);
}

BoardGame::Refusal JACKPOT_GAMECONTROLLER::insertBet(Stake change, double spent) const {
    const auto check =
        cell(change.spot)
            .InsertBet(book()[change.spot], change.amount, Globals::affords(spent + change.amount));
    return check.IsEroor ? Refusal(check.Error) : std::nullopt;
}

// Only sifts the changes: the board is untouched until the result is committed. A refused change
// shows its message and the rest are still checked, so part of a batch can be taken.
Stakes JACKPOT_GAMECONTROLLER::StoreBet(Stakes changes) const {
    // When the balance does not reach for all of them, the lower spots are served first.
    std::ranges::sort(changes, {}, &Stake::spot);
    Stakes taken;
    double spent = 0;
    for (const Stake& change : changes) {
        if (const Refusal refusal = insertBet(change, spent)) {
            MessageBox::Show(*refusal);
        } else {
            taken.push_back(change);
            spent += static_cast<double>(change.amount) * Rcount();
        }
    }
    return taken;
}

void JACKPOT_GAMECONTROLLER::press(int spot) {
    if (!controls().betting)
        return;
    if (!removing()) {
        const Stakes taken = StoreBet({{spot, amountOfPress(spot)}});
        if (!taken.empty() || setup_.soundsEveryPress)
            engine::Sound::play("chip");
        if (!taken.empty())
            commit(taken);
    } else if (book()[spot] > 0)
        commit({{spot, -book()[spot]}});
    else
        MessageBox::Show("No Bet for Delete. Please Close The Delete Toggle.");
}

void JACKPOT_GAMECONTROLLER::secondaryPress(int spot) {
    if (!controls().betting)
        return;
    if (removing())
        return MessageBox::Show("Delete Toggle is on");
    if (setup_.soundsEveryPress)
        engine::Sound::play("chip");
    const int stake = book()[spot];
    // MinusBet() gives the stake that would remain, and a result below 0 counts as 0. A stake of
    // 30 with 20 left is committed as -10; an unchanged stake commits nothing.
    const int left = std::max(0, cell(spot).MinusBet(stake, chips_.selected()).Amount);
    if (left != stake)
        commit({{spot, left - stake}});
}

void JACKPOT_GAMECONTROLLER::stakeParity(int remainder) {
    if (!controls().betting)
        return;
    Stakes changes;
    // A remainder of 1 picks the indexes 1, 3, 5 and so on; a cell without an index is passed
    // over.
    for (int spot = 0; spot < book().size(); ++spot)
        if (const auto index = SelfIndex(spot); index && *index % 2 == remainder)
            changes.push_back({spot, chips_.selected()});
    if (const Stakes taken = StoreBet(changes); !taken.empty())
        commit(taken);
}

void JACKPOT_GAMECONTROLLER::Undone() {
    if (!controls().undo)
        return;
    if (!book().canUndo())
        MessageBox::Show("Frist Insert Bet Then Undo It.");
    BoardGame::Undone();
    // Once no step is left, the board is cleared as a whole, whether this call took the last step
    // back or there was none.
    if (!book().canUndo())
        clearBoard();
}

void JACKPOT_GAMECONTROLLER::repeatBet() {
    if (bettingOpen())
        engine::Sound::play("button");
    BoardGame::repeatBet();
    // If the last bet came to 50 and only 30 could be laid, the totals differ and LastBetNotSet()
    // is called.
    if (setup_.doublesWholeBetOnly && book().total() != sumOf(book().lastBet()))
        LastBetNotSet();
}

Stakes JACKPOT_GAMECONTROLLER::doubling() const {
    Stakes changes;
    // The last bet gives the spots but the board gives the amounts: with 20 on a spot now, 20 more
    // are asked for, whatever was staked there last time.
    for (const Stake& last : book().lastBet())
        if (book()[last.spot] > 0 || setup_.doublesEmptyCells)
            changes.push_back({last.spot, book()[last.spot]});
    return StoreBet(changes);
}

engine::Steps JACKPOT_GAMECONTROLLER::WinningPopup() {
    // showTotalWin() runs before the wait, since its result picks the length: 3.5 seconds with a
    // win, 4 without.
    co_await engine::wait(showTotalWin() > 0 ? popUpSeconds : pauseWithoutWin);
}

void JACKPOT_GAMECONTROLLER::sitOut() {
    rememberBet();
    BoardGame::sitOut();
}

void JACKPOT_GAMECONTROLLER::rememberBet() {
    engine::Sound::play("button");
    BoardGame::rememberBet();
}

} // namespace vesk
