/*
 * Carries a round from the choice of a level to the reopening of betting. sell() closes betting,
 * marks the stakes as sold and submits them. resultArrived() then starts playOut(), a coroutine
 * that awaits the game's show() and leaves through endRound(), while a refusal goes through
 * saleRefused(). The betting gate, the sold mark and the money live in Globals, outside this
 * class; showing_ and started_ are its own and keep a second show or start from running.
 */
#include "table/game_screen.h"

#include "links/client.h"
#include "state/globals.h"

namespace vesk {

using namespace std::chrono_literals;
using Globals::Gate;
using Globals::money;
using Globals::RestartBroadcastReseiver;

namespace {

AutoSpinControler::Settings autoPlayOf(const GameScreen::Settings& settings) {
    AutoSpinControler::Settings autoPlay = settings.autoPlay;
    autoPlay.playsItself = autoPlay.playsItself || settings.instant;
    return autoPlay;
}

} // namespace

// Members are initialised in the order of their declaration, so countdown_, history_ and autoPlay_
// must read the parameter: settings_ does not exist yet. Moving the parameter into settings_ works
// only because they come first; levels_ and totalWin_ come later and read settings_.
GameScreen::GameScreen(Settings settings)
    : countdown_(settings.countdown), history_(settings.history, *this),
      autoPlay_(autoPlayOf(settings), {.play = [this] { sell(); },
                                       .lastBet = [this] { repeatBet(); },
                                       .clear =
                                           [this] {
                                               // Once betting is closed, clearRound() would wipe
                                               // the stakes and the sold mark of a round that still
                                               // awaits its draw.
                                               if (bettingOpen())
                                                   clearRound();
                                           }}),
      settings_(std::move(settings)), drtype_(Globals::currentGame().dr_type), levels_(settings_.levels),
      totalWin_(settings_.noWin) {
    connect(&levels_, &LevelSelector::chosen, this, &GameScreen::start);
    connect(&countdown_, &Countdown::closed, this, [this] {
        closeBetting();
        // Bears on games with windowsStayForTheDraw; in the others closeBetting() has just shut
        // the window.
        if (!settings_.pagesStayThroughTheClose || window_ == "history")
            closeWindow();
        bettingClosed();
    });
}

GameScreen::~GameScreen() {
    Client::clientObj->setOpenGame(nullptr);
    Globals::ClearAllGlobalsVar();
}

// Needs a fully built object: stakeCounts() and controls() are virtual, and a call from this
// class's constructor would not reach the game's versions.
void GameScreen::open() {
    Client::clientObj->setOpenGame(this);
    money.stakeCounts = stakeCounts();
    Globals::refreshBalance();
    levels_.open();
    controls_ = liveControls();
    // The controls depend on global state that is not signalled here, so they are worked out again
    // and again and announced only when they differ. The exchange stores the new value before the
    // signal goes out.
    watch_.start(engine::every(0, [this] {
        if (const Controls now = liveControls(); std::exchange(controls_, now) != now)
            emit controlsChanged();
    }));
}

void GameScreen::start() {
    // The flag goes up before any work, so choosing a level a second time changes nothing and
    // begin() already sees a started screen.
    if (std::exchange(started_, true))
        return;
    Globals::GetLastDrawForTime();
    begin();
    refreshResults();
    aimAtNextDraw();
    emit roundChanged();
}

bool GameScreen::timed() const {
    return drtype_ == Globals::DRTYPE_TIMER;
}

bool GameScreen::onDemand() const {
    return drtype_ == Globals::DRTYPE_SPIN;
}

bool GameScreen::sold() const {
    return Globals::round.timerBetPlaced;
}

bool GameScreen::bettingOpen() const {
    return started_ && Globals::round.boolInteractable;
}

Controls GameScreen::controls() const {
    // A show that opens betting before it ends takes stakes on its board only; the bar waits for its end.
    const bool betting = bettingOpen() && !autoPlay_.running() && !showing_;
    // Only a game played on demand keeps the history, the information and Play shut while its auto-play
    // window stands: a timed draw and a live table go on around the window.
    const bool autoPlayHolds = onDemand() && (autoPlay_.flag() || autoPlay_.running());
    // The player sits a timed draw out, unless the sale was refused.
    const bool drawIsNear = timed() && started_ && !bettingOpen() && Globals::round.ecount == 0;
    // Not the same as `betting`: auto play running in a timed game shuts betting but not the
    // windows, while on demand the raised flag alone shuts the windows.
    const bool windows = bettingOpen() && !autoPlayHolds && !showing_;
    return {.betting = betting,
            .play = betting && (money.totalBet > 0 || playsEmpty()) && !autoPlayHolds,
            .playShown = !timed() || Globals::login.UserType != 0,
            .clear = betting && money.totalBet > 0,
            .autoPlay = betting,
            .history = windows,
            .info = windows,
            .exit = !showing_ && !drawIsNear};
}

/// Whatever a game locks while it waits, a result that never comes must not lock the player in.
Controls GameScreen::liveControls() const {
    Controls now = controls();
    // The wait runs from the later of the two moments. Closed at 12:00:50 for a draw at 12:01:00,
    // exit comes back at 12:01:20 if no show is running and betting is still closed.
    const wire::DateTime due = std::max(closedAt_, Globals::clock.timeLastDraw);
    now.exit = now.exit || (!bettingOpen() && !showing_ && Globals::GetServerTime() >= due + 20s);
    const std::pair<Control, bool> acting[] = {
        {Control::Play, now.play},       {Control::Clear, now.clear},       {Control::Undo, now.undo},
        {Control::LastBet, now.lastBet}, {Control::DoubleUp, now.doubleUp}, {Control::Remove, now.remove}};
    // Indexed by the control's numeric value, so the order here must match the enumerators of
    // Control.
    static constexpr const char* names[] = {"play", "clear", "undo", "lastBet", "doubleUp", "remove"};
    for (const auto& [control, acts] : acting)
        if (!acts && answers(control))
            now.answering.append(names[static_cast<int>(control)]);
    return now;
}

void GameScreen::refuse(Control control) {
    if (answers(control))
        answer(control);
}

std::optional<std::string> GameScreen::lastSecondsRefusal() const {
    const auto& [below, text] = settings_.lastSeconds;
    // With `below` at 3, a stake is refused at 2 seconds left and taken at 3; 0 turns the check
    // off.
    if (timed() && below > 0 && Globals::timeRemaining() < std::chrono::seconds(below))
        return text;
    return std::nullopt;
}

bool GameScreen::playsEmpty() const {
    return settings_.emptyPlayWaitsForTheDraw && timed();
}

// An empty board has to go to sitOut(), since sell() returns at once for a total of zero and would
// leave betting open.
void GameScreen::Play() {
    if (!controls().play)
        refuse(Control::Play);
    else if (money.totalBet <= 0 && playsEmpty())
        sitOut();
    else
        sell();
}

void GameScreen::sitOut() {
    closeBetting();
}

void GameScreen::bettingClosed() {
    sell();
}

void GameScreen::sell() {
    // Play, auto play and the countdown's close can all get here in one round; the sold mark lets
    // only the first of them send.
    if (sold() || showing_ || money.totalBet <= 0)
        return;
    // Asked before anything is locked: after a no the stakes still lie on the board, unsold, and
    // auto play is reset.
    if (!stakesAreValid())
        return autoPlay_.reset();

    closeBetting();
    // Must come before the submission, because a failed send ends in clearRound(), which empties
    // the board.
    rememberBet();
    money.totalWin = 0;
    // Set before Submit_Data(), because saleRefused() ignores a round that is not sold: a failed
    // send would otherwise leave betting closed and the stakes in place.
    Globals::round.timerBetPlaced = true;
    if (!Client::clientObj->Submit_Data())
        saleNotSent();
}

void GameScreen::saleNotSent() {
    // Any count but zero tells controls() that the sale failed, so the player may leave before the
    // timed draw. A count of 1 does not yet make saleRefused() close auto play.
    Globals::round.ecount = 1;
    saleRefused();
}

void GameScreen::saleRefused() {
    // A refusal that is sent again must not take the next round's stakes with it.
    if (!sold())
        return;
    if (Globals::round.ecount > 1)
        autoPlay_.OnClickAutoClose();
    // Also drops the sold mark, which is what turns a repeated refusal away at the top.
    clearRound();
    Globals::showBalance();
    // A timed draw comes whether or not there is a ticket, and its end reopens betting; no other does.
    if (!showing_ && (!timed() || settings_.instant))
        RestartBroadcastReseiver(Gate::Open);
}

void GameScreen::resultArrived(const wire::Draw& draw, bool current) {
    if (!started_ || showing_)
        return;
    if (current)
        show_.start(playOut(draw));
    else if (overtakes(draw))
        endRound();
    else if (settings_.stripTakesOtherDraws)
        refreshResults();
}

/// A later draw has been made while the awaited one never came. A broadcast for a later draw may come
/// early, or overtake the awaited one on its way; it stands for a draw that is over only once its own
/// time has come by the server clock.
bool GameScreen::overtakes(const wire::Draw& draw) const {
    const auto time = wire::parseDrawTime(draw.draw_time);
    // While betting is open no round is waiting, and endRound() would wipe stakes that are still
    // being laid.
    if (!time || bettingOpen())
        return false;
    // Differences wrap at midnight. Awaiting 23:55, a draw of 00:05 is 10 minutes ahead; one of
    // 23:45 comes out as 23 h 50 min and fails the 12-hour test, so it counts as earlier; the
    // awaited time itself gives 0.
    const auto ahead = (*time - wire::timeOfDay(Globals::clock.timeLastDraw) + 24h) % 24h;
    return ahead > 0s && ahead < 12h && Globals::GetServerTime() >= Globals::clock.timeLastDraw + ahead;
}

// The draw is taken by value because the coroutine outlives the call that started it; a reference
// could dangle while show() is awaited.
engine::Steps GameScreen::playOut(wire::Draw draw) {
    showing_ = true;
    countdown_.stop();
    closeBetting();
    std::string tickets;
    // The caption precedes the first number only: tickets 41 and 42 read "TranID : 41 42" with the
    // default caption.
    for (const std::string& ticket : ticketsInDraw())
        tickets += (tickets.empty() ? settings_.ticketCaption : " ") + ticket;
    if (!tickets.empty() || !settings_.keepsTicketTextWithoutTicket)
        setTicketText(tickets.empty() ? settings_.noTicket : tickets);
    co_await show(draw);
    endRound();
}

bool GameScreen::stripTakesTheRound() const {
    return !settings_.stripWaitsForAStake || sold();
}

void GameScreen::endRound() {
    showing_ = false;
    // Has to precede clearRound(), which erases the sold mark that stripTakesTheRound() reads.
    if (stripTakesTheRound())
        refreshResults();
    clearRound();
    Globals::round.ecount = 0;
    RestartBroadcastReseiver(Gate::Open);
    // If openBeforeTheEnd() has aimed already, a second aim would start the countdown again. The
    // exchange also resets the flag for the next round.
    if (!std::exchange(aimedEarly_, false))
        aimAtNextDraw();
}

void GameScreen::openBeforeTheEnd(bool aims) {
    // Only the board takes stakes meanwhile; the balance stands until the round's clear.
    Globals::round.boolInteractable = true;
    if (aims && !std::exchange(aimedEarly_, true))
        aimAtNextDraw();
}

void GameScreen::clearRound() {
    Globals::round.timerBetPlaced = false;
    money.totalWin = 0;
    // A win still on its timer is left alone; the timer puts noWin back itself.
    if (!winStays_.running())
        totalWin_ = settings_.noWin;
    clearBoard();
    autoPlay_.roundOver();
    // Called even when the text stays the same, since it emits roundChanged, which also announces
    // the new totalWin_.
    setTicketText(settings_.keepsTicketText ? ticketText_.toStdString() : settings_.noTicket);
    emit cleared();
}

void GameScreen::aimAtNextDraw() {
    Globals::GetLastDraw();
    if (timed() && !settings_.instant)
        countdown_.start();
}

void GameScreen::closeBetting() {
    // Each close moves this moment, so the 20 seconds in liveControls() count from the latest one.
    closedAt_ = Globals::GetServerTime();
    RestartBroadcastReseiver(Gate::Closed);
    if (!settings_.windowsStayForTheDraw)
        closeWindow();
}

void GameScreen::refreshResults() {
    const auto& draws = Globals::round.DrawResultList;
    // The list has become shorter than the strip's starting place, so that index is void and the
    // strip starts afresh.
    if (stripFrom_ && *stripFrom_ > draws.size())
        stripFrom_.reset();
    QVariantList latest;
    auto draw = draws.rbegin();
    const auto inStrip = [&] {
        // The difference counts the draws from the oldest through this one. With 12 draws and a
        // start of 4, the walk takes 12 down to 5, the latest eight.
        if (stripFrom_)
            return static_cast<std::size_t>(draws.rend() - draw) > *stripFrom_;
        // Counts entries, not draws, so a draw that stripEntry() leaves out does not shorten the
        // strip.
        return latest.size() < settings_.stripLength;
    };
    for (; draw != draws.rend() && inStrip(); ++draw)
        if (QVariant entry = stripEntry(*draw); entry.isValid())
            latest.push_back(std::move(entry));
    // `draw` now stands just past the oldest draw taken, so this is the number of draws before the
    // strip: 30 draws with 10 taken give 20, and the 31st makes 11 entries.
    if (settings_.stripGrows && !stripFrom_ && !latest.isEmpty())
        stripFrom_ = static_cast<std::size_t>(draws.rend() - draw);
    if (std::exchange(results_, latest) != latest)
        emit resultsChanged();
}

bool GameScreen::holdsTicket() const {
    // A game may override ticketsInDraw() to name tickets from earlier sales, which the board's
    // sold mark does not cover.
    return sold() || !ticketsInDraw().empty();
}

std::vector<std::string> GameScreen::ticketsInDraw() const {
    // clearRound() leaves trans_id as it is, so without this test an earlier ticket's number could
    // show in an unsold round.
    if (!sold())
        return {};
    return {std::to_string(Globals::round.trans_id)};
}

double GameScreen::showTotalWin(bool withBanner) {
    const double win = holdsTicket() ? money.totalWin : 0;
    totalWin_ = QString::fromStdString(Globals::ConvertToDisplayMoney(win));
    emit roundChanged();
    if (settings_.winSeconds > 0)
        winStays_.start(engine::after(settings_.winSeconds, [this] {
            totalWin_ = settings_.noWin;
            emit roundChanged();
        }));
    if (win > 0 && withBanner)
        emit won();
    return win;
}

void GameScreen::hideTotalWin() {
    totalWin_.clear();
    emit roundChanged();
}

void GameScreen::setTicketText(const std::string& text) {
    ticketText_ = QString::fromStdString(text);
    emit roundChanged();
}

void GameScreen::openWindow(const QString& name) {
    const bool history = name == "history";
    if (!(history ? controls().history : controls().info))
        return;
    if (history && !history_.OpenHistory() && !settings_.historyIsTab)
        return;
    window_ = name;
    emit windowChanged();
}

void GameScreen::closeWindow() {
    history_.closeDetails();
    window_.clear();
    emit windowChanged();
}

void GameScreen::ExitToMenu() {
    // controls() alone would go on refusing after the 20-second wait that liveControls() lifts.
    if (!liveControls().exit)
        return;
    // The screen lives on for a frame or two, in which it must sell nothing.
    autoPlay_.reset();
    // A countdown left running would end in bettingClosed(), which sells what lies on the board.
    countdown_.stop();
    closeBetting();
    emit exited();
}

} // namespace vesk
