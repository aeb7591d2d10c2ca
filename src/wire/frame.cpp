#include "wire/frame.h"

namespace vesk::wire {
namespace {

constexpr std::size_t scrambledHeaderSize = 8;

/// Adds (+1) or subtracts (-1) the key's four bytes in turn.
Bytes shifted(ByteView bytes, std::uint32_t key, int direction) {
    Bytes result(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] += direction * static_cast<std::uint8_t>(key >> (8 * (i % 4)));
    return result;
}

} // namespace

Bytes encodeFrame(const Frame& frame, Header header, std::int32_t key) {
    Writer head;
    head.i16(frame.tran_type).i16(std::ssize(frame.data)).u8(frame.iscontinue).zeros(3);

    Writer out;
    out.append(shifted(head.bytes(), key, +1)).i32(key);
    if (header == Header::sheader)
        out.i32(frame.srv_trno).zeros(1).u8(frame.send_count).zeros(6);
    return out.append(shifted(frame.data, key, +1)).bytes();
}

void FrameAssembler::feed(ByteView bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameAssembler::next() {
    const std::size_t headerSize = header_ == Header::sheader ? 24 : 12;
    if (pending_.size() < headerSize)
        return std::nullopt;

    const ByteView stream(pending_);
    Reader clear(stream.subspan(scrambledHeaderSize));
    const std::uint32_t key = clear.u32();
    const Bytes unscrambled = shifted(stream.first(scrambledHeaderSize), key, -1);
    Reader head(unscrambled);

    Frame frame;
    frame.tran_type = head.u16();
    const std::size_t data_size = head.u16();
    frame.iscontinue = head.u8() == 1;
    if (pending_.size() < headerSize + data_size)
        return std::nullopt;

    if (header_ == Header::sheader) {
        frame.srv_trno = clear.i32();
        clear.skip(1);
        frame.send_count = clear.u8();
    }
    frame.data = shifted(stream.subspan(headerSize, data_size), key, -1);
    pending_.erase(pending_.begin(), pending_.begin() + headerSize + data_size);
    return frame;
}

} // namespace vesk::wire
