/*
 * Creates textures from image files or from a bare size, and replaces their pixels on request.
 * LoadImage and Resize end in Apply, since only a new version gets the device's copy renewed.
 */
#include "platform/engine/graphics/Texture2D.h"

#include "platform/engine/graphics/Sprite.h"

namespace Engine {
namespace {

Ref<Asset> Load(const AssetFile& file) {
    return file.Blame([&] { return New<Texture2D>(Picture::Decode(file.bytes)); });
}

const AssetKind kPng(".png", Load);
const AssetKind kJpeg(".jpg", Load);

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : mPicture(width, height, Color::White()), mFormat(format) {}

Texture2D::Texture2D(Picture picture) : mPicture(std::move(picture)) {
    // Reads the member, because the parameter has already been moved from.
    Picture::CheckSize(mPicture.Width(), mPicture.Height());
}

bool Texture2D::LoadImage(const Bytes& file) {
    try {
        // Decoding throws before the assignment takes place, so a failure leaves the pixels, the
        // format and the version as they were.
        mPicture = Picture::Decode(file);
    } catch (const Error&) {
        return false;
    }
    mFormat = TextureFormat::RGBA32;
    Apply();
    return true;
}

void Texture2D::Resize(int width, int height) {
    mPicture = Picture(width, height, Color::White());
    Apply();
}

std::vector<Ref<Asset>> Texture2D::Parts() const {
    // Made anew each time: a sprite that the texture kept would keep the texture for ever.
    return {New<Sprite>(const_cast<Texture2D&>(*this))};
}

}  // namespace Engine
