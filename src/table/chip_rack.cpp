/*
 * Keeps the chips on offer and the one in hand. `offered_` is the rack itself, while `refused_`
 * only makes switches show off, so a change to either is announced by `offeredChanged`.
 */
#include "table/chip_rack.h"

#include "state/message_box.h"
#include "state/money.h"
#include "state/round.h"

#include <algorithm>

namespace vesk {

void ChipRack::select(int value) {
    emit picked();
    if (!followsGate_ || Globals::round.boolInteractable)
        take(value);
}

bool ChipRack::held() const {
    if (selected_ <= 0 && !noChip_.empty())
        MessageBox::Show(noChip_);
    return selected_ > 0;
}

void ChipRack::take(int value) {
    selected_ = value;
    emit selectedChanged();
}

void ChipRack::selectMinimumCoin(int minimum) {
    // The binary search needs `values_` in ascending order. From the default chips, a minimum of
    // 20 takes 50.
    if (const auto chip = std::ranges::lower_bound(values_, minimum); chip != values_.end())
        take(*chip);
}

void ChipRack::withdrawAbove(int maximum) {
    offered_.removeIf([maximum](int value) { return value > maximum; });
    emit offeredChanged();
}

void ChipRack::offer(const QList<int>& values) {
    offered_ = values;
    refused_.clear();
    emit offeredChanged();
    // An empty list gives 0, which leaves no chip in hand.
    take(values.value(0));
}

QList<int> ChipRack::switchedOn() const {
    QList<int> on = offered_;
    on.removeIf([this](int value) { return refused_.contains(value); });
    return on;
}

void ChipRack::toggleOffer(int value) {
    // Read before the lists change, because `switchedOn` is derived from both.
    const bool wanted = !switchedOn().contains(value);
    if (Globals::money.userMoney <= Globals::costOf(value)) {
        MessageBox::Show(tooDear_);
        if (!refused_.contains(value))
            refused_ << value;
    } else {
        refused_.removeOne(value);
        offered_.removeOne(value);
        // Keeps the rack ascending: 50 goes between 10 and 100.
        if (wanted)
            offered_.insert(std::ranges::lower_bound(offered_, value), value);
    }
    emit offeredChanged();
}

int ChipRack::faceOf(int stake) const {
    // With the default faces, 150 shows 50, the largest that divides it. Faces of 0 are skipped,
    // as they cannot divide.
    const auto face =
        std::ranges::find_if(faces_, [stake](int value) { return value > 0 && stake % value == 0; });
    return stake > 0 && face != faces_.end() ? *face : 1;
}

} // namespace vesk
