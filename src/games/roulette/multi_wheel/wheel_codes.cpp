/*
 * Translates between a wheel with its number and the codes on tickets and in draw records. Ticket
 * codes are split by division and remainder by 100, record codes by character position. A result
 * that cannot be read becomes -1, which the later steps take as not drawn.
 */
#include "games/roulette/multi_wheel/wheel_codes.h"

#include "games/roulette/bet_kinds.h"
#include "wire/text.h"

#include <array>

namespace vesk::roulette {
namespace {

/// These games have names of their own for the dozens and rows.
std::string CardIndex(const Numbers& numbers) {
    constexpr std::array names{"1st12", "2nd12", "3rd12", "Row 1st", "Row 2nd", "Row 3rd", ""};
    const int place = RouletteManager::roulette_index(numbers) - RouletteManager::firstDozen;
    return place >= 0 && place < std::ssize(names) ? names[place] : betName(numbers);
}

} // namespace

std::string wheelCode(int wheel, int number) {
    return wire::zeroPadded(wheel * 100 + number, 3) + " ";
}

char RolletNumberCase(int wheel) {
    return wheel >= 0 && wheel < 8 ? static_cast<char>('A' + wheel) : ' ';
}

namespace {

int numberOf(const wire::ser_drresult_dtls& record) {
    const std::string& slno = record.slno;
    // Skips the first character and reads the next two, so 207 gives 7. Text that is too short,
    // not a number or above 36 gives -1.
    const int number = slno.size() < 3 ? -1 : wire::parseInt(slno.substr(1, 2)).value_or(-1);
    return number >= 0 && number <= 36 ? number : -1;
}

} // namespace

Numbers wheelResults(const wire::Draw& draw, int wheels) {
    Numbers results(wheels, -1);
    for (int wheel = 0; wheel < wheels && wheel < std::ssize(draw.details); ++wheel)
        results[wheel] = numberOf(draw.details[wheel]);
    return results;
}

Numbers wheelResultsByName(const wire::Draw& draw, int wheels) {
    Numbers results(wheels, -1);
    // An unreadable wheel name turns into wheel -1 and is dropped. If two records name the same
    // wheel, the later one stands.
    for (const auto& record : draw.details)
        if (const int wheel = wire::parseInt(record.res_no).value_or(0) - 1; wheel >= 0 && wheel < wheels)
            results[wheel] = numberOf(record);
    return results;
}

HistorySource::Line wheelBetLine(const Globals::SoldBet& bet, const Numbers& results) {
    // The last code decides the wheel for the whole bet, so all its codes must share one: 214 and
    // 217 give wheel 2 with the numbers 14 and 17.
    const int wheel = bet.nballs.empty() ? 0 : bet.nballs.back() / 100;
    Numbers numbers;
    for (const int code : bet.nballs)
        numbers.push_back(code % 100);
    const bool drawn = wheel >= 0 && wheel < std::ssize(results) && results[wheel] >= 0;
    HistorySource::Line line =
        detailLine(numbers, bet.nbet, drawn ? std::optional(results[wheel]) : std::nullopt);
    line.label = RolletNumberCase(wheel) + ("-" + CardIndex(numbers));
    return line;
}

} // namespace vesk::roulette
