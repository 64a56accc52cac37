#pragma once

#include "platform/canvas/graphics/Graphic.h"

namespace Engine::UI {

// A texture, or a part of one. Without a texture, a plain colour.
class RawImage : public MaskableGraphic {
public:
    static void Describe(Fields<RawImage>& fields);

    // Null also once the texture has been unloaded.
    Texture* GetTexture() const { return Runtime::IsAlive(mTexture) ? mTexture.Get() : nullptr; }
    void SetTexture(Texture* texture) { mTexture = texture; }
    Rect UvRect() const { return mUvRect; }
    void SetUvRect(Rect uv) { ChangeMesh(mUvRect, uv); }

    void SetNativeSize() override;
    Texture* MainTexture() const override { return GetTexture(); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Ref<Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

}  // namespace Engine::UI
