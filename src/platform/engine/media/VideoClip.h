#pragma once

#include <span>

#include "platform/engine/assets/Asset.h"

namespace Engine {

// The asset of an .ogv file: Theora pictures, with or without Vorbis sound. It stays as small as its file.
class VideoClip : public Asset {
public:
    // Throws FormatError, also for a file that is cut or garbled.
    explicit VideoClip(const Bytes& file, std::string path = {});

    // Where it was loaded from.
    const std::string& OriginalPath() const { return mPath; }

    // Still encoded, their headers first.
    std::span<const Bytes> PicturePackets() const { return mPictures; }
    std::span<const Bytes> SoundPackets() const { return mSound; }

private:
    std::string mPath;
    std::vector<Bytes> mPictures;
    std::vector<Bytes> mSound;
};

}  // namespace Engine
