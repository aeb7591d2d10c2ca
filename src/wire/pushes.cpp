#include "wire/pushes.h"

#include "wire/error_texts.h"

namespace vesk::wire {

std::optional<double> decodeLimit(ByteView data) {
    Reader in(data);
    in.skip(16);
    return in.finish(in.amount());
}

std::optional<double> decodeAmount(ByteView data) {
    Reader in(data);
    return in.finish(in.amount());
}

std::optional<std::vector<crwinning_resdetl>> decodeWinnings(ByteView data) {
    Reader in(data);
    in.skip(9);
    const std::string dr_time = in.text(6);
    in.skip(1);
    return in.finish(in.list(in.i16(), [&](Reader& record) {
        crwinning_resdetl detail{record.u32(), record.amount(), record.letter(), dr_time};
        record.skip(3);
        return detail;
    }));
}

std::optional<BettingState> decodeBettingState(ByteView data) {
    Reader in(data);
    const int status = in.i16();
    return in.finish(BettingState{status, status == -1 ? in.i16() : 0});
}

std::optional<TableState> decodeTableState(ByteView data) {
    Reader in(data);
    return in.finish(TableState{in.text(5), in.i16() == 0});
}

std::optional<ClaimReply> decodeClaimReply(ByteView data) {
    Reader in(data);
    const auto errorno1 = in.number<std::int8_t>();
    in.skip(3);
    ClaimReply reply{.status = in.i32()};
    if (reply.status == 0) {
        reply.Amt = in.amount();
    } else if (reply.status < 0 && errorno1 == PWT_CLAIMED) {
        in.skip(12);
        reply.claimedBefore = DateTime(std::chrono::seconds(in.u32()));
    }
    return in.finish(reply);
}

ser_drresult_dtls ser_drresult_dtls::read(Reader& in) {
    return {in.text(2), in.text(4), in.text(4), in.text(8)};
}

std::optional<Broadcast> decodeBroadcast(ByteView data) {
    Reader in(data);
    in.skip(4);
    Broadcast broadcast{in.text(5), in.letter(), {.draw_time = in.text(6)}};
    broadcast.draw.details = in.list(in.i16(), ser_drresult_dtls::read);
    return in.finish(std::move(broadcast));
}

} // namespace vesk::wire
