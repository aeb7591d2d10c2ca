#pragma once

#include <QString>

namespace vesk {

/// "1 : 0.95" for a pay of 1.95.
QString oddsText(float pay);

} // namespace vesk
