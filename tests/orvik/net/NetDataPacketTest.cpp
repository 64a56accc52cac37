/*
 * Tests how a packet is written to a byte buffer and cut out of one again. Reading takes a packet
 * off the front only when it is complete, so a stream may arrive in pieces of any size.
 */
#include "orvik/net/NetDataPacket.h"

#include "platform/runtime/Text.h"
#include "support/core/CoreTest.h"
#include "support/net/TcpServer.h"

namespace Orvik {
namespace {

using Testing::Hex;
using Testing::Packet;

struct Framing : LoggerTest {
    NetDataPacket packet;
    CDataBuffer raw;
};

TEST_F(Framing, WritesTheHeaderAndTheBody) {
    packet.SetProtocolID(0x1234);
    packet.SetCorCode(7);
    packet.SetBodyBuffer(Bytes{1, 2});
    packet.WritePacketToBuffer(raw);
    // The fields are the mark, protocol, return code, correlation code and body size, with 4 + 4 +
    // 2 + 4 + 4 = 18 bytes before the body.
    EXPECT_EQ(Text::AsText(raw.Buffer()), Hex("C0074345 00001234 0000 00000007 00000002 0102"));
}

TEST_F(Framing, TakesNothingUntilThePacketIsWhole) {
    const std::string bytes = Packet(0xFFFFFFFE, "hello", 9, 0xFFFF);
    for (const char byte : bytes) {
        // Reading is tried before each byte is added, so every incomplete length from 0 up is
        // covered, and a refused read must leave the bytes in place.
        EXPECT_FALSE(packet.ReadPacketFormBuffer(raw));
        raw.write(static_cast<uint8_t>(byte));
    }
    raw.write("next");
    ASSERT_TRUE(packet.ReadPacketFormBuffer(raw));
    // All three are signed: FFFFFFFE reads as -2, and the two-byte FFFF as -1.
    EXPECT_EQ(std::tuple(packet.ProtocolID(), packet.RetCode(), packet.CorCode()), std::tuple(-2, -1, 9));
    EXPECT_EQ(Text::AsText(packet.BodyBuffer().Buffer()), "hello");
    EXPECT_EQ(Text::AsText(raw.Buffer()), "next");
}

TEST_F(Framing, ANegativeSizeMeansNoBody) {
    raw.write(Hex("C0074345 00000001 0000 00000000 80000000 AA"));
    EXPECT_TRUE(packet.ReadPacketFormBuffer(raw));
    EXPECT_EQ(packet.BodyBuffer().getSize(), 0);
    // The header is used up and the byte after it stays for the next packet.
    EXPECT_EQ(raw.getSize(), 1);
}

TEST_F(Framing, ABadMarkDropsAllThatIsBuffered) {
    raw.write(Hex("00000000") + Packet(1) + Packet(2));
    EXPECT_FALSE(packet.ReadPacketFormBuffer(raw));
    // No search for the next mark is made: the two valid packets behind the bad one go as well.
    EXPECT_EQ(raw.getSize(), 0);
    ExpectError("discard package: magic<3221701445> | MAGIC<0>,RawBuffer Clear");
}

}  // namespace
}  // namespace Orvik
