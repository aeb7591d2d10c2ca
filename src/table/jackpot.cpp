/*
 * Folds the repeated lines of a jackpot draw into one entry whose prize number carries the
 * multiplier, and turns that number back into the multiplier for display.
 */
#include "table/jackpot.h"

#include "wire/text.h"

namespace vesk {

std::optional<wire::ser_drresult_dtls> jackpotEntry(const wire::Draw& draw) {
    const auto blank =
        std::ranges::find_if(draw.details, [](const auto& line) { return line.slno.starts_with(' '); });
    const auto count = blank - draw.details.begin();
    if (count == 0)
        return std::nullopt;
    wire::ser_drresult_dtls entry = draw.details.front();
    // Three lines before the first blank one store 2; multiplierOf adds the one back.
    entry.prize_no = wire::rightAligned(std::to_string(count - 1), 2);
    return entry;
}

int multiplierOf(const wire::ser_drresult_dtls& entry) {
    // An unreadable or negative prize number counts as 0, so the multiplier is at least 1.
    return std::max(0, wire::parseInt(entry.prize_no).value_or(0)) + 1;
}

std::string withMultiplier(const std::string& result, int multiplier) {
    return result + " (" + std::to_string(multiplier) + "x) ";
}

} // namespace vesk
