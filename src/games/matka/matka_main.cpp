/*
 * Runs a chip table on which the 230 spots of the panna game are staked, drawn and settled.
 * Presses on a row, a column or a whole panel are turned into a list of spots for stakeOn, the one
 * place that checks and commits such a spread. At a draw, show spins the reels and hands over to
 * OnAnimationEnd, which marks and sweeps the stakes. Spot numbers, codes and winners come from the
 * matka rules, so the table must list its spots in the order of their labels.
 */
#include "games/matka/matka_main.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "table/three_digits.h"
#include "wire/text.h"

namespace vesk {
namespace {

using namespace matka;
using Globals::money;

// The group starts and counts are all multiples of this, so no row reaches into two panels.
constexpr int rowLength = 10;
/// From the start of the spin, while the stakes are being marked.
constexpr double bannerAt = 4;
constexpr double fadeSeconds = 2.4;
constexpr double fadeTurn = 0.3;

ChipTable::Setup setup() {
    const bool inPoints = Globals::deployment.pointsLayout();
    const QList<int> matka_Chipvalue{1, 2, 5, 10, 25, 50, 100, 500, 1000, 5000};
    ChipTable::Setup table{.screen = {.levels = {.kinds = {{"Akda", Akda},
                                                           {"Single panna", SP},
                                                           {"Double panna", DP},
                                                           {"Triple panna", Triple}},
                                                 .tellsClosedWhenTimed = true},
                                      .history = {.betTitle = inPoints ? "BET POINTS" : "TOTAL BET",
                                                  .winTitle = inPoints ? "WIN POINTS" : "TOTAL WIN",
                                                  .resultsOfSalesOnly = true},
                                      // The last bet stands for a while before the next round is played.
                                      .autoPlay = {.between = 2},
                                      .ticketCaption = "Tran Id: "},
                           .chips = {.values = matka_Chipvalue},
                           .texts = {.closed = "No more bets please! ",
                                     .noChip = "Please select a Chip",
                                     .lowBalance = "Low balance",
                                     .upperLimit = "Upper limit is : ",
                                     .nothingToDelete = "Nothing to delete"},
                           .pressSound = ""};
    // The index here becomes the spot number that schemeOf, codeOf and winningSpots count by, so
    // the order must stay that of buttons().
    for (int spot = 0; spot < std::ssize(buttons()); ++spot)
        table.spots.push_back({buttons()[spot], schemeOf(spot), codeOf(spot)});
    return table;
}

std::string tagOf(int spot) {
    return BetButtonCounts[schemeOf(spot)].tag;
}

} // namespace

MatkaMainScript::MatkaMainScript() : ChipTable(setup()) {
    // A change on the board ends the special state; secondaryPress sets it again only after the
    // base class has done its part.
    connect(this, &BoardGame::stakesChanged, this, [this] { emptiedBySecondary_ = false; });
}

// The property is CONSTANT, so a bound view is not told of later changes: the pays have to be in
// place when it first reads them.
QVariantList MatkaMainScript::groups() const {
    QVariantList list;
    for (const Group& group : BetButtonCounts)
        list << QVariantMap{{"start", group.start},
                            {"count", group.count},
                            {"pay", Globals::pays.scheme.pay(schemeOf(group.start))}};
    return list;
}

Controls MatkaMainScript::controls() const {
    Controls now = ChipTable::controls();
    // With the last chip taken off by a secondary press, both buttons follow the betting phase
    // alone, whatever the base class made of the empty board.
    if (emptiedBySecondary_) {
        now.clear = now.betting;
        now.remove = now.betting;
    }
    // A sold round on demand keeps the player here; a timed one adds no such bar.
    now.exit = now.exit && !(onDemand() && sold());
    return now;
}

void MatkaMainScript::secondaryPress(int spot) {
    const bool staked = book().total() > 0;
    ChipTable::secondaryPress(spot);
    // Only a press that brings the total from above zero down to zero counts. On a board that was
    // already empty this gives false.
    emptiedBySecondary_ = staked && book().total() == 0;
}

std::string MatkaMainScript::upperLimitText(int spot) const {
    return ChipTable::upperLimitText(spot) + " in " + tagOf(spot);
}

void MatkaMainScript::betRow(int row) {
    // Row 13, for example, begins at spot 130, the first of Metro_DP, and the tag of that first
    // spot holds for the entire row.
    stakeOn({.spots = spotRange(row * rowLength, rowLength), .where = "in " + tagOf(row * rowLength)});
}

void MatkaMainScript::betColumn(int column) {
    const Group& group = BetButtonCounts.at(playScheme_);
    // Start, number of spots and step: column 2 of the DP panel begins at 132 and takes 90 / 10 =
    // 9 spots, ten apart, up to 212.
    stakeOn({.spots = spotRange(group.start + column, group.count / rowLength, rowLength),
             .where = " in " + tagOf(group.start)});
}

void MatkaMainScript::BetAll() {
    const Group& group = BetButtonCounts.at(playScheme_);
    stakeOn({.spots = spotRange(group.start, group.count),
             .cannotDelete = "You Can't delete all!",
             .lowBalance = "Low balance!"});
}

// The checks run from the cheapest to the most specific, and the first that fails ends the press.
// Nothing touches the board before commit, so a refusal leaves no partial spread behind.
void MatkaMainScript::stakeOn(const Spread& spread) {
    if (!admitsPress())
        return;
    if (removing())
        return MessageBox::Show(spread.cannotDelete);
    if (chips_.selected() <= 0)
        return MessageBox::Show("Please select chip!");

    // The first spot decides for all, though another may hold less and so stay below its minimum.
    const int amount = CheckBetLimit(spread.spots.front());
    Stakes added;
    for (const int spot : spread.spots)
        added.push_back({spot, amount});
    // The spread is priced as a whole: an amount of 10 on the 120 SP spots needs 1200, even if the
    // balance would cover some of them.
    if (!Globals::affords(static_cast<double>(sumOf(added))))
        return MessageBox::Show(spread.lowBalance);
    // The base class text is called by name because the override would add the panel's tag, which
    // spread.where already carries.
    if (const auto spot = firstOverLimit(added))
        return MessageBox::Show(ChipTable::upperLimitText(*spot) + spread.where);
    commit(added);
}

bool MatkaMainScript::answers(Control control) const {
    // Steps in only when there is no last bet to repeat; answer can therefore ignore which control
    // it was given.
    return control == Control::LastBet && bettingOpen() && !autoPlay_.running() && book().lastBet().empty();
}

void MatkaMainScript::answer(Control) {
    MessageBox::Show("No last bet available!");
}

BoardGame::Refusal MatkaMainScript::lastBetRefusal() const {
    if (book().lastBet().empty())
        return "No last bet available!";
    if (!Globals::affords(static_cast<double>(totalLastBet_)))
        return "Low balance";
    return std::nullopt;
}

BoardGame::Refusal MatkaMainScript::doubleUpRefusal() const {
    // Only the stakes that doubling would add are held against the balance, not the doubled total.
    if (!Globals::affords(static_cast<double>(sumOf(doubling()))))
        return "Low balance";
    // The placed stakes are passed as the additions, since doubling lays each of them once more.
    if (const auto spot = firstOverLimit(book().placed()))
        return "Upper limit reached in : " + spotAt(*spot).name;
    return std::nullopt;
}

void MatkaMainScript::DoubleBet() {
    setRemoving(false);
    // The base class handles a disabled button, a refusal and a real doubling. What remains is an
    // enabled button with nothing to double, which gets the hint below.
    if (!controls().doubleUp || doubleUpRefusal() || !doubling().empty())
        return ChipTable::DoubleBet();
    MessageBox::Show("Place last bet to double it!");
    LastBetNotSet();
}

void MatkaMainScript::bettingClosed() {
    MessageBox::Show("No more bets please!");
    ChipTable::bettingClosed();
}

engine::Steps MatkaMainScript::show(wire::Draw draw) {
    // Taken before the first wait, so lastBetRefusal works with this sum from the start of the
    // show.
    totalLastBet_ = sumOf(book().lastBet());
    const std::string panna = threeDigitsOf(draw);
    engine::Sequence banner;
    // The reels take 3 seconds, so the banner at 4 falls into the fade of a sold round. Being
    // local, the sequence lasts no longer than this coroutine.
    banner.start(engine::after(bannerAt, [this] {
        if (sold() && money.totalWin > 0) {
            showTotalWin();
            // Two one-shots together, as one louder fanfare.
            engine::Sound::play("fanfare");
            engine::Sound::play("fanfare");
        }
    }));
    co_await reels_.TweenPLAY(panna);
    co_await OnAnimationEnd(panna);
}

/// As soon as the reels stand. The won chips fade out and back while the lost ones wait, then all fly,
/// rest a second where they have landed, and go with the round.
engine::Steps MatkaMainScript::OnAnimationEnd(std::string panna) {
    refreshResults();
    showTotalWin(false);
    // For 128 the digits add up to 11, so the Akda is 1 and the winners are spots 0 and 10. Stakes
    // on both sound twice below.
    const std::vector<int> winning = winningSpots(panna);
    markStakes(winning);
    // Once for each winning stake: the panna and its Akda may both have won.
    for (const int spot : winning)
        if (sold() && book()[spot] > 0 && money.totalWin > 0)
            engine::Sound::play("win");
    // Without a sale there are no chips to sweep, but the results have been refreshed all the
    // same.
    if (!sold())
        co_return;
    co_await sweep_.fadeWon(fadeSeconds, fadeTurn);
    co_await sweep_.fly(1);
    co_await engine::wait(1);
}

void MatkaMainScript::refreshResults() {
    ChipTable::refreshResults();
    // During a show the reels belong to TweenPLAY, and placing them would break into its run.
    // Otherwise they stand on the last draw of the list.
    if (const auto& draws = Globals::round.DrawResultList; !showing() && !draws.empty())
        reels_.place(threeDigitsOf(draws.back()));
}

ResultEntry MatkaMainScript::readResult(const wire::Draw& draw) const {
    return threeDigitEntry(draw);
}

QVariant MatkaMainScript::stripEntry(const wire::Draw& draw) const {
    const std::string panna = threeDigitsOf(draw);
    if (panna.empty())
        return {};
    return QVariantMap{{"digits", QString::fromStdString(panna)},
                       {"multiplier", ""},
                       {"akda", QString::fromStdString(akdaOf(panna))}};
}

std::string MatkaMainScript::resultCell(const Globals::history_struct& row) const {
    // The result passes through a number, so text that is none shows as -1 and the panna 000 as a
    // single 0.
    return std::to_string(wire::parseInt(row.result).value_or(-1));
}

std::vector<HistorySource::Line> MatkaMainScript::ticketDetail(const Globals::history_struct& row) const {
    std::vector<Line> lines;
    for (const SoldBet& bet : row.bets) {
        const auto [label, won, scheme] = judge(bet.series, row.result);
        // The scheme counts only for a won bet: judge leaves it at Akda for a code it cannot read,
        // and that must not fetch a pay.
        const float pay = won ? Globals::pays.scheme.pay(scheme) : 0;
        lines.push_back({label, amountText(bet.nbet, pay * static_cast<float>(bet.nbet)), won});
    }
    return lines;
}

} // namespace vesk
