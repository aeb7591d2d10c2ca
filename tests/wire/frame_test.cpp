/*
 * Checks both directions of the frame format: encoding a request byte for byte, and cutting frames
 * out of a received stream.
 */
#include "wire/frame.h"

#include "hex.h"

#include <gtest/gtest.h>

namespace vesk::wire {
namespace {

using test::hex;

TEST(Frame, ScramblesHeaderAndDataButNotTheKey) {
    EXPECT_EQ(encodeFrame({NONE_REQUEST}, Header::cheader, 0x04030201),
              hex("10 02 03 04 01 02 03 04  01 02 03 04"));
    // The key starts anew at the first data byte, and sums wrap.
    EXPECT_EQ(encodeFrame({SALETRAN, hex("00 FF FF 10 20")}, Header::cheader, 0x04030281),
              hex("01 02 08 04 81 02 03 04  81 02 03 04  81 01 02 14 A1"));
}

TEST(Frame, IsCutFromAStreamHoweverItArrives) {
    const Bytes stream =
        hex("81 02 05 04 01 02 03 04  01 02 03 04  F9 FF FF FF 00 02 00 00 00 00 00 00  42 44"
            "0F 00 00 00 00 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00");
    // The first frame is 26 bytes long and the second 24, so the pieces split a header, end
    // exactly on a frame, or bring both at once.
    for (const std::size_t piece : {1, 5, 26, 50}) {
        FrameAssembler assembler(Header::sheader);
        std::vector<Frame> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            assembler.feed(ByteView(stream).subspan(at, std::min(piece, stream.size() - at)));
            // A loop, since one piece can complete two frames.
            while (auto frame = assembler.next())
                frames.push_back(*frame);
        }
        ASSERT_EQ(frames.size(), 2U) << piece;
        EXPECT_EQ(frames[0].tran_type, SALETRAN);
        EXPECT_EQ(frames[0].srv_trno, -7);
        EXPECT_EQ(frames[0].send_count, 2);
        EXPECT_EQ(frames[0].data, hex("'AB'"));
        EXPECT_EQ(frames[1].tran_type, NONE_REQUEST);
    }
}

} // namespace
} // namespace vesk::wire
