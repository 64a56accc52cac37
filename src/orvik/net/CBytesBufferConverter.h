#pragma once

#include <concepts>
#include <string>

#include "orvik/net/CDataBuffer.h"

namespace Orvik {

// The binary codec; docs/protocol.md shows its forms. A missing buffer throws. So does an integer of two or more bytes
// that is not all there, after it has emptied the buffer; every other read makes do with what there is.
class CBytesBufferConverter {
public:
    // Fixed width, big-endian.
    static void writeuint8(CDataBuffer* buffer, uint8_t u8);
    static void writeuint16(CDataBuffer* buffer, uint16_t u16);
    static void writeuint32(CDataBuffer* buffer, uint32_t u32);
    static void writeuint64(CDataBuffer* buffer, std::string_view decimal);
    static uint8_t readuint8(CDataBuffer* buffer);
    static uint16_t readuint16(CDataBuffer* buffer);
    static uint32_t readuint32(CDataBuffer* buffer);
    static std::string readuint64(CDataBuffer* buffer);

    // The tagged number. What is written as 2^63 or more reads back negative.
    static void writenumber(CDataBuffer* buffer, uint64_t data);
    static int64_t readnumber(CDataBuffer* buffer);
    // A count as a tagged number, read back by its low 32 bits, and how many bytes that takes.
    static void writesize(CDataBuffer* buffer, int size);
    static int readsize(CDataBuffer* buffer);
    static int getSize(int size);

    // The byte count, then UTF-8.
    static void writestring(CDataBuffer* buffer, std::string_view str);
    static std::string readstring(CDataBuffer* buffer);

    // No count in front.
    static void writebytes(CDataBuffer* buffer, std::span<const uint8_t> bytes);
    static Runtime::Bytes readbytes(CDataBuffer* buffer, int64_t size);
    // Exactly `size` bytes, or it throws.
    static Runtime::Bytes readFixedbytes(CDataBuffer* buffer, int size);

    static void Reverse(std::span<uint8_t> array);
    // Throws FormatError for anything but an unsigned decimal number.
    static uint64_t ParseUnsigned(std::string_view decimal);

    // The big-endian integer at the start of `bytes`, which must hold it.
    template <std::integral Int>
    static Int Peek(std::span<const uint8_t> bytes) {
        uint64_t value = 0;
        for (const uint8_t byte : bytes.first<sizeof(Int)>()) value = value << 8 | byte;
        return static_cast<Int>(value);
    }
};

}  // namespace Orvik
