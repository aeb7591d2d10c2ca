#include "games/roulette/table3d/roulette_main.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk::roulette {
namespace {

using Globals::money;

GameScreen::Settings tableSettings(Countdown::Settings countdown) {
    const char drtype = Globals::currentGame().dr_type;
    const QString kind = drtype == Globals::DRTYPE_TIMER  ? "TIMER"
                         : drtype == Globals::DRTYPE_SPIN ? "SPIN"
                                                          : "TABLE";
    const bool inPoints = Globals::deployment.pointsLayout();
    countdown.warnAt = 10;
    countdown.warningTicks = 4;
    return {.levels = {.kinds = {{"Inner", 0}, {"Outer", 6}},
                       .choice = LevelSelector::Settings::Choice::UnlessKnown,
                       .asksStatusOfTimedGames = false},
            .countdown = countdown,
            .history = {.title = "ROULETTE " + kind + " PLAY HISTORY",
                        .betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                        .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN",
                        // Two tickets of one draw each keep their own balances.
                        .balancesOnEveryRow = true},
            .autoPlay = {.leadIn = 1},
            .ticketCaption = "Tran Id:-",
            .stripLength = 25,
            .stripGrows = true};
}

const QList<int> chipValues{1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10'000};
/// The felt has pictures of fewer chips than the menu offers.
const QList<int> chipFaces{5000, 2000, 1000, 500, 100, 50, 10, 5, 2, 1};

QList<int> playScheme(int level) {
    constexpr std::pair<int, int> firstAndCount[] = {{0, 8}, {7, 5}, {9, 5}, {10, 4}, {11, 3}};
    const auto [first, count] = firstAndCount[std::clamp(level, 1, 5) - 1];
    return chipValues.mid(first, count);
}

std::string getTag(int tupple) {
    static const std::map<int, std::string> tags{{1, "Straight-up"}, {2, "Split"},     {3, "Street"},
                                                 {4, "Corner"},      {5, "Five line"}, {6, "Six line"},
                                                 {12, "Dozen"},      {18, "Outer"}};
    return tags.at(tupple);
}

QStringList factsOf(int number) {
    if (isZero(number))
        return {};
    return {number < 13   ? "1st 12"
            : number < 25 ? "2nd 12"
                          : "3rd 12",
            number < 19 ? "1 to 18" : "19 to 36", number % 2 ? "Odd" : "Even",
            isRed(number) ? "Red" : "Black"};
}

/// Every terminal shows the same throw for the same draw.
std::uint32_t seedOfDraw() {
    using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::seconds from1601To1970{11'644'473'600};
    return static_cast<std::uint32_t>(
        FileTicks(Globals::clock.timeLastDraw.time_since_epoch() + from1601To1970).count());
}

} // namespace

RouletteMainScript::RouletteMainScript(int pockets, int groups, const Countdown::Settings& clock)
    : RouletteGame(tableSettings(clock), pockets, groups,
                   {.values = chipValues, .selected = 1, .followsGate = true, .faces = chipFaces}),
      wheel_(pockets), draws_({.takesChanges = [this] { return timed() && controls().betting; },
                               .covers =
                                   [this](int more) {
                                       if (Globals::affords(RouletteGame::stakeTotal() * more))
                                           return true;
                                       MessageBox::ShowError("Low Points");
                                       return false;
                                   },
                               .changed = [this] { boardChanged(); },
                               .board = [this] { return RouletteGame::stakeTotal(); }}) {
    MessageBox::instance().serverBoxCloses = true;
    connect(this, &QObject::destroyed, [] { MessageBox::instance().serverBoxCloses = false; });
    // While a draw runs, a press on a chip only takes the trophy off the felt.
    connect(&chips_, &ChipRack::picked, this, [this] { setTrophy(-1); });
    connect(this, &BoardGame::stakesChanged, &draws_, &DrawChoice::boardChanged);
    connect(this, &BoardGame::stakesChanged, this, [this] { emptiedByRemoval_ = false; });
    connect(&autoPlay_, &AutoSpinControler::finished, this, [this] { autoRunSent_ = false; });
    // The sale has taken what was chosen along with the board, the open panel's choice too. Draws chosen
    // for an empty board cannot be bought, and the player hears so rather than lose them in silence.
    connect(&countdown_, &Countdown::closed, this, [this] {
        if (!sold() && draws_.chosenCount() > 0 && money.totalBet <= 0)
            MessageBox::ShowError("No bet was placed for the chosen draws");
        if (!sold())
            draws_.clear();
        draws_.closePanel();
    });
    // Once a ticket has them, the chosen draws are done with; a refusal takes them along too.
    connect(this, &GameScreen::cleared, this,
            [this] { std::exchange(drawsSent_, false) ? draws_.clear() : draws_.refresh(); });
}

void RouletteMainScript::begin() {
    if (timed())
        countdown_.emptiesOver(Globals::GetDrawTime());
    buildChipMenu();
    draws_.refresh();
    emit tableStateChanged();
}

void RouletteMainScript::buildChipMenu() {
    chips_.offer(playScheme(level()));
}

bool RouletteMainScript::tableOpen() const {
    return timed() || Globals::round.boolCanPlaceBets;
}

void RouletteMainScript::tableChanged(bool open) {
    if (!open)
        engine::Sound::play("no-more-bets");
    emit tableStateChanged();
}

Controls RouletteMainScript::controls() const {
    Controls now = BoardGame::controls();
    // Auto play only lays the stakes of a table game; nothing but the button sends them.
    if (!timed() && !onDemand() && autoPlay_.running())
        now.play = bettingOpen() && money.totalBet > 0;
    now.undo = now.undo && !emptiedByRemoval_;
    for (bool* control : {&now.betting, &now.play, &now.clear, &now.undo, &now.remove, &now.lastBet,
                          &now.doubleUp, &now.autoPlay})
        *control = *control && tableOpen();
    // Delete mode only takes stakes away.
    now.doubleUp = now.doubleUp && !removing();
    // Once the bet is on its way, the chips and what could change it leave the bar until the table is
    // cleared; a spin table's Play with them.
    now.playShown = !timed() && !(onDemand() && sold());
    if (barPutAway())
        now.hidden << "chips"
                   << "undo";
    if (sold() && !autoPlay_.running())
        now.hidden << "auto";
    // A bet on its way keeps the player at the table, and so do the last seconds of a timed draw; the draw
    // of a table without one does not.
    now.exit = (!timed() || now.exit) && !sold();
    return now;
}

bool RouletteMainScript::barPutAway() const {
    return sold() || (autoRunSent_ && autoPlay_.running());
}

void RouletteMainScript::press(int spot) {
    if (!controls().betting)
        return;
    if (removing()) {
        if (book()[spot] > 0) {
            commit(takingOff(spot, book()[spot]));
            // The table that this emptied starts afresh: there is nothing to undo on it.
            emptiedByRemoval_ = book().total() == 0;
        }
        return;
    }
    // The spot sounds whether or not the chip, the balance and the limits let it take a stake.
    engine::Sound::play("chip");
    if (Globals::login.UserType == 0)
        placeChip(spot);
}

void RouletteMainScript::dragOver(const QList<int>& spots) {
    if (!controls().betting || spots.isEmpty())
        return;
    setRemoving(false);
    // Only a click sounds on a spot; the chips of a drag are laid in silence.
    for (const int spot : spots)
        placeChip(spot);
}

bool RouletteMainScript::placeChip(int spot) {
    const int amount = CheckBetLimit(spot);
    if (!affordsOnTicket(amount))
        return false;
    if (!fits(spot, book()[spot] + amount, limitAt(spot).max))
        return false;
    commit({{spot, amount}});
    return true;
}

bool RouletteMainScript::affordsOnTicket(int amount) const {
    // What lies on the board is bought once for each draw of the ticket.
    if (Globals::affords(static_cast<double>(amount) * draws_.covered()))
        return true;
    MessageBox::ShowError("Low Points");
    return false;
}

int RouletteMainScript::CheckBetLimit(int spot) const {
    return chipOrMinimum(book()[spot], limitAt(spot).min);
}

int RouletteMainScript::previousBet(int spot) const {
    const auto& stakes = Globals::pays.stakesOfTheDay;
    const auto found = isGroup(spot) ? stakes.end() : stakes.find(feltSpot(spot).betIndex);
    return found == stakes.end() ? 0 : found->second;
}

int RouletteMainScript::chipsPerPlacement(int spot) const {
    return isGroup(spot) ? static_cast<int>(componentsOf(spot).size()) : 1;
}

bool RouletteMainScript::fits(int spot, int stakeAfter, int upperLimit) const {
    const bool tooMuch = stakeAfter + previousBet(spot) > upperLimit;
    if (tooMuch)
        MessageBox::ShowError("Your Upper Limt is " + std::to_string(upperLimit));
    return !tooMuch;
}

void RouletteMainScript::secondaryPress(int spot) {
    const int stake = book()[spot];
    if (!controls().betting || removing() || stake == 0)
        return;
    const int chip = chips_.selected() * chipsPerPlacement(spot);
    // One chip off sounds; a stake that one chip less would leave under the minimum goes whole, in silence.
    const bool oneChip = stake - chip >= limitAt(spot).min;
    if (oneChip)
        engine::Sound::play("chip");
    commit(takingOff(spot, oneChip ? chip : stake));
}

void RouletteMainScript::Undone() {
    setRemoving(false);
    BoardGame::Undone();
}

BoardGame::Refusal RouletteMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No Last Bet Available!!";
    // The last bet takes the place of what lies on the table, for the awaited draw alone.
    double cost = 0;
    for (const auto [spot, amount] : repetition()) {
        if (!Globals::affords((cost += amount) - money.totalBet))
            return "Low Points!!";
        if (amount + previousBet(spot) > limitAt(spot).max)
            return "You reached Your UpperLimit in  " + getTag(tuppleAt(spot));
    }
    return {};
}

BoardGame::Refusal RouletteMainScript::doubleUpRefusal() const {
    double added = 0;
    Refusal overLimit;
    for (const auto [spot, amount] : doubling()) {
        added += amount;
        if (2 * amount + previousBet(spot) > limitAt(spot).max) {
            overLimit = " You reached Your UpperLimit in  " + getTag(tuppleAt(spot));
            break;
        }
    }
    return Globals::affords(added * draws_.covered()) ? overLimit : "Low Points!!";
}

bool RouletteMainScript::answers(Control control) const {
    return control == Control::Play && started() && money.totalBet <= 0;
}

void RouletteMainScript::answer(Control /*control*/) {
    MessageBox::ShowError(" Please Place Bet ");
}

bool RouletteMainScript::stakesAreValid() {
    for (const auto [spot, amount] : feltStakes()) {
        if (const int lowerlimit = limitAt(spot).min; amount < lowerlimit) {
            MessageBox::Show("Lower Limit for " + betName(feltSpot(spot).numbers) + " is " +
                             std::to_string(lowerlimit));
            return false;
        }
    }
    return true;
}

engine::Steps RouletteMainScript::show(wire::Draw draw) {
    const bool atStake = timed() ? layTicketsOfDraw() : sold();
    const std::optional<int> number = numberOf(draw);
    if (!number)
        co_return;

    setDrawText("DRAW: " + Globals::round.resultdrawtime + "\nDATE: " + Globals::round.resultDrDate +
                "\nPLAYER: " + std::to_string(Globals::login.machine));
    engine::Random dice(seedOfDraw());
    const bool fewThrows = Globals::deployment.pointsLayout();
    const BallThrow::Aim aim{.pockets = pockets(),
                             .place = placeOnWheel(*number, pockets()),
                             .startPosNumber = dice.range(1, fewThrows ? 5 : 20)};
    co_await throwBall(aim, dice);

    setDrawText("");
    setDrawn(number);
    setTrophy(*number);
    engine::Sound::play("number-" + numberName(*number));
    refreshResults();
    co_await engine::wait(W);

    const std::vector<int> winners = atStake ? stakedSpotsOn(*number) : std::vector<int>();
    sweep_.mark(winners);
    co_await backToTable();

    if (money.totalBet > 0) {
        if (!winners.empty() && money.totalWin > 0)
            engine::Sound::play("win");
        co_await sweep_.flyLost(W);
        if (!winners.empty())
            co_await sweep_.flyWon(W);
    }
    co_await engine::wait(0.5 * W);
    // The stakes so far counted against the draw that is now over.
    co_await reloadStakesOfTheDay();
    Globals::pays.stakesOfTheDay.clear();
}

double RouletteMainScript::stakeTotal() const {
    return RouletteGame::stakeTotal() * draws_.covered();
}

void RouletteMainScript::rememberBet() {
    // A bet of the player's own sends the auto-play window away; one of auto play's rounds leaves it.
    if (!autoPlay_.running())
        autoPlay_.OnClickAutoClose();
    autoRunSent_ = autoPlay_.running();
    RouletteGame::rememberBet();
    const std::vector<wire::DateTime> chosen = draws_.chosenDraws();
    drawsSent_ = true;
    boardBooked_ = false;
    boardInDraw_ = chosen.empty() || std::ranges::count(chosen, Globals::clock.timeLastDraw) > 0;
}

void RouletteMainScript::repeatBet() {
    // Auto play buys no draw twice: a draw that a ticket sold earlier holds goes by without a new one.
    if (autoPlay_.running() && timed() && DrawChoice::isHeld(wire::clockText(Globals::clock.timeLastDraw)))
        return;
    // The table is cleared before the balance is asked, so that a last bet that it does not cover leaves
    // the table empty. Auto play lays the bet over what lies there.
    if (bettingOpen() && !autoPlay_.running() && !book().lastBet().empty())
        clearBoard();
    // The last bet is for the awaited draw alone, whatever draws its ticket had; the player chooses
    // further draws afresh.
    if (bettingOpen() && !lastBetRefusal())
        draws_.clear();
    RouletteGame::repeatBet();
}

void RouletteMainScript::saleAccepted(const wire::SaleReply& reply) {
    RouletteGame::saleAccepted(reply);
    boardBooked_ = true;
    // The board gives way to what is at stake in the awaited draw, which its ticket may not be part of.
    if (timed() && !bettingOpen() && !showing())
        layTicketsOfDraw();
}

std::vector<std::string> RouletteMainScript::ticketsInDraw() const {
    if (!timed())
        return GameScreen::ticketsInDraw();
    std::vector<std::string> tickets;
    for (const Globals::history_struct* row : DrawChoice::ticketsInAwaitedDraw())
        if (!std::ranges::count(tickets, row->trans_id))
            tickets.push_back(row->trans_id);
    return tickets;
}

bool RouletteMainScript::layTicketsOfDraw() {
    // Before its reply, a board sold for this draw has no row yet and stands for itself.
    Stakes stakes = sold() && boardInDraw_ && !boardBooked_ ? feltStakes() : Stakes();
    for (const Globals::history_struct* row : DrawChoice::ticketsInAwaitedDraw())
        std::ranges::copy(stakesOf(*row), std::back_inserter(stakes));
    // A board that never went out lies as it is, and is swept as the draw ends.
    if (stakes.empty() && !sold())
        return false;
    // The ticket has its draws now; the stake readout counts this draw alone.
    if (std::exchange(drawsSent_, false))
        draws_.clear();
    layOut(stakes);
    return !stakes.empty();
}

Stakes RouletteMainScript::stakesOf(const Globals::history_struct& row) const {
    const std::vector<FeltSpot>& felt = feltOf(pockets());
    Stakes stakes;
    for (const Globals::SoldBet& bet : row.bets) {
        const auto spot = std::ranges::find(felt, bet.nballs, &FeltSpot::numbers);
        if (spot != felt.end())
            stakes.push_back({static_cast<int>(spot - felt.begin()), bet.nbet});
    }
    return stakes;
}

void RouletteMainScript::clearBoard() {
    BoardGame::clearBoard();
    if (showing())
        return;
    wheel_.removeBall();
    setDrawn({});
    setTrophy(-1);
}

void RouletteMainScript::setDrawn(std::optional<int> number) {
    drawn_ = number ? entryOf(*number) : QVariantMap();
    if (number)
        drawn_["facts"] = factsOf(*number);
    emit resultChanged();
}

void RouletteMainScript::setDrawText(const std::string& text) {
    drawText_ = QString::fromStdString(text);
    emit resultChanged();
}

} // namespace vesk::roulette
