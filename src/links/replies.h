#pragma once

#include "wire/frame.h"

/// The game server's answers to the small requests. Each handler returns false, having changed
/// nothing, when its frame cannot be read.
namespace vesk {

bool ResetpasswordHandler(const wire::Frame& frame);
bool WinningAmountClaim(const wire::Frame& frame);
bool setbrowserReqHandler(const wire::Frame& frame);

} // namespace vesk
