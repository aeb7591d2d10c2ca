/*
 * Plays a number game on boards whose stakes share one numbering of spots. A press becomes a
 * change in placementOn or placeOnLine, which test balance, maximum and bet count, and reaches the
 * book through commit. When a draw arrives, show reads it by the rules, spins the wheels,
 * refreshes the strip where that takes the round, and hands over to the game's own settle. Sold
 * bets and the stored result meet again in ticketDetail, which works out the wins. Pays are taken
 * once, in the constructor, while limits are looked up at each use.
 */
#include "table/number_game.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "table/jackpot.h"
#include "wire/text.h"

namespace vesk {
namespace {

using Globals::money;
using std::to_string;

constexpr int betCountLimit = 1000;
/// Long enough for the server clock to have passed the draw, so that the next one is aimed at.
constexpr double pauseAfterUnreadableDraw = 2;

/// Double-up, and nothing else, is refused in the last seconds before a timed draw.
GameScreen::Settings withLastSeconds(GameScreen::Settings screen) {
    // Overwrites what the game's own settings held here, so values given for the last seconds in a
    // Setup have no effect.
    screen.lastSeconds = {.below = 6, .text = "No More Bets Please"};
    return screen;
}

} // namespace

// The base is built first and reads the parameter while it is still whole. The wheel reads the
// member instead, since the parameter has been moved from by then; setup_ must therefore stay
// declared before wheel_.
NumberGame::NumberGame(Setup setup)
    : BoardGame(withLastSeconds(setup.screen), setup.rules.spotCount(), setup.chips),
      setup_(std::move(setup)), wheel_(setup_.rings, setup_.wheelSounds) {
    // Needs at least one board. Rows count from 0, so a highest payRow of 2 asks for 3 pays, and
    // payOf can then look up any board's row.
    const auto lastRow = std::ranges::max(rules().boards, {}, &NumberRules::Board::payRow).payRow;
    pays_ = Globals::keptPays.update(rules().paysName, static_cast<std::size_t>(lastRow) + 1);
}

std::vector<int> NumberGame::spotsOf(int board) const {
    return spotRange(rules().firstSpot(board), rules().boards.at(board).spots());
}

Globals::Limit NumberGame::limitOf(int board) const {
    return Globals::limitOf(rules().boards.at(board).limitColumn);
}

float NumberGame::payOf(int board) const {
    return pays_.at(static_cast<std::size_t>(rules().boards.at(board).payRow));
}

QVariantList NumberGame::boards() const {
    QVariantList list;
    for (int board = 0; board < std::ssize(rules().boards); ++board) {
        const auto [min, max] = limitOf(board);
        // The pay goes through its text, so the double is read from the printed digits rather than
        // widened from the float.
        list << QVariantMap{{"name", QString::fromStdString(rules().boards[board].name)},
                            {"first", rules().firstSpot(board)},
                            {"limits", QString("Min : %1\t Max : %2").arg(min).arg(max)},
                            {"pay", QString::fromStdString(Globals::numberText(payOf(board))).toDouble()}};
    }
    return list;
}

QList<int> NumberGame::boardTotals() const {
    QList<int> totals(rules().boards.size(), 0);
    for (const Stake& stake : book().placed())
        totals[rules().boardOf(stake.spot)] += stake.amount;
    return totals;
}

bool NumberGame::takesStakes() const {
    return bettingOpen() && !autoPlay_.running();
}

bool NumberGame::admitsPress() const {
    if (!takesStakes())
        MessageBox::Show("No More Bets Allowed");
    return takesStakes();
}

int NumberGame::CheckBetLimit(int board, int stake) const {
    return chipOrMinimum(stake, limitOf(board).min);
}

bool NumberGame::hasRoomFor(int newSpots) const {
    // Reaching the limit exactly is allowed: with 990 spots occupied, ten more pass and eleven are
    // refused.
    const bool room = book().occupied() + newSpots <= betCountLimit;
    if (!room)
        MessageBox::ShowError("Bet Limit reached");
    return room;
}

// Tests balance, then maximum, then bet count, and shows only the first refusal. With a minimum of
// 10 and a chip of 5, an empty spot is offered 10. Adding to a spot that already holds a stake
// takes no further room in the count.
std::optional<Stake> NumberGame::placementOn(int spot, double alreadySpent) const {
    const int board = rules().boardOf(spot), stake = book()[spot];
    const int amount = CheckBetLimit(board, stake);
    if (!Globals::affords(alreadySpent + amount))
        MessageBox::ShowError(setup_.lowForPress);
    else if (stake + amount > limitOf(board).max)
        MessageBox::ShowError("You Reached to " + to_string(limitOf(board).max));
    else if (hasRoomFor(stake == 0 ? 1 : 0))
        return Stake{spot, amount};
    return std::nullopt;
}

void NumberGame::press(int spot) {
    if (!admitsPress())
        return;
    if (removing())
        takeOff(spot);
    else if (const auto change = placementOn(spot))
        place({*change});
}

void NumberGame::takeOff(int spot) {
    // The whole stake goes as one negative change; an empty spot commits nothing, so no empty step
    // is made.
    if (book()[spot] > 0)
        commit({{spot, -book()[spot]}});
}

// All spots must lie on one board and the list must not be empty: the first spot supplies the
// board, the limits and the amount for the whole line. The line is laid entirely or not at all, as
// the changes are only collected until every spot has passed.
void NumberGame::placeOnLine(const std::vector<int>& spots, int margin, const std::string& lowBalance) {
    const int board = rules().boardOf(spots.front());
    const int amount = CheckBetLimit(board, book()[spots.front()]);
    if (!Globals::affords(amount * static_cast<double>(spots.size()))) {
        if (!lowBalance.empty())
            MessageBox::ShowError(lowBalance);
        return;
    }

    Stakes changes;
    int newSpots = 0;
    for (const int spot : spots) {
        const int stake = book()[spot];
        // With a maximum of 100, a margin of 10 and a chip of 5, a stake of 85 still passes and
        // one of 86 refuses the line. The message names the number within its board, not the spot.
        if (stake > 0 && stake + chips_.selected() > limitOf(board).max - margin)
            return MessageBox::Show("Upper Limit riched At " + to_string(spot - rules().firstSpot(board)));
        newSpots += stake == 0;
        changes.push_back({spot, amount});
    }
    if (setup_.lineHeardBeforeTheCount) {
        engine::Sound::play("chip");
        if (hasRoomFor(newSpots))
            commit(changes);
    } else if (hasRoomFor(newSpots)) {
        place(changes);
    }
}

void NumberGame::place(const Stakes& changes, const std::string& sound) {
    engine::Sound::play(sound);
    commit(changes);
}

void NumberGame::clearOneBoard(int board) {
    if (takesStakes())
        commit(book().removalOf(spotsOf(board)));
}

bool NumberGame::stakesAreValid() {
    using enum Setup::LimitCheck;
    bool valid = true;
    for (const auto [spot, amount] : book().placed()) {
        // With None the loop ends before the first stake and the answer is true. UpToTheFirst ends
        // it at the stake after the first one out of range, so a single message appears; Every
        // runs on to the end.
        if (setup_.limitsAtPlay == None || (!valid && setup_.limitsAtPlay == UpToTheFirst))
            break;
        const auto [min, max] = limitOf(rules().boardOf(spot));
        if (amount < min || amount > max) {
            MessageBox::Show("Minimum BetLimit " + to_string(amount < min ? min : max));
            valid = false;
        }
    }
    return valid;
}

/// A timed draw that could not be sold to stays locked with its stakes until that draw has been shown, as
/// the player would otherwise stake again on a draw that can no longer be bought.
void NumberGame::saleNotSent() {
    if (!timed())
        return BoardGame::saleNotSent();
    Globals::round.timerBetPlaced = false;
}

bool NumberGame::answers(Control control) const {
    return control == Control::LastBet;
}

void NumberGame::answer(Control control) {
    // Lays nothing itself; it only tells the player why a last bet is refused, and stays silent
    // while betting is not on.
    if (control != Control::LastBet || !controls().betting)
        return;
    if (const Refusal refusal = lastBetRefusal())
        MessageBox::ShowError(*refusal);
}

BoardGame::Refusal NumberGame::lastBetRefusal() const {
    if (!Globals::affords(static_cast<double>(sumOf(book().lastBet()))))
        return setup_.lowForRepeat;
    if (book().lastBet().empty())
        return "No last bet is available.";
    return std::nullopt;
}

BoardGame::Refusal NumberGame::doubleUpRefusal() const {
    if (const auto refusal = lastSecondsRefusal())
        return refusal;
    // What double-up adds is all that the balance must cover: the stake on the board is off it already.
    if (!Globals::affords(static_cast<double>(sumOf(doubling()))))
        return setup_.lowForRepeat;

    // Of several boards at their limit, the one with the shortest numbers is named.
    const NumberRules::Board* refusing = nullptr;
    for (const auto [spot, amount] : book().placed()) {
        const int board = rules().boardOf(spot);
        // A stake of 50 may double to a maximum of 100, while 51 is refused. The strict comparison
        // of digits keeps the first board found when two have numbers of equal length.
        if (2 * amount > limitOf(board).max && (!refusing || rules().boards[board].digits < refusing->digits))
            refusing = &rules().boards[board];
    }
    return refusing ? Refusal(refusing->doubledTooHigh) : std::nullopt;
}

void NumberGame::writeBets(wire::BetWriter& bets) const {
    for (const auto [spot, amount] : book().placed())
        bets.coded(rules().betCode(spot), amount);
}

std::optional<SoldBet> NumberGame::readLine(const wire::sale_result_detail& line) const {
    return rules().readLine(line);
}

ResultEntry NumberGame::readResult(const wire::Draw& draw) const {
    const auto entry = rules().entryOf(draw);
    if (!entry)
        return {};
    // Can be dereferenced without a test, because entryOf returns only lines that resultOf can
    // read.
    const auto [number, multiplier] = *rules().resultOf(*entry);
    const std::string digits = wire::zeroPadded(number, rules().digits);
    return {jackpot() ? withMultiplier(digits, multiplier) : digits, {number, multiplier}, {*entry}};
}

std::vector<HistorySource::Line> NumberGame::ticketDetail(const Globals::history_struct& row) const {
    std::vector<Line> lines;
    for (const SoldBet& bet : row.bets) {
        const NumberRules::Board& board = rules().boards.at(bet.tupple);
        // A bet of a kind that readLine did not recognise has no number; it is listed by its
        // series text and never counts as won.
        const bool known = !bet.nballs.empty();
        const bool won =
            known && !row.resultArray.empty() && bet.nballs[0] == board.winner(row.resultArray[0]);
        // The result array holds the number first and the multiplier second. A stake of 10 at a
        // pay of 9 with a multiplier of 2 wins 180.
        const float win = won ? payOf(bet.tupple) * row.resultArray[1] * bet.nbet : 0;
        lines.push_back(
            {known ? board.detailPrefix + wire::zeroPadded(bet.nballs[0], board.digits) : bet.series,
             amountText(bet.nbet, win), won});
    }
    return lines;
}

// The draw is taken by value so that the coroutine owns it across its waits. An unreadable draw
// ends the show without a spin or a settle.
engine::Steps NumberGame::show(wire::Draw draw) {
    const auto entry = rules().entryOf(draw);
    if (!entry) {
        co_await engine::wait(pauseAfterUnreadableDraw);
        co_return;
    }
    const Result result = *rules().resultOf(*entry);
    co_await wheel_.spin(rules().digitsOf(result.number), result.multiplier);
    // Has to be noted once the wheels stand: if the list holds 7 draws now, refreshResults leaves
    // the wheels alone until it holds more. Otherwise the count stays 0 and any listed draw may
    // turn them.
    if (!setup_.wheelsFollowTheListAfterTheShow)
        drawsAtTheStop_ = Globals::round.DrawResultList.size();
    if (stripTakesTheRound())
        GameScreen::refreshResults();
    co_await settle(result);
}

QVariant NumberGame::stripEntry(const wire::Draw& draw) const {
    // Expects a draw as the result list keeps it, with at least one line. In a jackpot game the
    // prize number of that line must already be the one jackpotEntry wrote, or the multiplier
    // would be wrong.
    const auto result = rules().resultOf(draw.details.front());
    if (!result)
        return {};
    return QVariantMap{{"time", QString::fromStdString(wire::Get_HDR_Time(draw.draw_time))},
                       {"digits", QString::fromStdString(wire::zeroPadded(result->number, rules().digits))},
                       {"multiplier", jackpot() ? QString("%1x").arg(result->multiplier) : ""}};
}

void NumberGame::refreshResults() {
    GameScreen::refreshResults();
    // Spins within one second share a draw time, so only a timed game's list is sure to end with the latest.
    if (const auto& draws = Globals::round.DrawResultList; timed() && draws.size() > drawsAtTheStop_)
        if (const auto latest = rules().resultOf(draws.back().details.front()))
            wheel_.rest(rules().digitsOf(latest->number), latest->multiplier);
}

} // namespace vesk
