#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/ValueTypes.h"

namespace Orvik {

// A queue of bytes: writes append at the end, reads take from the front. Both cost in proportion to the bytes that
// they move, however many are buffered. For one thread at a time.
class CDataBuffer {
public:
    static constexpr size_t MAX_INCREASE_SIZE = 1024;

    // A capacity of 0 or less gives MAX_INCREASE_SIZE.
    explicit CDataBuffer(int nLen = 0);

    // The buffered bytes, oldest first. A write ends the view.
    std::span<const uint8_t> Buffer() const { return std::span(mBytes).subspan(mFront); }
    Runtime::Bytes getRawData() const { return {Buffer().begin(), Buffer().end()}; }
    size_t getSize() const { return mBytes.size() - mFront; }
    size_t DataSize() const { return getSize(); }
    // The capacity, which doubles whenever a write does not fit.
    size_t Length() const { return mCapacity; }
    size_t Len_free() const { return mCapacity - getSize(); }

    // These give the number of bytes written. The source must not be this buffer's own bytes.
    size_t write(uint8_t b) { return write(std::span(&b, 1)); }
    size_t write(std::span<const uint8_t> bytes);
    size_t write(std::string_view text);
    // Not an append: this buffer becomes a copy of the other.
    size_t write(const CDataBuffer* cBytesBuffer);

    // 0, or -1 with a value of 0 when the buffer is empty.
    int read(uint8_t& bValue);
    // Takes as many as there are, up to `nReadSize`. Gives 0, or -1 when that is none.
    int read(Runtime::Bytes& bBuffer, int64_t nReadSize);
    // Gives how many were discarded, or -1 when `poplen` is 0 or less.
    int64_t popBytes(int64_t poplen);
    void clear();

    void reverse();
    // Gives back the room that the data does not need.
    void pack();
    size_t increaceBufferSize();

private:
    void DropWhatWasRead();

    Runtime::Bytes mBytes;
    size_t mFront = 0;
    size_t mCapacity;
};

}  // namespace Orvik
