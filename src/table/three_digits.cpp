/*
 * Turns the last detail of a draw into a three-digit text and pairs the two in a result entry;
 * without a text the entry stays at its defaults.
 */
#include "table/three_digits.h"

#include "wire/text.h"

namespace vesk {

std::string threeDigitsOf(const wire::Draw& draw) {
    const auto number = draw.details.empty() ? std::nullopt : wire::parseInt(draw.details.back().slno, 1, 3);
    return number && *number >= 0 ? wire::zeroPadded(*number, 3) : "";
}

ResultEntry threeDigitEntry(const wire::Draw& draw) {
    const std::string digits = threeDigitsOf(draw);
    return digits.empty() ? ResultEntry() : ResultEntry{.result = digits, .listed = {draw.details.back()}};
}

} // namespace vesk
