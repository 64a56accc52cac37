#include "orvik/net/CDataBuffer.h"

#include <algorithm>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

namespace Orvik {

CDataBuffer::CDataBuffer(int nLen) : mCapacity(nLen > 0 ? static_cast<size_t>(nLen) : MAX_INCREASE_SIZE) {
    mBytes.reserve(mCapacity);
}

size_t CDataBuffer::write(std::span<const uint8_t> bytes) {
    // Only once half is dead, so that the bytes read pay for the bytes moved.
    if (mFront >= getSize()) DropWhatWasRead();
    while (Len_free() < bytes.size()) increaceBufferSize();
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

size_t CDataBuffer::write(std::string_view text) {
    return write(Runtime::Text::AsBytes(text));
}

size_t CDataBuffer::write(const CDataBuffer* cBytesBuffer) {
    if (!cBytesBuffer) throw Runtime::Error("Parameter in Constructor is Null");
    *this = *cBytesBuffer;
    return getSize();
}

int CDataBuffer::read(uint8_t& bValue) {
    bValue = getSize() > 0 ? Buffer().front() : 0;
    return popBytes(1) > 0 ? 0 : -1;
}

int CDataBuffer::read(Runtime::Bytes& bBuffer, int64_t nReadSize) {
    const std::span<const uint8_t> before = Buffer();
    bBuffer.assign(before.begin(), before.begin() + std::max<int64_t>(popBytes(nReadSize), 0));
    return bBuffer.empty() ? -1 : 0;
}

int64_t CDataBuffer::popBytes(int64_t poplen) {
    if (poplen <= 0) return -1;
    const size_t count = std::min(static_cast<size_t>(poplen), getSize());
    mFront += count;
    return static_cast<int64_t>(count);
}

void CDataBuffer::clear() {
    mBytes.clear();
    mFront = 0;
}

void CDataBuffer::reverse() {
    std::ranges::reverse(std::span(mBytes).subspan(mFront));
}

void CDataBuffer::pack() {
    DropWhatWasRead();
    mBytes.shrink_to_fit();
    mCapacity = mBytes.size();
}

size_t CDataBuffer::increaceBufferSize() {
    mCapacity = mCapacity > 0 ? mCapacity * 2 : MAX_INCREASE_SIZE;
    mBytes.reserve(mCapacity);
    return mCapacity;
}

void CDataBuffer::DropWhatWasRead() {
    mBytes.erase(mBytes.begin(), mBytes.begin() + static_cast<ptrdiff_t>(mFront));
    mFront = 0;
}

}  // namespace Orvik
