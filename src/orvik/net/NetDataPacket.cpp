#include "orvik/net/NetDataPacket.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/net/CBytesBufferConverter.h"

namespace Orvik {
namespace {

using Codec = CBytesBufferConverter;

constexpr size_t kProtocolAt = 4, kRetCodeAt = 8, kCorCodeAt = 10, kSizeAt = 14;

}  // namespace

void NetDataPacket::SetBodyBuffer(std::span<const uint8_t> bytes) {
    mBodyBuffer.clear();
    mBodyBuffer.write(bytes);
}

bool NetDataPacket::SetBodyBuffer(const CDataBuffer* buffer) {
    if (buffer) mBodyBuffer.write(buffer);
    return buffer != nullptr;
}

void NetDataPacket::WritePacketToBuffer(CDataBuffer& rawBuffer) {
    mSize = static_cast<int32_t>(mBodyBuffer.getSize());
    Codec::writeuint32(&rawBuffer, kMagic);
    Codec::writeuint32(&rawBuffer, mEventId);
    Codec::writeuint16(&rawBuffer, mRetCode);
    Codec::writeuint32(&rawBuffer, mCorCode);
    Codec::writeuint32(&rawBuffer, mSize);
    rawBuffer.write(mBodyBuffer.Buffer());
}

bool NetDataPacket::ReadPacketFormBuffer(CDataBuffer& rawBuffer) {
    const std::span<const uint8_t> raw = rawBuffer.Buffer();
    if (raw.size() < HEAD_SIZE) {
        Debugger::Warn(fmt::format("NetPacket Buffer Size[{}] not Long enought to read", raw.size()));
        return false;
    }
    if (const auto magic = Codec::Peek<uint32_t>(raw); magic != kMagic) {
        rawBuffer.clear();
        Debugger::Error(fmt::format("discard package: magic<{}> | MAGIC<{}>,RawBuffer Clear", kMagic, magic));
        return false;
    }
    mEventId = Codec::Peek<int32_t>(raw.subspan(kProtocolAt));
    mRetCode = Codec::Peek<int16_t>(raw.subspan(kRetCodeAt));
    mCorCode = Codec::Peek<int32_t>(raw.subspan(kCorCodeAt));
    mSize = Codec::Peek<int32_t>(raw.subspan(kSizeAt));

    const size_t bodySize = mSize > 0 ? static_cast<size_t>(mSize) : 0;
    if (raw.size() < HEAD_SIZE + bodySize) return false;
    mBodyBuffer.write(raw.subspan(HEAD_SIZE, bodySize));
    rawBuffer.popBytes(static_cast<int64_t>(HEAD_SIZE + bodySize));
    return true;
}

void NetDataPacket::Reset() {
    mEventId = mCorCode = mSize = mRetCode = 0;
    mBodyBuffer.clear();
}

void NetDataPacket::Dispose() {
    mBodyBuffer.clear();
    mBodyBuffer.pack();
}

}  // namespace Orvik
