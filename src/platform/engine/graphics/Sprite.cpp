#include "platform/engine/graphics/Sprite.h"

namespace Engine {

Sprite::Sprite(Texture& texture) : Sprite(texture, Rect::Between({}, texture.Size())) {
    SetName(texture.Name());
}

Sprite::Sprite(Texture& texture, Rect rect, Vector4 border, Vector2 pivot)
    : mTexture(&texture), mRect(rect), mBorder(border), mPivot(pivot) {}

Rect Sprite::OuterUv() const {
    return UvInside({});
}

Rect Sprite::InnerUv() const {
    return UvInside(mBorder);
}

Rect Sprite::UvInside(Vector4 border) const {
    const Vector2 min = mRect.Min() + Vector2(border.x, border.y), max = mRect.Max() - Vector2(border.z, border.w);
    return Rect::Between(min / mTexture->Size(), max / mTexture->Size());
}

}  // namespace Engine
