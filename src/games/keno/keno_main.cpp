/*
 * Runs the keno screen from the picks to the result. Picks on the board become a cart row, the
 * cart's rows become the sale, and the drawn balls go through the bowl before the win is shown.
 * Picks change only through setPicks, and the cart's changed signal keeps the total bet and the
 * double-up state in step. rememberBet copies the cart at the sale, and repeatBet puts that copy
 * back. The result sheet runs beside this, with a counter that tells a wanted answer from an
 * outdated one.
 */
#include "games/keno/keno_main.h"

#include "engine/random.h"
#include "engine/sound.h"
#include "links/trdb.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

#include <cmath>

namespace vesk {
namespace {

using namespace std::chrono_literals;

constexpr double aCent = 0.01;
using Globals::history_struct;

GameScreen::Settings kenoSettings() {
    GameScreen::Settings settings;
    settings.levels.choice = LevelSelector::Settings::Choice::NoLevels;
    settings.history.resultsOfSalesOnly = true;
    settings.countdown.format = Countdown::Settings::Format::Clock;
    settings.winSeconds = 2;
    settings.noWin = "0";
    settings.lastSeconds = {.below = 6, .text = "No more Bets Allowed!"};
    return settings;
}

} // namespace

KenoMainScript::KenoMainScript() : GameScreen(kenoSettings()), pays_(Globals::pays.scheme) {
    connect(&cart_, &Cart::changed, this, [this] {
        // An emptied cart no longer holds the last bet, so Double Up gives way to Last Bet again.
        // The flag is only ever lowered here; repeatBet raises it.
        lastBet1_ = lastBet1_ && !cart_.empty();
        Globals::setTotalBet(cart_.amount());
    });
    // The cart window goes when another one opens, and with all of them when betting closes.
    connect(this, &GameScreen::windowChanged, this, [this] {
        cartOpen_ = false;
        emit cartOpenChanged();
        showOwnDraws();
    });
}

double KenoMainScript::price() {
    return Globals::price();
}

Controls KenoMainScript::controls() const {
    Controls now = GameScreen::controls();
    now.clear = now.betting && !bet_.empty();
    now.lastBet = now.betting && !m_m_saveCartList_.empty();
    // The two buttons take turns: exactly one of them is shown, and during auto play it is Last
    // Bet.
    now.doubleUpShown = lastBet1_ && !autoPlay_.running();
    now.lastBetShown = !now.doubleUpShown;
    now.doubleUp = now.betting && lastBet1_;
    now.exit = now.exit && (timed() || bettingOpen());
    return now;
}

void KenoMainScript::PlacingBets(int index) {
    if (autoPlay_.running() || showing())
        return;
    // Asked before the general betting check, which returns without a word, so that the player
    // gets to read the reason.
    if (const auto refusal = lastSecondsRefusal())
        return MessageBox::Show(*refusal);
    if (!controls().betting)
        return;

    engine::Sound::play("chip-select");
    QList<int> picks = bet_;
    // A press on a number already picked takes it back. The change is made on a copy, so an
    // eleventh pick is refused with the ten on the board untouched.
    if (!picks.removeOne(index))
        picks << index;
    if (picks.size() > keno::mostPicks)
        return MessageBox::Show("No more than 10 BETs!");
    setPicks(picks);
}

void KenoMainScript::LuckyPickOnClick(const QString& count) {
    if (!controls().betting)
        return;
    const auto luckyNumber = wire::parseInt(count.toStdString());
    if (!luckyNumber)
        return MessageBox::Show("Please select a NUMBER!");
    const std::vector<int> luckyPicks = engine::TRandom::GenerateRandom(*luckyNumber, 0, keno::boardSize);
    // The lucky numbers replace the picks on the board; they are not added to them.
    setPicks({luckyPicks.begin(), luckyPicks.end()});
    engine::Sound::play("lucky-pick");
}

void KenoMainScript::ClearBets() {
    setPicks({});
}

void KenoMainScript::setPicks(QList<int> picks) {
    std::ranges::sort(picks);
    bet_ = std::move(picks);
    emit betChanged();
}

std::string KenoMainScript::refusalOf(std::optional<int> quantity) const {
    if (!quantity)
        return "Please enter the QUANTITY!";
    if (*quantity <= 0)
        return "The QUANTITY should be more than 0!";
    if (bet_.empty())
        return "Place your BETs please!";
    // With 95 tickets in the cart, 5 more pass and 6 are refused. Comparing with the remaining
    // room, instead of adding up, keeps a huge entry from overflowing.
    if (*quantity > keno::KenoBetUpperLimit - cart_.quantity())
        return "Upper Limit Reached";
    return {};
}

void KenoMainScript::AddToCart(const QString& quantity) {
    if (!controls().betting)
        return;
    // The balance must be above what the cart already costs; whether it covers the new row is the
    // server's to say.
    if (!Globals::affords(aCent))
        return MessageBox::Show("Low Balance");
    if (cart_.full())
        return MessageBox::Show("You have reached Maximum Cart capacity!");
    // The button is heard once the cart has room, whatever the quantity and the picks then say.
    engine::Sound::play("button");
    const auto tickets = wire::parseInt(quantity.toStdString());
    if (const std::string refusal = refusalOf(tickets); !refusal.empty())
        return MessageBox::Show(refusal);
    cart_.AddRow({.myBets = {bet_.begin(), bet_.end()}, .myQuantity = *tickets});
    ClearBets();
}

void KenoMainScript::CartWindowSetActive() {
    if (!controls().betting)
        return;
    if (cart_.empty())
        return MessageBox::Show("Your CART is EMPTY!");
    engine::Sound::play("button");
    cartOpen_ = true;
    emit cartOpenChanged();
}

void KenoMainScript::OnClickLastBet() {
    // A cart that already holds the last bet is not filled a second time; from there the player
    // can only double it.
    if (controls().lastBet && !lastBet1_)
        repeatBet();
    else
        refuse(Control::LastBet);
}

bool KenoMainScript::answers(Control control) const {
    // Only an empty memory gets the message, and only while betting is open; it would be untrue in
    // any other case.
    return control == Control::LastBet && controls().betting && m_m_saveCartList_.empty();
}

void KenoMainScript::answer(Control) {
    MessageBox::Show("No last bet available");
}

void KenoMainScript::DoubleBet() {
    if (!controls().doubleUp)
        return;
    const int doubled = 2 * cart_.quantity();
    // Doubling costs the cart's present amount once more, so only that extra is asked for. The
    // ticket limit applies to the whole: 50 tickets may become 100, but 51 may not become 102.
    if (!Globals::affords(cart_.amount()))
        return MessageBox::Show("No enough balance");
    if (doubled > keno::KenoBetUpperLimit)
        return MessageBox::Show("Upper Limit Reached!");
    cart_.doubleUp();
}

void KenoMainScript::rememberBet() {
    // The sale goes out, by Play or by the countdown: the button sounds, and the cart window is heard put
    // away for the draw.
    engine::Sound::play("button");
    engine::Sound::play("cart-remove");
    // Copied while the cart still has its rows, as clearBoard empties it. The picks left on the
    // board were never put in the cart and are not remembered.
    m_m_saveCartList_ = cart_.cartList();
    ClearBets();
}

void KenoMainScript::repeatBet() {
    // Raised before the rows return, so that the cart's changed handler already finds it and can
    // lower it again if the cart is empty.
    lastBet1_ = true;
    cart_.restore(m_m_saveCartList_);
}

void KenoMainScript::clearBoard() {
    ClearBets();
    bowl_.clearMarks();
    cart_.ClearCart();
}

void KenoMainScript::writeBets(wire::BetWriter& bets) const {
    for (const MyCart& row : cart_.cartList())
        keno::writeRow(bets, row.myBets, row.myQuantity);
}

std::optional<SoldBet> KenoMainScript::readLine(const wire::sale_result_detail& line) const {
    return keno::readRow(line);
}

ResultEntry KenoMainScript::readResult(const wire::Draw& draw) const {
    // The win is cut to whole units, not rounded: 12.75 counts as 12.
    return {.resultArray = keno::ballsOf(draw), .winnings = [](double win) { return std::trunc(win); }};
}

engine::Steps KenoMainScript::show(wire::Draw draw) {
    co_await bowl_.StartAnimation(keno::ballsOf(draw));
    if (showTotalWin() > 0)
        engine::Sound::play("win");
}

QVariantList KenoMainScript::scheme() const {
    QVariantList rows;
    for (int matches = 1; matches <= keno::mostPicks; ++matches) {
        QVariantList cells;
        for (int picks = 1; picks <= keno::mostPicks; ++picks)
            cells << pays_.shown(matches, picks);
        rows.push_back(cells);
    }
    return rows;
}

QVariantList KenoMainScript::OpenResult() const {
    QVariantList lines;
    for (const history_struct& row : Globals::round.listHistory)
        lines.prepend(QVariantMap{{"time", QString::fromStdString(row.play_draw.substr(0, 5))},
                                  {"balls", QVariantList(row.resultArray.begin(), row.resultArray.end())}});
    return lines;
}

void KenoMainScript::ResultSheet(int day, int month, int year, const QString& shown) {
    using namespace std::chrono;
    // Taken before the date is checked, so that even an impossible day makes an answer still under
    // way outdated.
    const int asked = ++sheetsAsked_;
    // An empty list, unlike null, means that a day was chosen. For 31 February nothing is fetched
    // and the list stays empty.
    sheet_ = QVariantList();
    sheetDate_ = shown;
    sheetComing_ =
        year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)).ok();
    if (sheetComing_) {
        const wire::b_date date{day, month, year};
        sheets_.start([this, date, asked] { return fetchSheet(date, asked); });
    }
    emit sheetChanged();
}

engine::Steps KenoMainScript::fetchSheet(wire::b_date date, int asked) {
    std::vector<wire::Draw> draws;
    co_await TRDB::objTrdb->Get_Results(Globals::currentGame().lt_code, date, draws);
    // The player may have moved on during the wait. If sheet 1 arrives after sheet 2 was asked
    // for, it leaves without touching the list or the waiting flag, which now belong to sheet 2.
    if (asked != sheetsAsked_)
        co_return;
    QVariantList lines;
    for (const wire::Draw& draw : draws) {
        const std::vector<int> balls = keno::ballsOf(draw);
        lines.prepend(
            QVariantMap{{"time", QString::fromStdString(wire::Get_HDR_Time(draw.draw_time).substr(0, 5))},
                        {"balls", QVariantList(balls.begin(), balls.end())}});
    }
    sheet_ = lines;
    sheetComing_ = false;
    emit sheetChanged();
}

void KenoMainScript::showOwnDraws() {
    // Disowns a sheet still on its way, which would otherwise replace the tickets' own draws when
    // it arrives.
    ++sheetsAsked_;
    sheet_ = QVariant();
    sheetComing_ = false;
    emit sheetChanged();
}

std::vector<HistorySource::Line> KenoMainScript::ticketDetail(const history_struct& row) const {
    std::vector<Line> lines;
    for (const SoldBet& bet : row.bets) {
        const auto stake = static_cast<float>(Globals::priceOf(bet.nbet));
        // Picks and balls both count from 1 here, as the server sends them, while the board's
        // picks count from 0. A row without a win shows 0 and is marked as not won.
        const auto win = pays_.win(stake, bet.nballs, row.resultArray);
        lines.push_back({keno::joined(bet.nballs),
                         Globals::numberText(stake) + " : " + Globals::numberText(win.value_or(0)),
                         win.has_value()});
    }
    return lines;
}

std::string KenoMainScript::resultCell(const history_struct& row) const {
    constexpr std::size_t firstLine = 11;
    const std::span<const int> balls = row.resultArray;
    if (balls.size() <= firstLine)
        return keno::joined(balls);
    // Twenty balls break into lines of 11 and 9; the dash before the break shows that the list
    // goes on.
    return keno::joined(balls.first(firstLine)) + "-\n" + keno::joined(balls.subspan(firstLine));
}

} // namespace vesk
