/*
 * Encodes sales for the wire and decodes the replies to them. Each draw's `BetWriter` gathers
 * finished records, and `encodeSale` copies their count and bytes behind that draw's header. It
 * does not look at `sound()`, so a caller must do that before sending.
 */
#include "wire/sale.h"

namespace vesk::wire {
namespace {

sale_result_detail readLine(Reader& in) {
    // Braces evaluate left to right, so these reads follow the order of the wire.
    sale_result_detail line{in.i32(), in.text(4), in.text(4), in.text(8), in.i32()};
    const int ndetl = in.u8();
    in.skip(3);
    line.numbers = in.list(ndetl, [](Reader& record) { return record.text(4); });
    return line;
}

/// A sale has at least one draw, and each draw at least one bet: a count of none cannot be a sale's.
int countOfSome(Reader& in) {
    const int count = in.i16();
    return count > 0 ? count : -1;
}

SaleGroup readGroup(Reader& in) {
    SaleGroup group{in.text(5), in.text(6)};
    in.skip(1);
    group.lines = in.list(countOfSome(in), readLine);
    return group;
}

} // namespace

void BetWriter::coded(std::string_view match_pattern, int qty) {
    sound_ = sound_ && match_pattern.size() >= 4;
    out_.text(match_pattern, 4).text("", 4).i32(qty);
    countBet(qty);
}

void BetWriter::numbers(std::span<const std::string> texts, int qty) {
    // The count travels in one byte, which holds 255 at most.
    sound_ = sound_ && texts.size() <= 255;
    out_.u8(texts.size()).zeros(3).i32(qty);
    for (const std::string& text : texts) {
        sound_ = sound_ && text.size() >= 4;
        out_.text(text, 4);
    }
    countBet(qty);
}

void BetWriter::card() {
    out_.text("", 4).text("  $$$$$$", 8).i32(1);
    countBet(1);
}

// Each form calls this once per record, so the count that `encodeSale` writes ahead of the bytes
// matches them: a bet on three numbers counts once.
void BetWriter::countBet(int qty) {
    ++count_;
    total_ += qty;
}

Bytes encodeSale(std::uint32_t oletid, b_date date, std::string_view lt_code,
                 std::span<const SaleDraw> draws) {
    Writer out;
    date.write(out.i32(oletid).i32(0));
    out.zeros(2).i16(std::ssize(draws));
    for (const SaleDraw& draw : draws)
        out.text(lt_code, 5).text(draw.dr_time, 6).zeros(1).i16(draw.bets.count()).append(draw.bets.bytes());
    return out.bytes();
}

std::optional<SaleReply> decodeSaleReply(ByteView data) {
    Reader in(data);
    in.skip(4);
    SaleReply reply{.date = b_date::read(in)};
    in.skip(2);
    const int ndetl = countOfSome(in);
    reply.tranamt = in.amount();
    reply.groups = in.list(ndetl, readGroup);
    // The reads above are not checked one by one; the verdict on the whole reply falls here.
    return in.finishWhole(std::move(reply));
}

} // namespace vesk::wire
