/*
 * Translates between the board game's book of stakes and the felt's numbers. Sales, stake lookups
 * and the total start from feltStakes(), which leaves the racetrack groups out. Draws come back
 * through numberOf(), on which readResult() and stripEntry() both depend: when it finds no pocket,
 * they return empty values. The pocket count fixed at construction selects the felt, bounds the
 * valid numbers and goes into each ticket line's judging.
 */
#include "games/roulette/roulette_game.h"

#include "links/trdb.h"
#include "state/globals.h"
#include "wire/text.h"

namespace vesk::roulette {

RouletteGame::RouletteGame(Settings settings, int pockets, int groups, const ChipRack::Settings& chips)
    : BoardGame(std::move(settings), static_cast<int>(feltOf(pockets).size()) + groups, chips),
      pockets_(pockets) {}

Stakes RouletteGame::feltStakes() const {
    Stakes stakes = book().placed();
    // feltSpot() looks a spot up with at() among the felt's spots alone, so a group left in here
    // would fail in stakedSpotsOn() and writeBets().
    std::erase_if(stakes, [this](Stake stake) { return isGroup(stake.spot); });
    return stakes;
}

std::vector<int> RouletteGame::stakedSpotsOn(int number) const {
    std::vector<int> spots;
    for (const Stake& stake : feltStakes())
        if (feltSpot(stake.spot).covers(number))
            spots.push_back(stake.spot);
    return spots;
}

void RouletteGame::writeBets(wire::BetWriter& bets) const {
    for (const auto [spot, amount] : feltStakes()) {
        std::vector<std::string> texts;
        // A spot goes out as one bet however many numbers it has: a split of 17 and 20 passes "17
        // " and "20  " with a single amount.
        for (const int number : feltSpot(spot).numbers)
            texts.push_back(wire::zeroPadded(number, 2) + "  ");
        bets.numbers(texts, amount);
    }
}

std::optional<int> RouletteGame::numberOf(const wire::Draw& draw) const {
    const std::optional<int> number =
        draw.details.empty() ? std::nullopt : wire::parseInt(draw.details.back().slno);
    // A live table reports its zero either way.
    if (number == doubleZero && !timed() && !onDemand())
        return 0;
    // On a timed or on-demand table a double zero gets this far: 38 pockets accept it, 37 refuse
    // it.
    return number && *number >= 0 && *number < pockets_ ? number : std::nullopt;
}

ResultEntry RouletteGame::readResult(const wire::Draw& draw) const {
    const std::optional<int> number = numberOf(draw);
    if (!number)
        return {};
    // The text keeps the draw's own spelling, so it can differ from the number where numberOf()
    // turns a double zero into 0.
    std::string text = draw.details.back().slno;
    std::erase(text, ' ');
    return {text, {*number}, {draw.details.back()}};
}

/// A ticket for several draws has a row for each of them, and its detail lists the bets of them all, each
/// judged by its own draw's result.
std::vector<HistorySource::Line> RouletteGame::ticketDetail(const Globals::history_struct& row) const {
    std::vector<Line> lines;
    for (const Globals::history_struct& each : Globals::round.listHistory) {
        if (!each.isSale() || each.trans_id != row.trans_id)
            continue;
        // A draw without a result still lists its bets, with nothing to judge them by.
        const auto result = each.resultArray.empty() ? std::nullopt : std::optional(each.resultArray[0]);
        for (const SoldBet& bet : each.bets)
            lines.push_back(detailLine(bet.nballs, bet.nbet, result, pockets_));
    }
    return lines;
}

QVariant RouletteGame::stripEntry(const wire::Draw& draw) const {
    const std::optional<int> number = numberOf(draw);
    return number ? entryOf(*number) : QVariant();
}

void RouletteGame::setTrophy(int number) {
    // The new value is stored before the signal goes out, so handlers read it; setting the same
    // number again emits nothing.
    if (std::exchange(trophy_, number) != number)
        emit trophyChanged();
}

engine::Steps RouletteGame::reloadStakesOfTheDay() {
    if (Globals::login.UserType == 0)
        co_await TRDB::objTrdb->fetch(TRDB::dayStakes);
}

} // namespace vesk::roulette
