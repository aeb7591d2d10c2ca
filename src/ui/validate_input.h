#pragma once

#include <QQmlEngine>
#include <QValidator>

namespace vesk {

/// Lets only digits into a field, and empties a field that reads as zero.
class ValidateInputScript : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputType inputType MEMBER inputType)

public:
    enum InputType { Digits, NoLeadingZero, LeadingZ };
    Q_ENUM(InputType)

    State validate(QString& input, int& position) const override;

    InputType inputType = Digits;

private:
    /// The character as it is kept; a null one is dropped.
    QChar MyValidate(qsizetype characterIndex, QChar charToValidate) const;
};

} // namespace vesk
