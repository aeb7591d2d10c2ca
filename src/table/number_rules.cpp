/*
 * Translates between spots, bet codes, sale replies and drawn numbers for a set of boards laid end
 * to end. Selling goes from spot to code, readLine takes a reply back to board and number, and
 * entryOf with resultOf reduces a broadcast to a number and multiplier.
 */
#include "table/number_rules.h"

#include "engine/random.h"
#include "table/jackpot.h"
#include "wire/text.h"

namespace vesk {
namespace {

int powerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

} // namespace

int NumberRules::Board::spots() const {
    return powerOfTen(digits);
}

int NumberRules::firstSpot(int board) const {
    // Boards of 3, 2 and 1 digits start at 0, 1000 and 1100. The index one past the last board is
    // valid and gives the count of all spots, here 1110.
    return board == 0 ? 0 : firstSpot(board - 1) + boards.at(board - 1).spots();
}

// The spot must be below spotCount(); beyond it, at() throws.
int NumberRules::boardOf(int spot) const {
    int board = 0;
    while (spot >= firstSpot(board + 1))
        ++board;
    return board;
}

std::string NumberRules::betCode(int spot) const {
    const int index = boardOf(spot);
    const Board& board = boards[index];
    std::string code = board.code;
    // Replaces as many characters as the bet has digits, starting at the first "#", so the code
    // needs one "#" per digit: "##" with 7 becomes "07".
    code.replace(code.find('#'), board.digits, wire::zeroPadded(spot - firstSpot(index), board.digits));
    if (const auto filler = code.find("RR"); filler != std::string::npos)
        code.replace(filler, 2, std::to_string(engine::random().range(10, 99)));
    if (const auto filler = code.find('r'); filler != std::string::npos)
        code.replace(filler, 1, std::to_string(engine::random().range(0, 9)));
    return code;
}

std::optional<Globals::SoldBet> NumberRules::readLine(const wire::sale_result_detail& line) const {
    for (int index = 0; index < std::ssize(boards); ++index) {
        const Board& board = boards[index];
        // The first board that matches decides, and one without a reply kind matches every line.
        if (board.replyKind != 0 && !line.slno.starts_with(board.replyKind))
            continue;
        // A bet of several digits runs to the end of the text, wherever its blanks are.
        const std::size_t first = board.code.find('#'),
                          count = board.digits == 1 ? 1 : line.slno.size() - first;
        if (const auto number = wire::parseInt(line.slno, first, count))
            return Globals::SoldBet{
                index, line.qty, {*number}, wire::trimmed(line.slno.substr(first, count))};
        return std::nullopt;
    }
    // The ticket stands, even if this bet is of a kind that the terminal does not know.
    return Globals::SoldBet{.nbet = line.qty, .series = wire::trimmed(line.slno)};
}

std::optional<wire::ser_drresult_dtls> NumberRules::entryOf(const wire::Draw& draw) const {
    if (draw.details.empty())
        return std::nullopt;
    auto entry = jackpot ? jackpotEntry(draw) : draw.details.back();
    return entry && resultOf(*entry) ? entry : std::nullopt;
}

std::optional<NumberRules::Result> NumberRules::resultOf(const wire::ser_drresult_dtls& entry) const {
    const auto number = readsFirstCharacter ? wire::parseInt(entry.slno, 0, 1) : wire::parseInt(entry.slno);
    // A negative number is refused because its remainder would be negative too. With three wheels,
    // 1472 becomes 472.
    if (!number || *number < 0)
        return std::nullopt;
    return Result{*number % powerOfTen(digits), jackpot ? multiplierOf(entry) : 1};
}

std::vector<int> NumberRules::winningSpots(int number) const {
    std::vector<int> spots;
    spots.reserve(boards.size());
    for (int board = 0; board < std::ssize(boards); ++board)
        spots.push_back(firstSpot(board) + boards[board].winner(number));
    return spots;
}

std::vector<int> NumberRules::digitsOf(int number) const {
    std::vector<int> result;
    // Padding gives every wheel a digit: 7 on three wheels is 0, 0, 7.
    for (const char digit : wire::zeroPadded(number, digits))
        result.push_back(digit - '0');
    return result;
}

} // namespace vesk
