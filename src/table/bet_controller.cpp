#include "table/bet_controller.h"

#include "state/login.h"
#include "wire/text.h"

namespace vesk {

BET_CONTROLLER BET_CONTROLLER::ofColumn(int column) {
    using Globals::pays;
    const int level = pays.currentGameLevel;
    if (Globals::login.UserType != 0 || level < 1 || level > std::ssize(pays.limit) ||
        wire::trimmed(pays.limit[level - 1].ld0.at(column).c_str()).empty())
        return {};
    const auto [min, max] = Globals::limitOf(column);
    return {min, max};
}

BET_CONTROLLER::GetBetBoxData BET_CONTROLLER::InsertBet(int current, int chip, double balance) const {
    if (balance < chip)
        return {true, "LOW BALENCE", current};
    if (current + chip < LowerLimit)
        return {true, "LOWER LIMIT IS " + std::to_string(LowerLimit), current};
    if (current + chip > UpperLimit)
        return {true, "UPPER LIMIT REACH" + std::to_string(UpperLimit), current};
    return {.Amount = current + chip};
}

BET_CONTROLLER::GetBetBoxData BET_CONTROLLER::MinusBet(int current, int chip) const {
    if (current - chip < LowerLimit)
        return {true, "LOWER LIMIT REACH ", 0};
    return {.Amount = current - chip};
}

} // namespace vesk
