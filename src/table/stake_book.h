#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vesk {

/// An amount on a spot. As a change it is added, so a negative one takes away.
struct Stake {
    int spot = 0;
    int amount = 0;

    bool operator==(const Stake&) const = default;
};
using Stakes = std::vector<Stake>;

/// The stakes on a board's spots, how they came there, and the last bet that was sent.
class StakeBook {
public:
    explicit StakeBook(int spots) : amounts_(spots), placedAt_(spots) {}

    int size() const { return static_cast<int>(amounts_.size()); }
    int operator[](int spot) const { return amounts_.at(spot); }
    const std::vector<int>& amounts() const { return amounts_; }
    std::int64_t total() const { return total_; }
    /// How many spots hold a stake.
    int occupied() const { return occupied_; }

    /// The spots that hold a stake, by their number or in the order in which they got it.
    Stakes placed() const;
    Stakes placedInOrder() const;

    /// One step for undo. No stake goes below zero, and undo takes back only what really changed.
    void apply(const Stakes& changes);
    void undo();
    bool canUndo() const { return !steps_.empty(); }
    void forgetSteps() { steps_.clear(); }
    /// Empties the board and forgets the steps; the last bet stays.
    void clear();

    /// The changes that would empty these spots.
    Stakes removalOf(std::span<const int> spots) const;
    /// The changes that would double what lies on the last bet's spots.
    Stakes doublingOfLastBet() const;

    void rememberAsLastBet() { lastBet_ = placedInOrder(); }
    const Stakes& lastBet() const { return lastBet_; }

private:
    /// Returns what was really added.
    int add(Stake change);

    std::vector<int> amounts_;
    std::vector<std::uint64_t> placedAt_;
    std::uint64_t placements_ = 0;
    std::int64_t total_ = 0;
    int occupied_ = 0;
    std::vector<Stakes> steps_;
    Stakes lastBet_;
};

std::int64_t sumOf(const Stakes& stakes);
/// `count` spot numbers from `first` on, `step` apart.
std::vector<int> spotRange(int first, int count, int step = 1);

} // namespace vesk
