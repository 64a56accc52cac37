#pragma once

#include "platform/device/GlName.h"
#include "platform/engine/graphics/Texture2D.h"

namespace Device {

class GlTexture {
public:
    explicit GlTexture(const Engine::Texture2D& texture) : mTexture(texture) {}

    // To the active unit. Uploads the pixels first, if they have changed.
    void Bind();

    // Gives the bound texture the filter and the wrapping that `texture` asks for.
    static void SetSampling(const Engine::Texture& texture, bool hasMipmaps);

private:
    void Upload();

    const Engine::Texture2D& mTexture;
    TextureName mName;
    uint32_t mVersion = 0;
    int mSkippedLevels = 0;
};

}  // namespace Device
