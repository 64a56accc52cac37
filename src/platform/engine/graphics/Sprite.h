#pragma once

#include "platform/engine/graphics/Texture.h"

namespace Engine {

// A rectangle of a texture, with the border that keeps its size when the sprite is sliced.
class Sprite : public Asset {
public:
    // The whole texture, under the texture's name.
    explicit Sprite(Texture& texture);
    // `rect` and `border` (left, bottom, right, top) are in pixels; `pivot` is a fraction of the rectangle.
    Sprite(Texture& texture, Rect rect, Vector4 border = {}, Vector2 pivot = {0.5f, 0.5f});

    Texture& GetTexture() const { return *mTexture; }
    Rect GetRect() const { return mRect; }
    Vector4 Border() const { return mBorder; }
    Vector2 Pivot() const { return mPivot; }

    // In texture coordinates: the whole sprite, and what lies inside its border.
    Rect OuterUv() const;
    Rect InnerUv() const;

private:
    Rect UvInside(Vector4 border) const;

    Ref<Texture> mTexture;
    Rect mRect;
    Vector4 mBorder;
    Vector2 mPivot;
};

}  // namespace Engine
