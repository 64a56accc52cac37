/*
 * Lends render textures from a shared pool that keeps a Ref to each of them, so a count of 1 means
 * that a texture is free to be lent again or trimmed.
 */
#include "platform/engine/graphics/RenderTexture.h"

#include <algorithm>

#include "platform/engine/graphics/GraphicsDevice.h"

namespace Engine {
namespace {

std::vector<Ref<RenderTexture>> gTemporaries;

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool hasDepth, RenderTextureFormat format, int samples)
    : mShape{width, height, hasDepth, format, std::max(samples, 1)} {
    Picture::CheckSize(width, height);
    SetWrapMode(TextureWrapMode::Clamp);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool hasDepth, RenderTextureFormat format,
                                               int samples) {
    // Cut to at least 1 as in the constructor, so that asking for 0 samples finds a pooled texture
    // that stores 1.
    const Shape shape{width, height, hasDepth, format, std::max(samples, 1)};
    for (const Ref<RenderTexture>& texture : gTemporaries) {
        if (texture->RefCount() > 1 || !texture->IsAlive() || texture->mShape != shape) continue;
        texture->mWasAskedFor = true;
        return texture;
    }
    return gTemporaries.emplace_back(New<RenderTexture>(width, height, hasDepth, format, samples));
}

void RenderTexture::TrimTemporaries() {
    // A texture asked for since the last trim just loses its mark here. It goes at a later trim,
    // once the pool holds the last Ref and nobody has asked again.
    std::erase_if(gTemporaries,
                  [](const Ref<RenderTexture>& texture) { return !texture->mWasAskedFor && texture->RefCount() == 1; });
    for (const Ref<RenderTexture>& texture : gTemporaries) texture->mWasAskedFor = false;
}

Picture RenderTexture::ReadPixels() const {
    return Require(GraphicsDevice::Current()).ReadPixels(*this);
}

}  // namespace Engine
