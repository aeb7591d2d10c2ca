/*
 * Hides a transaction number behind a four-digit key and reads it back. Each digit is printed as
 * the symbol for its sum with a key digit, and the key itself stands half before and half after,
 * so reading needs no generator.
 */
#include "wire/barcode.h"

#include "wire/text.h"

#include <limits>
#include <random>

namespace vesk::wire::BarcodeGenerator {
namespace {

/// The sums 0 to 18. The letters are those that no one takes for a digit.
constexpr std::string_view symbols = "0123456789ACEFHKMPX";

// The number is the seed, so the same number gives the same key. Zeros are drawn again, which
// leaves digits 1 to 9.
std::string keyOf(std::uint32_t tranNo) {
    std::minstd_rand generator(tranNo);
    std::string key;
    while (key.size() < 4)
        if (const auto digit = generator() % 10)
            key += static_cast<char>('0' + digit);
    return key;
}

} // namespace

// A 7 under key digit 5 makes 12, printed as E; reading takes 5 from 12 again.
std::string GenerateBarcodeString(std::uint32_t tranNo) {
    const std::string key = keyOf(tranNo);
    const std::string digits = zeroPadded(tranNo, 9);
    std::string text = key.substr(0, 2);
    for (std::size_t i = 0; i < digits.size(); ++i)
        text += symbols[(digits[i] - '0') + (key[i % 4] - '0')];
    return text + key.substr(2);
}

std::optional<std::uint32_t> GenerateTranString(std::string_view barcodeString) {
    if (barcodeString.size() < 5)
        return std::nullopt;
    const std::string_view hidden = barcodeString.substr(2, barcodeString.size() - 4);
    const std::string key =
        std::string(barcodeString.substr(0, 2)).append(barcodeString.substr(2 + hidden.size()));
    // The printed key never holds a 0, but a 0 subtracts as well as any other digit.
    if (key.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;

    // 64 bits hold ten times the largest accepted value, so the range check below sees the true
    // number.
    std::uint64_t tranNo = 0;
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const auto value = symbols.find(hidden[i]);
        const int digit = static_cast<int>(value) - (key[i % 4] - '0');
        if (value == std::string_view::npos || digit < 0 || digit > 9)
            return std::nullopt;
        tranNo = tranNo * 10 + digit;
        if (tranNo > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(tranNo);
}

} // namespace vesk::wire::BarcodeGenerator
