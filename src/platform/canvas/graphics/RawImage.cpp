/*
 * Draws a texture as a single quad over the object's rectangle.
 */
#include "platform/canvas/graphics/RawImage.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<RawImage> kRawImage;

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Base<MaskableGraphic>()("texture", &RawImage::mTexture)("uvRect", &RawImage::mUvRect);
}

void RawImage::SetNativeSize() {
    // A mirrored part has a negative UV size, hence the abs: 256 texels at a UV width of -0.5 give
    // 128.
    if (const Texture* texture = GetTexture()) ResizeTo(glm::round(texture->Size() * glm::abs(mUvRect.Size())));
}

void RawImage::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.AddRect(rectTransform().GetRect(), mUvRect, GetColor());
}

}  // namespace Engine::UI
