/*
 * Tests the growing byte buffer and the codec that writes numbers, strings and fixed-width
 * integers to it. Bytes are given and compared as hex text. Reading consumes from the front of the
 * buffer, so many checks look at what is left as well as at the result.
 */
#include <gmock/gmock.h>

#include "orvik/net/CBytesBufferConverter.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "support/net/TcpServer.h"

namespace Orvik {
namespace {

using namespace Runtime;
using Codec = CBytesBufferConverter;
using Testing::Hex;

CDataBuffer BufferOf(const char* hex) {
    CDataBuffer buffer;
    buffer.write(Hex(hex));
    return buffer;
}

TEST(CDataBuffer, KeepsItsBytesInOrderWhileItIsReadAndGrows) {
    CDataBuffer buffer(256);
    std::string expected;
    for (int round = 0; round < 40; ++round) {
        const std::string piece(100, static_cast<char>(round));
        buffer.write(piece);
        EXPECT_EQ(buffer.popBytes(90), 90);
        // Each round adds 100 bytes and takes 90 from the front, so the expected text is trimmed
        // in the same way.
        ASSERT_EQ(Text::AsText(buffer.Buffer()), expected.append(piece).erase(0, 90));
    }
    // The fullest moment is 390 + 100 = 490 bytes, which fits into 512. Although 4,000 bytes have
    // been written, the space of those read is used again.
    EXPECT_EQ(buffer.Length(), 512);
    EXPECT_EQ(buffer.popBytes(0), -1);
    // Taking too many gives what there is, 40 * 10 = 400; asking for 0 gives -1.
    EXPECT_EQ(buffer.popBytes(1000), 400);
}

TEST(CDataBuffer, WritingABufferReplacesTheContent) {
    CDataBuffer buffer = BufferOf("01 02");
    const CDataBuffer source = BufferOf("03");
    // Passing a buffer replaces the content; it does not append as the other writes here do.
    buffer.write(&source);
    EXPECT_EQ(buffer.getRawData(), Bytes{3});

    buffer.clear();
    buffer.pack();
    // A buffer packed while empty must still be able to grow, here to 1024 for a single byte.
    buffer.write(uint8_t{1});
    EXPECT_EQ(buffer.Length(), 1024);
}

TEST(Codec, WritesEachNumberInItsFormAndReadsItBack) {
    // Up to 121 a number is its own byte. From 122 on, a tag of 7A, 7B, 7C or 7D announces 1, 2, 4
    // or 8 bytes. 32767 and 2147483647 already take the next wider form, though they would fit the
    // narrower one.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "00"},
        {121, "79"},
        {122, "7A 7A"},
        {127, "7A 7F"},
        {128, "7B 0080"},
        {32766, "7B 7FFE"},
        {32767, "7C 00007FFF"},
        {2147483646, "7C 7FFFFFFE"},
        {2147483647, "7D 00000000 7FFFFFFF"},
        {UINT64_MAX, "7D FFFFFFFF FFFFFFFF"},
    };
    for (const auto& [number, hex] : cases) {
        CDataBuffer buffer;
        Codec::writenumber(&buffer, number);
        EXPECT_EQ(Text::AsText(buffer.Buffer()), Hex(hex));
        // Numbers are read as signed, so UINT64_MAX comes back as -1.
        EXPECT_EQ(Codec::readnumber(&buffer), static_cast<int64_t>(number));
    }
}

TEST(Codec, ReadsWhatOnlyAPeerWrites) {
    // A first byte other than the four tags is a signed value itself, so 7E is 126 and 80 is -128.
    // Payloads keep their sign too. An empty buffer and a tag with nothing behind it both read as
    // 0.
    const std::pair<const char*, int> cases[] = {{"7E", 126},         {"80", -128}, {"7A FF", -1}, {"7B FFFE", -2},
                                                 {"7C FFFFFFFD", -3}, {"", 0},      {"7A", 0}};
    for (const auto& [hex, number] : cases) {
        CDataBuffer buffer = BufferOf(hex);
        EXPECT_EQ(Codec::readnumber(&buffer), number) << hex;
        EXPECT_EQ(buffer.getSize(), 0);
    }
}

TEST(Codec, ANumberThatIsCutShortThrowsAndIsConsumed) {
    CDataBuffer tagged = BufferOf("7C 0000"), fixed = BufferOf("000001");
    // Two of four payload bytes are present, which throws, unlike a tag with no payload at all.
    // The partial bytes are used up, so the next read does not start among them.
    EXPECT_THROW(Codec::readnumber(&tagged), RangeError);
    EXPECT_THROW(Codec::readuint32(&fixed), RangeError);
    EXPECT_EQ(tagged.getSize() + fixed.getSize(), 0);
    EXPECT_THROW(Codec::readstring(nullptr), Error);
}

TEST(Codec, AStringIsWhatThereIsOfIt) {
    // A length beyond the end gives the bytes that are there, and a negative one gives none. The
    // eight-byte length is cut to its low 32 bits, which makes it 1. Bytes that are not UTF-8
    // become the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"00 61", ""}, {"05 61 62", "ab"}, {"FF 61", ""}, {"7D 00000001 00000001 61 62", "a"}, {"02 61 FF", "a�"}};
    for (const auto& [hex, text] : cases) {
        CDataBuffer buffer = BufferOf(hex);
        EXPECT_EQ(Codec::readstring(&buffer), text) << hex;
    }
}

TEST(Codec, FixedWidthsAreBigEndian) {
    CDataBuffer buffer;
    Codec::writeuint16(&buffer, 0x0102);
    // 64-bit values are passed as decimal text; the last one refused below is one more than the
    // type can hold.
    Codec::writeuint64(&buffer, "18446744073709551614");
    EXPECT_EQ(Text::AsText(buffer.Buffer()), Hex("0102 FFFFFFFF FFFFFFFE"));
    EXPECT_EQ(Codec::readFixedbytes(&buffer, 2), (Bytes{1, 2}));
    EXPECT_EQ(Codec::readuint64(&buffer), "18446744073709551614");
    for (const char* text : {"", "-1", "1.5", "18446744073709551616"})
        EXPECT_THROW(Codec::writeuint64(&buffer, text), FormatError);
}

}  // namespace
}  // namespace Orvik
