#pragma once

#include <array>
#include <string>
#include <vector>

/// A result is a panna: three digits in ascending order, with 0 as the highest. The last digit of their sum
/// is its Akda.
namespace vesk::matka {

/// Also the limit column and the pay row.
enum PlayScheme { Akda, SP, DP, Triple };

struct Group {
    int start;
    int count;
    /// As messages call it.
    const char* tag;
};
inline constexpr std::array<Group, 4> BetButtonCounts{
    {{0, 10, "Metro_Akda"}, {10, 120, "Metro_SP"}, {130, 90, "Metro_DP"}, {220, 10, "Metro_Triple"}}};

/// The labels of the 230 spots, in rows of ten. Each panna stands in the column of its Akda.
const std::vector<std::string>& buttons();
PlayScheme schemeOf(int spot);
std::string codeOf(int spot);

int GetSumOfDigits(int result);
/// Empty unless `panna` is three digits.
std::string akdaOf(const std::string& panna);
std::vector<int> winningSpots(const std::string& panna);

/// A bet code of a ticket, read back.
struct Judged {
    std::string label;
    bool won = false;
    PlayScheme scheme = Akda;
};
Judged judge(const std::string& code, const std::string& panna);

} // namespace vesk::matka
