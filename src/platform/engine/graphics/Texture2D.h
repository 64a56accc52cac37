#pragma once

#include "platform/engine/graphics/Picture.h"
#include "platform/engine/graphics/Texture.h"

namespace Engine {

enum class TextureFormat { RGB24, RGBA32 };

inline EnumNames<TextureFormat> NamesOf(TextureFormat) {
    using enum TextureFormat;
    return {{"RGB24", RGB24}, {"RGBA32", RGBA32}};
}

// A texture whose pixels are in memory: the asset of a .png or .jpg file, or one to paint on. What is painted is
// sure to show only after Apply.
class Texture2D : public Texture {
public:
    // White. Throws RangeError for a side outside 1 to Picture::kMaxSide.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    explicit Texture2D(Picture picture);

    int Width() const override { return mPicture.Width(); }
    int Height() const override { return mPicture.Height(); }
    TextureFormat Format() const { return mFormat; }

    // Smaller copies for when the texture is seen from afar. Off at first, which suits the interface.
    bool HasMipmaps() const { return mHasMipmaps; }
    void SetMipmaps(bool on) { Change(mHasMipmaps, on); }

    // Takes the size and the pixels of a PNG or JPEG file, alpha included. False, with nothing changed, for bytes that
    // do not decode; Picture::Decode says why.
    bool LoadImage(const Bytes& file);
    Bytes EncodeToPNG() const { return mPicture.EncodePng(); }

    // The pixels become white.
    void Resize(int width, int height);

    // A place outside the texture stands for the nearest pixel inside.
    Color GetPixel(int x, int y) const { return mPicture.At(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color) { mPicture.At(x, y) = color; }
    Picture& GetPicture() { return mPicture; }
    const Picture& GetPicture() const { return mPicture; }
    void Apply() { MarkChanged(); }

    // A sprite of the whole texture, for a reference that asks for one.
    std::vector<Ref<Asset>> Parts() const override;
    size_t HeldBytes() const override { return mPicture.Pixels().size_bytes(); }

private:
    void OnUnload() override { mPicture = Picture(1, 1); }

    Picture mPicture;
    TextureFormat mFormat = TextureFormat::RGBA32;
    bool mHasMipmaps = false;
};

}  // namespace Engine
