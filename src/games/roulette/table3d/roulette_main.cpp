#include "games/roulette/table3d/roulette_main.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk::roulette {
namespace {

using Globals::money;

GameScreen::Settings tableSettings() {
    const char drtype = Globals::currentGame().dr_type;
    const QString kind = drtype == Globals::DRTYPE_TIMER  ? "TIMER"
                         : drtype == Globals::DRTYPE_SPIN ? "SPIN"
                                                          : "TABLE";
    const bool inPoints = Globals::deployment.m_gameIndex == 1 || Globals::deployment.m_gameIndex == 3;
    return {.levels = {.kinds = {{"Inner", 0}, {"Outer", 6}},
                       .choice = LevelSelector::Settings::Choice::UnlessKnown,
                       .asksStatusOfTimedGames = false},
            .countdown = {.warnAt = 10, .warningTicks = 4, .calm = Qt::white},
            .history = {.title = "ROULETTE " + kind + " PLAY HISTORY",
                        .betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                        .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN"},
            .autoPlay = {.leadIn = 1},
            .ticketCaption = "Tran Id:-",
            .stripLength = 25,
            .stripGrows = true};
}

const QList<int> chipValues{1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10'000};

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

RouletteMainScript::RouletteMainScript(int pockets, int groups)
    : RouletteGame(tableSettings(), pockets, groups, {.values = chipValues, .selected = 1}), wheel_(pockets) {
    MessageBox::instance().serverBoxCloses = true;
    connect(this, &QObject::destroyed, [] { MessageBox::instance().serverBoxCloses = false; });
    connect(&chips_, &ChipRack::selectedChanged, this, [this] { setTrophy(-1); });
}

void RouletteMainScript::begin() {
    chips_.offer(playScheme(level()));
    emit tableStateChanged();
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
    for (bool* control : {&now.betting, &now.play, &now.clear, &now.undo, &now.remove, &now.lastBet,
                          &now.doubleUp, &now.autoPlay})
        *control = *control && tableOpen();
    now.playShown = !timed();
    now.exit = now.exit && !sold();
    return now;
}

void RouletteMainScript::press(int spot) {
    if (!controls().betting)
        return;
    if (removing()) {
        if (book()[spot] > 0)
            commit(takingOff(spot, book()[spot]));
    } else if (Globals::login.UserType == 0) {
        placeChip(spot, money.userMoney);
    }
}

void RouletteMainScript::dragOver(const QList<int>& spots) {
    if (!controls().betting || spots.isEmpty())
        return;
    setRemoving(false);
    for (const int spot : spots)
        placeChip(spot, money.userMoney - money.totalBet);
}

void RouletteMainScript::placeChip(int spot, double available) {
    const int amount = CheckBetLimit(spot);
    if (available < amount)
        return MessageBox::ShowError("Low Points");
    if (fits(spot, book()[spot] + amount, limitAt(spot).max)) {
        engine::Sound::play("chip");
        commit({{spot, amount}});
    }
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
    engine::Sound::play("chip");
    commit(takingOff(spot, stake - chip >= limitAt(spot).min ? chip : stake));
}

void RouletteMainScript::Undone() {
    setRemoving(false);
    BoardGame::Undone();
}

BoardGame::Refusal RouletteMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No Last Bet Available!!";
    // The last bet takes the place of what lies on the table.
    double available = money.userMoney + money.totalBet;
    for (const auto [spot, amount] : book().lastBet()) {
        if ((available -= amount) < 0)
            return "Low Points!!";
        if (amount + previousBet(spot) > limitAt(spot).max)
            return "You reached Your UpperLimit in  " + getTag(tuppleAt(spot));
    }
    return {};
}

BoardGame::Refusal RouletteMainScript::doubleUpRefusal() const {
    double doubled = 0;
    Refusal overLimit;
    for (const auto [spot, amount] : book().doublingOfLastBet()) {
        doubled += 2.0 * amount;
        if (2 * amount + previousBet(spot) > limitAt(spot).max) {
            overLimit = " You reached Your UpperLimit in  " + getTag(tuppleAt(spot));
            break;
        }
    }
    return money.userMoney < doubled ? "Low Points!!" : overLimit;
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
    const std::optional<int> number = numberOf(draw);
    if (!number)
        co_return;

    setDrawText("DRAW: " + Globals::round.resultdrawtime + "\nDATE: " + Globals::round.resultDrDate +
                "\nPLAYER: " + std::to_string(Globals::login.machine));
    engine::Random dice(seedOfDraw());
    const bool fewThrows = Globals::deployment.m_gameIndex == 1 || Globals::deployment.m_gameIndex == 3;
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

    const std::vector<int> winners = sold() ? stakedSpotsOn(*number) : std::vector<int>();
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
    reloadStakesOfTheDay();
    Globals::pays.stakesOfTheDay.clear();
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
