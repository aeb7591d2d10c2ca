#include "table/odds.h"

#include "state/globals.h"

namespace vesk {

QString oddsText(float pay) {
    // By way of its text, or the subtraction would bring the pay's rounding error into view.
    const double exact = QString::fromStdString(Globals::numberText(pay)).toDouble();
    return "1 : " + QString::fromStdString(Globals::numberText(static_cast<float>(exact - 1)));
}

} // namespace vesk
