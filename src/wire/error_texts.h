#pragma once

#include <string>

namespace vesk::wire {

/// The game server's refusal codes that are told apart by more than their text.
enum SaleError {
    OPERATION_FAIL = -1,
    INVALID_DRAWTIME = -4,
    INVALID_LOTTERY = -5,
    OUTLET_DRAMT_EXCEED = -7,
    PWT_CLAIMED = -20,
    INVALID_TRANSACTION = -23,
    RESULT_NOT_PRESENT = -24,
    INVALID_REQUEST_SIZE = -28,
    ALREADY_BETSTARTED = -36,
    BET_NOT_STARTED = -38,
    TIME_MISMATCH = -45,
};

/// The text of a sale or claim refusal. A code outside the table reads as OPERATION_FAIL.
std::string sale_err(int code);
/// The same for a refused login or password change.
std::string systran_err(int code);

} // namespace vesk::wire
