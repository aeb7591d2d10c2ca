/*
 * Feeds the input validator one key at a time, as typing does, and compares what is left of the
 * text for each input type.
 */
#include "ui/validate_input.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(ValidateInput, KeepsWhatItsTypeAllows) {
    using enum ValidateInputScript::InputType;
    const std::tuple<ValidateInputScript::InputType, QString, std::string> cases[] = {
        {Digits, "1a-20", "120"},  {Digits, "000", ""},      {NoLeadingZero, "010", "10"},
        {LeadingZ, "z1z2", "Z12"}, {LeadingZ, "010", "Z10"},
    };
    for (const auto& [type, typed, kept] : cases) {
        ValidateInputScript validator;
        validator.inputType = type;
        QString text;
        for (const QChar key : typed) {
            // validate() may change the length of the text, so the cursor it is given has to
            // follow to the new end.
            int position = static_cast<int>((text += key).size());
            validator.validate(text, position);
            EXPECT_EQ(position, text.size());
        }
        EXPECT_EQ(text.toStdString(), kept);
    }
}

} // namespace
} // namespace vesk
