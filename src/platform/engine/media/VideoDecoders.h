#pragma once

// Each of these reads a clip from its start and keeps it meanwhile. What cannot be decoded is a FormatError.

#include <memory>

#include "platform/engine/graphics/Picture.h"
#include "platform/engine/media/SoundStream.h"
#include "platform/engine/media/VideoClip.h"

namespace Engine {

class PictureDecoder {
public:
    static std::unique_ptr<PictureDecoder> Open(VideoClip& clip);
    virtual ~PictureDecoder() = default;

    // In seconds.
    virtual double Length() const = 0;
    // Decodes up to the frame that shows at that time. False, with `picture` untouched, when there is no new one.
    virtual bool AdvanceTo(double seconds, Picture& picture) = 0;
};

// Null for a silent clip.
Ref<SoundStream> OpenSound(VideoClip& clip);

}  // namespace Engine
