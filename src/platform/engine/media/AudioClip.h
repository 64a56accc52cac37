#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/media/SoundStream.h"

namespace Engine {

// The asset of a .wav or .ogg file, mono or stereo. It stays as small as its file: every playing decodes it anew.
class AudioClip : public Asset {
public:
    // Throws FormatError, also for a file that is cut.
    explicit AudioClip(Bytes file);

    // In seconds.
    float Length() const { return mLength; }

    // From the start. The stream keeps the clip.
    Ref<SoundStream> Open();

private:
    Bytes mFile;
    float mLength = 0;
};

}  // namespace Engine
