#pragma once

#include "wire/pushes.h"

/// A jackpot draw repeats its result once for each step of the multiplier.
namespace vesk {

/// The draw as the result list keeps it: its first line, with the multiplier less one as the prize
/// number. Nothing when the first line is blank.
std::optional<wire::ser_drresult_dtls> jackpotEntry(const wire::Draw& draw);

/// The multiplier of such a line.
int multiplierOf(const wire::ser_drresult_dtls& entry);

/// A history row's result: "472 (3x) ".
std::string withMultiplier(const std::string& result, int multiplier);

} // namespace vesk
