#pragma once

#include "orvik/net/CDataBuffer.h"

namespace Orvik {

// One packet, with the reader and the writer of the wire format that docs/protocol.md shows.
class NetDataPacket {
public:
    static constexpr size_t HEAD_SIZE = 18;
    static constexpr uint32_t kMagic = 0xC0074345;

    int32_t ProtocolID() const { return mEventId; }
    void SetProtocolID(int32_t id) { mEventId = id; }
    int16_t RetCode() const { return mRetCode; }
    // Pairs a reply with its request.
    int32_t CorCode() const { return mCorCode; }
    void SetCorCode(int32_t code) { mCorCode = code; }
    // The body's length when the packet was last framed or unframed; reading the body does not change it.
    int32_t Size() const { return mSize; }

    CDataBuffer& BodyBuffer() { return mBodyBuffer; }
    void SetBodyBuffer(std::span<const uint8_t> bytes);
    // False for none.
    bool SetBodyBuffer(const CDataBuffer* buffer);

    // Appends the framed packet, and keeps its body.
    void WritePacketToBuffer(CDataBuffer& rawBuffer);
    // Takes one packet off the front. False, with nothing taken, while it has not all arrived. False as well after a
    // bad mark, and then everything buffered is dropped, since nothing says where the next packet starts.
    bool ReadPacketFormBuffer(CDataBuffer& rawBuffer);

    // Both keep the body's capacity.
    void Reset();
    void Clear() { Reset(); }
    // Gives the body's memory back.
    void Dispose();

private:
    int32_t mEventId = 0;
    int16_t mRetCode = 0;
    int32_t mCorCode = 0;
    int32_t mSize = 0;
    CDataBuffer mBodyBuffer;
};

}  // namespace Orvik
