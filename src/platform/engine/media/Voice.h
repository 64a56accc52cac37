#pragma once

#include <vector>

#include "platform/engine/math/Math.h"
#include "platform/engine/media/SoundStream.h"

namespace Engine {

// One playing of a stream, from now to its end. It takes one of the mixer's channels for just that long; when all are
// taken, it is over at once.
class Voice : public Object {
public:
    Voice(Ref<SoundStream> stream, float volume, bool loop);
    Voice(const Voice&) = delete;
    ~Voice() override { Stop(); }

    // Also while it is paused.
    bool IsPlaying() const { return mSource != 0; }
    void Stop();

    void SetVolume(float volume);
    void SetLoop(bool loop) { mLoop = loop; }
    void SetPaused(bool paused);

    // For AudioOutput: replaces what has been heard by what comes next. A stream's error is logged and ends the voice.
    void Feed();

private:
    int Query(int property) const;
    void DropHeardBlocks();
    bool QueueBlock();
    std::vector<int16_t> ReadBlock();

    Ref<SoundStream> mStream;
    unsigned mSource = 0;
    bool mLoop;
    bool mPaused = false;
};

}  // namespace Engine
