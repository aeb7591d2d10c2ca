#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The servers send most numbers as fixed-width texts.
namespace vesk::wire {

/// Without surrounding blanks, tabs and line ends. A zero byte is not white space.
std::string trimmed(std::string_view text);
std::string withoutBlanks(std::string_view text);

/// A whole decimal number; white space may surround it and zero bytes may follow it.
std::optional<int> parseInt(std::string_view text);
/// The number in `count` characters from `first` on; nothing when the text is shorter.
std::optional<int> parseInt(std::string_view text, std::size_t first, std::size_t count);

/// Never cuts.
std::string rightAligned(std::string_view text, std::size_t width, char fill = ' ');
std::string zeroPadded(std::int64_t value, std::size_t width);

} // namespace vesk::wire
