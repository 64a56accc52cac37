#include "orvik/net/CBytesBufferConverter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using namespace Runtime;

// The tags, and below which value each form is used.
constexpr uint8_t BIT_8 = 122, BIT_16 = 123, BIT_32 = 124, BIT_64 = 125;
constexpr uint64_t VAL_8_S = 122, VAL_8_L = 128, VAL_16 = 32'767, VAL_32 = 2'147'483'647;

CDataBuffer& Present(CDataBuffer* buffer, const char* complaint) {
    if (!buffer) throw Error(complaint);
    return *buffer;
}

// The view holds until the next write.
std::span<const uint8_t> Take(CDataBuffer& buffer, int count) {
    const std::span<const uint8_t> bytes = buffer.Buffer();
    if (buffer.popBytes(count) < count && count > 0) {
        throw RangeError(fmt::format("Cannot read {} bytes from a buffer of {}", count, bytes.size()));
    }
    return bytes.first(static_cast<size_t>(std::max(count, 0)));
}

template <std::integral Int>
Int Read(CDataBuffer& buffer) {
    if (sizeof(Int) == 1 && buffer.getSize() == 0) return 0;
    return CBytesBufferConverter::Peek<Int>(Take(buffer, sizeof(Int)));
}

template <std::integral Int>
void Write(CDataBuffer& buffer, uint64_t value) {
    std::array<uint8_t, sizeof(Int)> bytes{};
    for (size_t i = bytes.size(); i-- > 0; value >>= 8) bytes[i] = static_cast<uint8_t>(value);
    buffer.write(bytes);
}

template <std::integral Int>
void WriteTagged(CDataBuffer& buffer, uint8_t tag, uint64_t value) {
    buffer.write(tag);
    Write<Int>(buffer, value);
}

}  // namespace

void CBytesBufferConverter::writeuint8(CDataBuffer* buffer, uint8_t u8) {
    Present(buffer, "writing buffer is null").write(u8);
}

void CBytesBufferConverter::writeuint16(CDataBuffer* buffer, uint16_t u16) {
    Write<uint16_t>(Require(buffer), u16);
}

void CBytesBufferConverter::writeuint32(CDataBuffer* buffer, uint32_t u32) {
    Write<uint32_t>(Require(buffer), u32);
}

void CBytesBufferConverter::writeuint64(CDataBuffer* buffer, std::string_view decimal) {
    Write<uint64_t>(Require(buffer), ParseUnsigned(decimal));
}

uint8_t CBytesBufferConverter::readuint8(CDataBuffer* buffer) {
    return Read<uint8_t>(Present(buffer, "read buffer is null"));
}

uint16_t CBytesBufferConverter::readuint16(CDataBuffer* buffer) {
    return Read<uint16_t>(Require(buffer));
}

uint32_t CBytesBufferConverter::readuint32(CDataBuffer* buffer) {
    return Read<uint32_t>(Require(buffer));
}

std::string CBytesBufferConverter::readuint64(CDataBuffer* buffer) {
    return std::to_string(Read<uint64_t>(Require(buffer)));
}

void CBytesBufferConverter::writenumber(CDataBuffer* buffer, uint64_t data) {
    CDataBuffer& target = Require(buffer);
    if (data < VAL_8_S) return Write<int8_t>(target, data);
    if (data < VAL_8_L) return WriteTagged<int8_t>(target, BIT_8, data);
    if (data < VAL_16) return WriteTagged<int16_t>(target, BIT_16, data);
    if (data < VAL_32) return WriteTagged<int32_t>(target, BIT_32, data);
    WriteTagged<int64_t>(target, BIT_64, data);
}

int64_t CBytesBufferConverter::readnumber(CDataBuffer* buffer) {
    CDataBuffer& source = Require(buffer);
    switch (const auto first = Read<int8_t>(source)) {
        case BIT_8: return Read<int8_t>(source);
        case BIT_16: return Read<int16_t>(source);
        case BIT_32: return Read<int32_t>(source);
        case BIT_64: return Read<int64_t>(source);
        default: return first;
    }
}

void CBytesBufferConverter::writesize(CDataBuffer* buffer, int size) {
    writenumber(&Present(buffer, "writing buffer is null"), static_cast<uint64_t>(size));
}

int CBytesBufferConverter::readsize(CDataBuffer* buffer) {
    return static_cast<int>(readnumber(&Present(buffer, "read buffer is null")));
}

int CBytesBufferConverter::getSize(int size) {
    CDataBuffer written(1 + sizeof(int64_t));
    writesize(&written, size);
    return static_cast<int>(written.getSize());
}

void CBytesBufferConverter::writestring(CDataBuffer* buffer, std::string_view str) {
    writenumber(&Present(buffer, "writing buffer is null"), str.size());
    buffer->write(str);
}

std::string CBytesBufferConverter::readstring(CDataBuffer* buffer) {
    const int count = readsize(&Present(buffer, "reading buffer is null"));
    return Text::FromUtf8(readbytes(buffer, count));
}

void CBytesBufferConverter::writebytes(CDataBuffer* buffer, std::span<const uint8_t> bytes) {
    Require(buffer).write(bytes);
}

Bytes CBytesBufferConverter::readbytes(CDataBuffer* buffer, int64_t size) {
    Bytes bytes;
    Require(buffer).read(bytes, size);
    return bytes;
}

Bytes CBytesBufferConverter::readFixedbytes(CDataBuffer* buffer, int size) {
    const std::span<const uint8_t> bytes = Take(Require(buffer), size);
    return {bytes.begin(), bytes.end()};
}

void CBytesBufferConverter::Reverse(std::span<uint8_t> array) {
    std::ranges::reverse(array);
}

uint64_t CBytesBufferConverter::ParseUnsigned(std::string_view decimal) {
    const std::string digits = Text::Trim(decimal);
    const char* const last = digits.data() + digits.size();
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0), last, value);
    if (error != std::errc() || end != last) {
        throw FormatError(fmt::format("\"{}\" is not an unsigned 64-bit decimal number", decimal));
    }
    return value;
}

}  // namespace Orvik
