/*
 * Runs the betting screen of the horse race, from ticking horses to racing the drawn result and
 * listing past tickets. Ticks collect in mainBet_ and move into the cart, while the advanced grids
 * keep their own quantities; stakes() joins both, and the total, the price and the bets sent are
 * all derived from it. A change in the cart or the grids triggers a recount, which also refreshes
 * the bound properties. A current draw that arrives during a race is held in raceNext_ and handed
 * on once the betting screen is back.
 */
#include "games/derby/derby_main.h"

#include "engine/sound.h"
#include "games/derby/scene/silks.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk {
namespace {

using derby::HorseBet;
using derby::noHorse;
using derby::noPlaces;
using derby::Places;

// Shared by the countdown settings and saleRefused(), so that betting is not reopened at or below
// the count at which it closes.
constexpr int closeAt = 5;

GameScreen::Settings settings() {
    return {
        .levels = {.choice = LevelSelector::Settings::Choice::NoLevels},
        .countdown = {.format = Countdown::Settings::Format::Clock, .closeAt = closeAt, .calm = Qt::black},
        .history = {.resultsOfSalesOnly = true},
        .stripLength = GameScreen::Settings::everyDraw,
        .stripTakesOtherDraws = false};
}

// The last detail of a draw carries the result. No details, or a text without a usable number,
// give no winners.
std::optional<Places> winnersOf(const wire::Draw& draw) {
    return draw.details.empty() ? std::nullopt : derby::ShowResults(draw.details.back().slno);
}

} // namespace

DerbyMainScript::DerbyMainScript() : GameScreen(settings()) {
    const auto recount = [this] {
        Globals::setTotalBet(Globals::priceOf(TotalQuantity()));
        emit betsChanged();
    };
    connect(&cart_, &Cart::changed, this, recount);
    connect(&playMode_, &DerbyPlayModeScript::changed, this, recount);
    // A replaced grid empties the cart, so cart bets and grid bets are not sold together. The play
    // mode emits changed() right after gridChanged(), and the recount then sees the emptied cart.
    connect(&playMode_, &DerbyPlayModeScript::gridChanged, this, &DerbyMainScript::ClearMainScheme);
}

void DerbyMainScript::begin() {
    lastBetUsable_ = Globals::run.m_derbyLastBet && !Globals::round.DrawResultList.empty();
}

Controls DerbyMainScript::controls() const {
    Controls controls = GameScreen::controls();
    controls.clear = controls.betting;
    controls.lastBet = inMainScheme() && lastBetUsable_;
    // Last bet and double-up are shown in turn: once the last bet is in the cart, doubling takes
    // its place until the board is cleared.
    controls.lastBetShown = !m_lastBetClick;
    controls.doubleUp = inMainScheme();
    controls.doubleUpShown = m_lastBetClick;
    return controls;
}

double DerbyMainScript::price() {
    return Globals::price();
}

/// Play with nothing to send forgets the last bet, as a sale of an empty cart would.
bool DerbyMainScript::answers(Control control) const {
    return control == Control::Play && bettingOpen();
}

void DerbyMainScript::answer(Control) {
    m_savedLsit.clear();
}

bool DerbyMainScript::inMainScheme() const {
    return bettingOpen() && playMode_.CurrentScheme() == DerbyPlayModeScript::MainScheme;
}

void DerbyMainScript::select(Places places) {
    mainBet_ = places;
    emit betsChanged();
}

// Ticking the horse that already stands in the place takes it off again. The change is tried on a
// copy and dropped if the horse would then stand twice: with horse 0 in first place, toggle(1, 0)
// counts two and changes nothing.
void DerbyMainScript::toggle(int place, int horse) {
    Places places = mainBet_;
    places.at(place) = places.at(place) == horse ? noHorse : horse;
    if (inMainScheme() && std::ranges::count(places, horse) <= 1)
        select(places);
}

void DerbyMainScript::LPButtonClick() {
    if (!inMainScheme())
        return;
    engine::Sound::play("lucky-pick");
    // Three of the twelve lots leave their place open, and none is the horse "Z".
    Places places;
    // Lots 4, 10 and 0 become the bet "5-1".
    std::ranges::transform(engine::TRandom::GenerateRandom(3, 0, 12), places.begin(),
                           [](int lot) { return lot < 9 ? lot : noHorse; });
    select(places);
}

// A refused row leaves the ticks as they are, so the player can correct the quantity or clear the
// cart; they are taken off only after the row is in.
void DerbyMainScript::AddToCart(const QString& quantity) {
    if (!inMainScheme())
        return;
    if (quantity.isEmpty())
        return MessageBox::Show("Please enter the quantity!");
    if (mainBet_ == noPlaces)
        return MessageBox::Show("Place your Bets Please!");
    // The row keeps noHorse for open places, and stakes() reads the three entries back in the same
    // order.
    if (!cart_.AddRow({playOptionName().toStdString(), {mainBet_.begin(), mainBet_.end()}, quantity.toInt()}))
        return MessageBox::Show("No More than 10 bets");
    select(noPlaces);
}

void DerbyMainScript::OnClickLastBet() {
    if (!controls().lastBet)
        return;
    if (m_savedLsit.empty())
        return MessageBox::Show("No last bet available");
    // The last bet takes the place of what the cart holds.
    if (!Globals::affords(Globals::priceOf(quantityOf(m_savedLsit) - cart_.quantity())))
        return MessageBox::ShowError("Low Balance");
    // Set ahead of restore(), so that a change reported by the cart already finds double-up on
    // offer.
    m_lastBetClick = true;
    cart_.restore(m_savedLsit);
    select(noPlaces);
}

void DerbyMainScript::DoubleBet() {
    if (!controls().doubleUp)
        return;
    // Doubling adds the present amount once more, so that amount is what the balance must still
    // cover.
    if (!Globals::affords(cart_.amount()))
        return MessageBox::ShowError("Low Balance");
    cart_.doubleUp();
    select(noPlaces);
}

void DerbyMainScript::ClearMainScheme() {
    m_lastBetClick = false;
    mainBet_ = noPlaces;
    cart_.ClearCart();
}

// Empties the cart and the grids but stays on the shown grid, whereas clearBoard() also goes back
// to the main scheme.
void DerbyMainScript::ClearBets() {
    if (!bettingOpen())
        return;
    ClearMainScheme();
    playMode_.clear();
}

void DerbyMainScript::clearBoard() {
    ClearMainScheme();
    playMode_.MainButtonOnclick();
}

// Joins grid and cart bets into the one list that is counted, priced and sent. Empty grid cells,
// unfinished box combinations and overwritten fields arrive with quantity 0 and are dropped here,
// so that no bet without tickets is written.
std::vector<derby::Stake> DerbyMainScript::stakes() const {
    std::vector<derby::Stake> stakes = playMode_.stakes();
    for (const MyCart& row : cart_.cartList())
        stakes.push_back({{{row.myBets[0], row.myBets[1], row.myBets[2]}}, row.myQuantity});
    std::erase_if(stakes, [](const derby::Stake& stake) { return stake.quantity == 0; });
    return stakes;
}

int DerbyMainScript::TotalQuantity() const {
    int total = 0;
    for (const derby::Stake& stake : stakes())
        total += stake.quantity;
    return total;
}

QString DerbyMainScript::amount() const {
    return QString::fromStdString(Globals::numberText(Globals::priceOf(TotalQuantity())));
}

// Open places get random filler digits, so writing the same bets twice can give different codes
// for the same stakes.
void DerbyMainScript::writeBets(wire::BetWriter& bets) const {
    for (const auto& [bet, quantity] : stakes())
        bets.coded(bet.code(engine::random()), quantity);
}

// Only cart rows are remembered. After a sale from the grids the saved list is empty, and
// OnClickLastBet() reports that there is no last bet.
void DerbyMainScript::rememberBet() {
    m_savedLsit = cart_.cartList();
}

void DerbyMainScript::bettingClosed() {
    // Horses that are ticked but not yet added to the cart are no stake, so they are not part of
    // this sale.
    select(noPlaces);
    sell();
}

/// The bets stay, since a grid takes long to fill, and may be sent again while there is time.
void DerbyMainScript::saleRefused() {
    // Taking the flag down while testing it makes a second refusal of the same sale do nothing.
    if (!std::exchange(Globals::round.timerBetPlaced, false))
        return;
    Globals::showBalance();
    emit cleared();
    // A timed round reopens at a count of 6 but not at 5, and not at all while a race is shown.
    if (!showing() && (!timed() || countdown_.counter() > closeAt))
        Globals::RestartBroadcastReseiver(Globals::Gate::Open);
}

// A current draw that comes during a race waits in raceNext_, where a later one replaces it. Other
// draws pass straight on.
void DerbyMainScript::resultArrived(const wire::Draw& draw, bool current) {
    if (showing() && current)
        raceNext_ = draw;
    else
        GameScreen::resultArrived(draw, current);
}

// The draw is taken by value because the coroutine outlives the call that starts it. A result that
// names a horse twice, such as 112, is not raced, and then the last bet is not unlocked either.
engine::Steps DerbyMainScript::show(wire::Draw draw) {
    const auto winners = winnersOf(draw);
    if (winners && derby::allDifferent(*winners)) {
        co_await race_.run(*winners);
        Globals::run.m_derbyLastBet = lastBetUsable_ = true;
        showTotalWin();
        co_await race_.showPodium();
    }
    // Started as a sequence of its own: raceWhenBack() waits for this show to end, so awaiting it
    // here would never finish.
    if (raceNext_)
        nextRace_.start(raceWhenBack());
}

engine::Steps DerbyMainScript::raceWhenBack() {
    // The round ends, and betting opens again, once this show has returned.
    while (showing())
        co_await engine::nextFrame();
    // Emptied before the draw is passed on, so that the next show() does not find it again and
    // race it twice.
    if (const auto next = std::exchange(raceNext_, std::nullopt))
        GameScreen::resultArrived(*next, true);
}

// Unlike show(), this accepts a result with a repeated horse, so such a draw is still listed
// though it was not raced.
ResultEntry DerbyMainScript::readResult(const wire::Draw& draw) const {
    const auto winners = winnersOf(draw);
    if (!winners)
        return {};
    return {draw.details.back().slno, {winners->begin(), winners->end()}, {draw.details.back()}};
}

QVariant DerbyMainScript::stripEntry(const wire::Draw& draw) const {
    const auto winners = winnersOf(draw);
    return winners ? QVariant(QVariantList(winners->begin(), winners->end())) : QVariant();
}

std::vector<HistorySource::Line> DerbyMainScript::ticketDetail(const Globals::history_struct& row) const {
    const auto result = derby::ShowResults(row.result);
    std::vector<Line> lines;
    for (const SoldBet& sold : row.bets) {
        // Series 3129 is a front pair on digits 1 and 2, labelled "23-". Text that is no number
        // becomes 0, which booked() rejects, and the line then has an empty label and no win.
        const auto bet = HorseBet::booked(wire::parseInt(sold.series).value_or(0));
        lines.push_back({bet ? derby::labelOf(bet->places) : "", std::to_string(sold.nbet),
                         bet && result && bet->wins(*result)});
    }
    return lines;
}

std::string DerbyMainScript::resultCell(const Globals::history_struct& row) const {
    const auto result = derby::ShowResults(row.result);
    return result ? derby::labelOf(*result) : "";
}

// A bet without horses matches no kind, and HorseBet::playOptionName() would throw on it, hence
// the empty name.
QString DerbyMainScript::playOptionName() const {
    return mainBet_ == noPlaces ? "" : QString::fromStdString(HorseBet{mainBet_}.playOptionName());
}

QVariantList DerbyMainScript::silks() const {
    QVariantList all;
    for (const derby::Silks& silks : derby::silks)
        all << QVariantMap{
            {"label", silks.label}, {"body", silks.body}, {"trim", silks.trim}, {"ink", silks.ink}};
    return all;
}

QVariantList DerbyMainScript::pays() const {
    QVariantList all;
    for (const auto& row : Globals::pays.scheme.rows)
        all << row.win_amt;
    return all;
}

} // namespace vesk
