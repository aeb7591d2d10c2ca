/*
 * Plays Andar Bahar on a controller that it supplies with spots, bet codes, limits and the deal.
 * Spot numbers run through all of it: names are listed by them, and `kindOf` turns them into a
 * column of the limits. `show` deals every card before it marks the winning spots, and the history
 * goes through the shared card functions with this game's `judge`.
 */
#include "games/cards/fun_ab.h"

#include "games/cards/andar_bahar_rounds.h"
#include "games/cards/andar_bahar_rules.h"
#include "games/cards/card_rounds.h"
#include "state/money.h"

namespace vesk {
namespace {

using namespace andar_bahar;

constexpr CardDeal::Pace pace{.flight = 0.5, .turn = 0.4};

} // namespace

FunAB::FunAB()
    : JACKPOT_GAMECONTROLLER(
          {.spots = SpotCount,
           .chips = {.values = {1, 10, 25, 50, 100, 500, 1000, 5000, 25'000, 100'000}, .selected = 10},
           .TimerGameName = "Fun Andar Bahar Timer",
           .SpinGameName = "Fun Andar Bahar Spin"}) {}

QStringList FunAB::spotNames() const {
    QStringList names;
    for (int spot = 0; spot < SpotCount; ++spot)
        names << QString::fromStdString(nameOf(spot));
    return names;
}

QStringList FunAB::odds() const {
    return oddsTexts();
}

QVariantList FunAB::limits() const {
    QVariantList list;
    // Listed in the order of the enum, so that the column from `limitColumn` is also the index
    // into this list.
    for (const Kind kind : {Side, Range, Suit, Colour, Rank}) {
        const auto [min, max] = limitsOfColumn(kind);
        list << QVariantMap{{"min", min}, {"max", max}};
    }
    return list;
}

int FunAB::limitColumn(int spot) const {
    return kindOf(spot);
}

/// Odd and Even stake the ranks, of which the ace is 1.
std::optional<int> FunAB::SelfIndex(int spot) const {
    // The ranks begin at spot 2, so the ace there gives 1 and the king at spot 14 gives 13. Other
    // spots have no number.
    return kindOf(spot) == Rank ? std::optional(spot - FirstRank + 1) : std::nullopt;
}

void FunAB::writeBets(wire::BetWriter& bets) const {
    for (const auto [spot, amount] : book().placed())
        bets.coded(codeOf(spot), amount);
}

engine::Steps FunAB::show(wire::Draw draw) {
    const cards::Result result = cards::resultOf(draw);
    deal_.load(result.cards);
    // Each `next` raises the landed count as it ends, which is what ends this loop. A draw without
    // cards goes straight on to the marks.
    while (!deal_.done())
        co_await deal_.next(pace);
    sweep_.mark(winningSpots(result));
    co_await WinningPopup();
    // The cards stay on the table until the popup is over.
    deal_.clear();
}

ResultEntry FunAB::readResult(const wire::Draw& draw) const {
    // Three characters keep the whole card text, letter, suit and rank. `rowTint` relies on the
    // rank being the last of them.
    return cards::entryOf(draw, 3, Globals::get2Decimal);
}

QVariant FunAB::stripEntry(const wire::Draw& draw) const {
    return stripEntryOf(draw);
}

std::vector<HistorySource::Line> FunAB::ticketDetail(const Globals::history_struct& row) const {
    return cards::detailOf(row, judge);
}

QColor FunAB::rowTint(const Globals::history_struct& row) const {
    // Comes first, so a first-card win on a seven is green, not red.
    if (wonOnFirstCard(row))
        return Qt::green;
    // On a seven both ranges lose.
    return !row.bets.empty() && row.result.ends_with('7') ? QColor(Qt::red) : QColor();
}

} // namespace vesk
