// What a game server sends.

#include "Target.h"
#include "orvik/net/CBytesBufferConverter.h"
#include "orvik/net/NetDataPacket.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Orvik;
using namespace Runtime;
using Codec = CBytesBufferConverter;

std::string Frame(int32_t protocol, std::string_view body) {
    NetDataPacket packet;
    packet.SetProtocolID(protocol);
    packet.SetBodyBuffer(Text::AsBytes(body));
    CDataBuffer wire;
    packet.WritePacketToBuffer(wire);
    return std::string(Text::AsText(wire.Buffer()));
}

// The packets before the first bad mark, framed again.
Bytes Receive(std::string_view stream, size_t pieceSize) {
    // Feeds the stream in pieces and takes out each packet once it is complete. A pieceSize of
    // zero would never advance.
    CDataBuffer arrived(1), framed;
    for (size_t at = 0; at < stream.size(); at += pieceSize) {
        arrived.write(stream.substr(at, pieceSize));
        while (arrived.getSize() >= NetDataPacket::HEAD_SIZE) {
            NetDataPacket packet;
            const size_t before = arrived.getSize();
            if (!packet.ReadPacketFormBuffer(arrived)) {
                // A failed read that empties the buffer is a bad mark and ends the stream. After
                // any other, the packet is still incomplete, and its bytes must stay as they are
                // until the next piece.
                if (arrived.getSize() == 0) return framed.getRawData();
                Expect(arrived.getSize() == before);
                break;
            }
            packet.WritePacketToBuffer(framed);
        }
    }
    return framed.getRawData();
}

void Packets(const std::string& stream) {
    if (stream.empty()) return;
    const Bytes whole = Receive(stream, stream.size());
    // Where the cuts fall must not matter. The last byte of the input sets pieces of 1 to 256
    // bytes; the cast keeps a negative char from making that zero.
    Expect(Receive(stream, 1 + static_cast<uint8_t>(stream.back())) == whole);
    // Packets framed again must read back as the same packets.
    Expect(Receive(Text::AsText(whole), stream.size()) == whole);
}

const Register kPackets({"packets", 10'000, [] { return Inputs{Frame(1, "") + Frame(-2, "hello") + Frame(3, "!")}; },
                         Packets});

template <class Read, class Write>
void ExpectWrittenBack(CDataBuffer& body, Read read, Write write) {
    // Compares values and not bytes, so the input may encode a value otherwise than the writer
    // does. The copy must be used up: reading takes just what writing gave.
    const auto value = read(&body);
    CDataBuffer copy;
    write(&copy, value);
    Expect(read(&copy) == value && copy.getSize() == 0);
}

// A byte chooses how that which follows it is read.
void ReadOneValue(CDataBuffer& body) {
    // The digits in the seed choose the cases: '0' is byte 48, and 48 % 8 is 0, so the "ab" after
    // it is read as a uint16.
    switch (Codec::readuint8(&body) % 8) {
        case 0: return ExpectWrittenBack(body, Codec::readuint16, Codec::writeuint16);
        case 1: return ExpectWrittenBack(body, Codec::readuint32, Codec::writeuint32);
        case 2: return ExpectWrittenBack(body, Codec::readuint64, Codec::writeuint64);
        case 3: return ExpectWrittenBack(body, Codec::readnumber, Codec::writenumber);
        case 4: return ExpectWrittenBack(body, Codec::readsize, Codec::writesize);
        case 5: return ExpectWrittenBack(body, Codec::readstring, Codec::writestring);
        case 6: {
            const int64_t size = Codec::readnumber(&body);
            // The result may be shorter than asked but not longer, and a negative size allows only
            // an empty one.
            return Expect(std::ssize(Codec::readbytes(&body, size)) <= std::max<int64_t>(size, 0));
        }
        default: {
            const int size = Codec::readsize(&body);
            return Expect(std::ssize(Codec::readFixedbytes(&body, size)) == std::max(size, 0));
        }
    }
}

void Values(const std::string& input) {
    CDataBuffer body;
    body.write(input);
    while (body.getSize() > 0) {
        // A refused read must leave nothing in the body, which also ends the loop.
        if (Refuses([&] { ReadOneValue(body); })) Expect(body.getSize() == 0);
    }
}

const Register kCodec({"codec", 10'000, [] { return Inputs{"0ab1abcd2abcdefgh3{ab4|abcd5\2hi6\1a7\1a3}abcdefgh"}; },
                       Values});

}  // namespace
}  // namespace Fuzz
