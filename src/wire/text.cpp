/*
 * Trims, pads and parses short texts; the slice form of `parseInt` checks its range, then leaves
 * the reading to the whole-text form.
 */
#include "wire/text.h"

#include <charconv>

namespace vesk::wire {

std::string trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::string withoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::optional<int> parseInt(std::string_view text) {
    // Zero bytes go before white space does: "12 \0" reads as 12, but "12\0 " keeps its zero byte
    // and yields nothing.
    while (text.ends_with('\0'))
        text.remove_suffix(1);
    const std::string digits = trimmed(text);
    const char* end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // An empty text, a value beyond int and a leftover as in "12a" all end here.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> parseInt(std::string_view text, std::size_t first, std::size_t count) {
    if (first + count > text.size())
        return std::nullopt;
    return parseInt(text.substr(first, count));
}

std::string rightAligned(std::string_view text, std::size_t width, char fill) {
    // Sizes are unsigned: without the test, a text longer than `width` would ask for a huge fill.
    return std::string(width > text.size() ? width - text.size() : 0, fill).append(text);
}

std::string zeroPadded(std::int64_t value, std::size_t width) {
    return rightAligned(std::to_string(value), width, '0');
}

} // namespace vesk::wire
