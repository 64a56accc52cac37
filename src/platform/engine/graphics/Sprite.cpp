/*
 * Builds sprites from data files and turns their pixel rectangles into texture coordinates. A file
 * must name a texture that resolves; without further entries the sprite covers the whole texture,
 * has no border and has its pivot in the middle. Both coordinate getters share one helper, which
 * reads the texture's size anew on each call.
 */
#include "platform/engine/graphics/Sprite.h"

#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

const AssetKind kSpriteKind(".sprite.json", [](const AssetFile& file) -> Ref<Asset> {
    const Data data = Data::Parse(file.Text(), file.path);
    References references(file.references);
    auto* texture = references.Resolve<Texture>(data["texture"]);
    if (!texture) data["texture"].Fail("there is no such texture");
    Ref<Sprite> sprite = New<Sprite>(*texture, data.Get("rect", Rect::Between({}, texture->Size())),
                                     data.Get("border", Vector4()), data.Get("pivot", Vector2(0.5f)));
    data.RejectUnread();
    return sprite;
});

}  // namespace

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
    // The border's x and y move the lower left corner inwards, z and w the upper right. For a
    // whole 100 by 100 texture with a border of 10 on each side, the result runs from 0.1 to 0.9.
    const Vector2 min = mRect.Min() + Vector2(border.x, border.y), max = mRect.Max() - Vector2(border.z, border.w);
    return Rect::Between(min / mTexture->Size(), max / mTexture->Size());
}

}  // namespace Engine
