/*
 * Repairs the text in place instead of rejecting it, which is why the answer is always Acceptable.
 */
#include "ui/validate_input.h"

namespace vesk {

QValidator::State ValidateInputScript::validate(QString& input, int& position) const {
    QString kept;
    for (const QChar typed : std::as_const(input))
        if (const QChar character = MyValidate(kept.size(), typed); !character.isNull())
            kept += character;
    // Holds for "0" and "000" but not for "007", nor for a text that begins with Z.
    if (kept.count('0') == kept.size())
        kept.clear();
    // Moves the cursor back by the number of characters dropped: "12a" with the cursor at 3
    // becomes "12" at 2.
    position = std::max<int>(0, position - (input.size() - kept.size()));
    input = kept;
    return Acceptable;
}

QChar ValidateInputScript::MyValidate(qsizetype characterIndex, QChar charToValidate) const {
    const bool first = characterIndex == 0;
    if (first && inputType == LeadingZ && (charToValidate == '0' || charToValidate.toUpper() == 'Z'))
        return 'Z';
    if (first && inputType == NoLeadingZero && charToValidate == '0')
        return {};
    return charToValidate >= '0' && charToValidate <= '9' ? charToValidate : QChar();
}

} // namespace vesk
