/*
 * Builds the lines of a ticket and turns lines into printer bytes. `lines()` closes each group
 * with its barcode text, and `printStream` makes a barcode of the last line alone, so no line may
 * follow that text.
 */
#include "wire/ticket.h"

#include "wire/barcode.h"
#include "wire/text.h"

namespace vesk::wire {

using namespace std::string_literals;

TicketLines Ticket::lines() const {
    // The suffix keeps the zero byte, at which a plain literal would end; the printer would then
    // take the next character as its print mode.
    const std::string emphasised = "\x1b!\x08", normal = "\x1b!\0"s;
    TicketLines result{emphasised + "Vesk", normal + "[For Amusement Purpose Only]"};
    if (duplicate)
        result.push_back("*Duplicate Copy");
    result.push_back("Player Name :- " + player);
    result.push_back("Play Draw  :- " + draw);
    result.push_back(game);
    for (const Group& group : groups) {
        if (groups.size() > 1)
            result.push_back("Draw :- " + group.draw);
        result.insert(result.end(), group.bets.begin(), group.bets.end());
        result.push_back("Total Amount :-  " + std::to_string(group.total));
        result.push_back(BarcodeGenerator::ticketMark +
                         BarcodeGenerator::GenerateBarcodeString(group.srv_trno));
    }
    return result;
}

std::string ticketPiece(std::string_view label, std::size_t width, int stake) {
    return rightAligned(label, width) + " *" + rightAligned(std::to_string(stake), 4);
}

TicketLines inThrees(std::span<const std::string> pieces) {
    TicketLines lines;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Four pieces give "a | b | c" and "d | "; no pieces give no line.
        if (i % 3 == 0)
            lines.emplace_back();
        lines.back() += pieces[i] + (i % 3 == 2 ? "" : " | ");
    }
    return lines;
}

Bytes printStream(const TicketLines& lines) {
    const Bytes smallFont{0x1B, '!', 1};
    const Bytes barcodeStyle{0x1D, 'H', 2, 0x1D, 'f', 0, 0x1D, 'w', 1, 0x1D, 'h', 56};
    // This form of the command takes a length byte before the data, not a zero byte after it.
    const Bytes code39{0x1D, 'k', 69};
    const Bytes feedAndCut{0x1D, 'V', 66, 32};

    Writer out;
    out.append(smallFont);
    for (const std::string& line : lines) {
        // Addresses are compared, not contents, so an earlier line with the same text still prints
        // as text.
        if (&line == &lines.back())
            out.append(barcodeStyle).append(code39).u8(line.size());
        out.text(line, line.size()).text("\r\n", 2);
    }
    return out.append(feedAndCut).bytes();
}

} // namespace vesk::wire
