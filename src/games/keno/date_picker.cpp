/*
 * Holds the date's three parts and joins them with '%'; step changes a part alone, so the joined
 * date follows only at the next UpdateUI.
 */
#include "games/keno/date_picker.h"

namespace vesk {

void DatePickerScript::UpdateUI(const QStringList& inputs) {
    QStringList texts;
    for (int part = 0; part < std::ssize(parts_); ++part) {
        // Text that is no number becomes 0.
        if (const QString input = inputs.value(part); !input.isEmpty())
            parts_[part] = input.toInt();
        texts << QString::number(parts_[part]);
    }
    date_ = texts.join('%');
    emit changed();
}

QString DatePickerScript::step(int part, int by) {
    int& value = parts_.at(part);
    if (value + by < 0)
        return {};
    value += by;
    return QString::number(value);
}

} // namespace vesk
