#pragma once

#include "links/open_game.h"

namespace vesk {

/// The digits of a draw whose result text is "0ddd"; empty when it has none. Of several details, the
/// last one holds the draw.
std::string threeDigitsOf(const wire::Draw& draw);
ResultEntry threeDigitEntry(const wire::Draw& draw);

} // namespace vesk
