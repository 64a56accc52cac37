/*
 * Keeps a GL texture in step with an engine texture, checking at each bind whether the pixels or
 * the global mipmap limit have changed.
 */
#include "platform/device/GlTexture.h"

#include "platform/engine/graphics/QualitySettings.h"

namespace Device {

void GlTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, mName);
    if (mVersion != mTexture.Version()) Upload();

    // A limit of 1 makes a 256-pixel texture start at its 128-pixel level. Textures without
    // mipmaps have no smaller level to fall back on.
    const int skipped = mTexture.HasMipmaps() ? Engine::QualitySettings::MasterTextureLimit() : 0;
    if (skipped == mSkippedLevels) return;
    mSkippedLevels = skipped;
    // -1000 is GL's own default, which matches the initial mSkippedLevels of 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, skipped > 0 ? skipped : -1000);
}

void GlTexture::Upload() {
    const Engine::Picture& picture = mTexture.GetPicture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    const bool opaque = mTexture.Format() == Engine::TextureFormat::RGB24;
    // An opaque format reads alpha as 1, whatever the picture's fourth byte holds.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, opaque ? GL_ONE : GL_ALPHA);
    if (mTexture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(mTexture, mTexture.HasMipmaps());
    mVersion = mTexture.Version();
}

void GlTexture::SetSampling(const Engine::Texture& texture, bool hasMipmaps) {
    const bool sharp = texture.GetFilterMode() == Engine::FilterMode::Point;
    const GLint filter = sharp ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapFilter = sharp ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = texture.GetWrapMode() == Engine::TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // A mipmap filter on a texture that lacks the levels would make it incomplete, and it would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Device
