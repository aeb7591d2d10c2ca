#include "table/stake_book.h"

#include <algorithm>
#include <limits>

namespace vesk {

Stakes StakeBook::placed() const {
    Stakes stakes;
    for (int spot = 0; spot < size(); ++spot)
        if (amounts_[spot] > 0)
            stakes.push_back({spot, amounts_[spot]});
    return stakes;
}

Stakes StakeBook::placedInOrder() const {
    Stakes stakes = placed();
    std::ranges::sort(stakes, {}, [this](const Stake& stake) { return placedAt_[stake.spot]; });
    return stakes;
}

int StakeBook::add(Stake change) {
    int& amount = amounts_.at(change.spot);
    // A spot holds no more than its count can: only stakes that a broken server reports for the tickets on
    // the table reach that, and they are cut there rather than overflowing.
    const std::int64_t room = std::numeric_limits<int>::max() - std::int64_t{amount};
    const int added = static_cast<int>(std::clamp<std::int64_t>(change.amount, -amount, room));
    if (amount == 0)
        placedAt_[change.spot] = ++placements_;
    occupied_ += (amount + added > 0) - (amount > 0);
    amount += added;
    total_ += added;
    return added;
}

void StakeBook::apply(const Stakes& changes) {
    Stakes& step = steps_.emplace_back();
    for (const Stake& change : changes)
        step.push_back({change.spot, add(change)});
}

void StakeBook::undo() {
    if (steps_.empty())
        return;
    // Backwards, because one step may empty a spot and then stake it again.
    for (auto change = steps_.back().rbegin(); change != steps_.back().rend(); ++change)
        add({change->spot, -change->amount});
    steps_.pop_back();
}

void StakeBook::clear() {
    std::ranges::fill(amounts_, 0);
    total_ = occupied_ = 0;
    steps_.clear();
}

Stakes StakeBook::removalOf(std::span<const int> spots) const {
    Stakes changes;
    for (const int spot : spots)
        if (amounts_.at(spot) > 0)
            changes.push_back({spot, -amounts_[spot]});
    return changes;
}

Stakes StakeBook::doublingOfLastBet() const {
    Stakes changes;
    for (const Stake& last : lastBet_)
        if (amounts_[last.spot] > 0)
            changes.push_back({last.spot, amounts_[last.spot]});
    return changes;
}

std::int64_t sumOf(const Stakes& stakes) {
    std::int64_t sum = 0;
    for (const Stake& stake : stakes)
        sum += stake.amount;
    return sum;
}

std::vector<int> spotRange(int first, int count, int step) {
    std::vector<int> spots(count);
    for (int i = 0; i < count; ++i)
        spots[i] = first + i * step;
    return spots;
}

} // namespace vesk
