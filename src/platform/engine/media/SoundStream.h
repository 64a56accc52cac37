#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/Object.h"

namespace Engine {

// Sound that is decoded as it plays: a clip's, or a video's. It is read on the main thread, about a second ahead of
// what is heard. Counted; made by New.
class SoundStream : public Runtime::Object {
public:
    virtual int SampleRate() const = 0;
    // 1 or 2.
    virtual int Channels() const = 0;

    // Writes whole frames of interleaved samples, and gives the number of samples: 0 only at the end.
    virtual size_t Read(std::span<int16_t> samples) = 0;
    // Goes back to the start, for a loop. A stream that does not is played once.
    virtual void Rewind() {}
};

}  // namespace Engine
