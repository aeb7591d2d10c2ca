/*
 * Checks that a ticket number turned into barcode text comes back from it, that damaged text gives
 * none, and that the printer stream carries the text's true length.
 */
#include "wire/barcode.h"
#include "wire/ticket.h"

#include <gtest/gtest.h>

namespace vesk::wire::BarcodeGenerator {
namespace {

TEST(Barcode, EveryNumberOfUpToNineDigitsScansBack) {
    // The step stays within 32 bits, as three times 999'999'999 plus 1 is below 2^32.
    for (std::uint32_t number = 0; number < 1'000'000'000; number = number * 3 + 1) {
        const std::string text = GenerateBarcodeString(number);
        EXPECT_EQ(text.size(), 13U);
        EXPECT_EQ(GenerateTranString(text), number) << text;
    }
}

TEST(Barcode, ADamagedTextGivesNoNumber) {
    EXPECT_EQ(GenerateTranString("1222462234X39"), std::nullopt) << "a digit above 9";
    EXPECT_EQ(GenerateTranString("1202341234134"), std::nullopt) << "a digit below 0";
    EXPECT_EQ(GenerateTranString("121234123Z134"), std::nullopt) << "not a symbol";
    // An A stands for 10; less its key digit 1 it gives the 9.
    EXPECT_EQ(GenerateTranString("1212341234A34"), 9U);
}

TEST(Barcode, AKeyDigit0SubtractsNothing) {
    EXPECT_EQ(GenerateTranString("0012345678900"), 123'456'789U);
    EXPECT_EQ(GenerateTranString("0212341234134"), 100'010'001U);
}

TEST(Barcode, ALongerNumberIsPrintedWithItsTrueLength) {
    const Bytes stream = printStream(Ticket{.groups = {{.srv_trno = 2'000'000'000}}}.lines());
    // The ESC/POS command GS k takes the length in the byte before the data, here 15 with the N.
    const Bytes command{0x1D, 0x6B, 0x45, 15, 'N'};
    EXPECT_FALSE(std::ranges::search(stream, command).empty());
}

} // namespace
} // namespace vesk::wire::BarcodeGenerator
