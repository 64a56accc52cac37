#pragma once

#include "platform/engine/graphics/Picture.h"
#include "platform/engine/graphics/Texture.h"

namespace Engine {

// Every device supports all three.
enum class RenderTextureFormat { Default, RGB24, RGB565 };

// A texture that cameras and blits draw into. Its pixels are on the device, and undefined until they are drawn.
class RenderTexture : public Texture {
public:
    // Throws RangeError for a side outside 1 to Picture::kMaxSide. More than one sample a pixel smooths edges.
    RenderTexture(int width, int height, bool hasDepth = true,
                  RenderTextureFormat format = RenderTextureFormat::Default, int samples = 1);

    // Like a new one, but taken from a pool, to which it goes back when its last Ref is dropped.
    static Ref<RenderTexture> GetTemporary(int width, int height, bool hasDepth = false,
                                           RenderTextureFormat format = RenderTextureFormat::Default, int samples = 1);
    // Frees the temporaries that nobody has asked for since the last call.
    static void TrimTemporaries();

    int Width() const override { return mShape.width; }
    int Height() const override { return mShape.height; }
    bool HasDepth() const { return mShape.hasDepth; }
    RenderTextureFormat Format() const { return mShape.format; }
    int Samples() const { return mShape.samples; }

    // Throws when there is no graphics device.
    Picture ReadPixels() const;

private:
    struct Shape {
        int width, height;
        bool hasDepth;
        RenderTextureFormat format;
        int samples;

        bool operator==(const Shape&) const = default;
    };

    Shape mShape;
    bool mWasAskedFor = true;
};

}  // namespace Engine
