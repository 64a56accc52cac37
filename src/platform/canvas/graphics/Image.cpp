/*
 * Builds the mesh of a picture as a plain rectangle, as nine slices, or as the part that a fill
 * amount leaves. Position and texture coordinates are cut by the same fractions, so a partial fill
 * uncovers the picture instead of squeezing it. Vertex numbers are counted from 0, which relies on
 * the mesh coming empty.
 */
#include "platform/canvas/graphics/Image.h"

#include <cmath>

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

}  // namespace

const RegisterComponents<Image> kImage;

void Image::Describe(Fields<Image>& fields) {
    fields.Base<MaskableGraphic>();
    fields("sprite", &Image::mSprite)("imageType", &Image::mType)("preserveAspect", &Image::mPreserveAspect);
    fields("fillAmount", &Image::mFillAmount)("fillMethod", &Image::mFillMethod);
    fields("fillOrigin", &Image::mFillOrigin)("fillClockwise", &Image::mFillClockwise);
    fields.Call("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = GetSprite()) ResizeTo(sprite->GetRect().Size());
}

Texture* Image::MainTexture() const {
    return GetSprite() ? &mSprite->GetTexture() : nullptr;
}

LayoutSizes Image::Measure(int axis) {
    const Sprite* sprite = GetSprite();
    if (!sprite) return {.preferred = 0};
    const Vector4 border = sprite->Border();
    // The border holds left, bottom, right and top, so axis and axis + 2 are opposite sides. A
    // border of 8, 4, 8, 4 asks for 16 by 8, the least at which no border shrinks.
    return {.preferred = mType == ImageType::Sliced ? border[axis] + border[axis + 2] : sprite->GetRect().Size()[axis]};
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
    const Sprite* sprite = GetSprite();
    // Sliced without a sprite falls through to the plain rectangle.
    if (mType == ImageType::Sliced && sprite) return AddSliced(mesh, *sprite);

    const Rect rect = DrawnRect(), uv = sprite ? sprite->OuterUv() : Rect{0, 0, 1, 1};
    if (mType != ImageType::Filled || mFillAmount >= 1) return mesh.AddRect(rect, uv, GetColor());
    if (mFillAmount <= 0) return;
    mFillMethod == FillMethod::Radial360 ? AddSector(mesh, rect, uv) : AddBar(mesh, rect, uv);
}

Rect Image::DrawnRect() const {
    const Rect rect = rectTransform().GetRect();
    if (!mPreserveAspect || !GetSprite()) return rect;
    const Vector2 native = glm::max(mSprite->GetRect().Size(), 1.f);
    // The smaller ratio makes the whole picture fit: 100 by 50 in a square of 200 gives ratios of
    // 2 and 4, hence 200 by 100. Native sizes are at least 1, so nothing is divided by zero.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    // The pivot is the origin of the rectangle, so it also decides where the spare room goes.
    const Vector2 min = -size * rectTransform().Pivot();
    return Rect::Between(min, min + size);
}

void Image::AddSliced(MeshBuilder& mesh, const Sprite& sprite) const {
    const Rect rect = rectTransform().GetRect(), outer = sprite.OuterUv(), inner = sprite.InnerUv();
    const Vector2 low(sprite.Border().x, sprite.Border().y), high(sprite.Border().z, sprite.Border().w);
    // Borders that do not fit shrink until they meet.
    const Vector2 fit = glm::clamp(rect.Size() / glm::max(low + high, 1e-3f), 0.f, 1.f);
    const std::array cuts{rect.Min(), rect.Min() + low * fit, rect.Max() - high * fit, rect.Max()};
    const std::array uvs{outer.Min(), inner.Min(), inner.Max(), outer.Max()};

    for (uint32_t i = 0; i < 16; ++i) {
        mesh.AddVertex({cuts[i % 4].x, cuts[i / 4].y, 0}, GetColor(), {uvs[i % 4].x, uvs[i / 4].y});
    }
    // The vertices form a grid of four by four, row by row from the bottom. 3, 7 and the top row
    // have no cell to their upper right, so they are left out.
    for (const uint32_t lowerLeft : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        mesh.AddTriangle(lowerLeft, lowerLeft + 4, lowerLeft + 5);
        mesh.AddTriangle(lowerLeft + 5, lowerLeft + 1, lowerLeft);
    }
}

void Image::AddBar(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const {
    const int axis = mFillMethod == FillMethod::Vertical ? 1 : 0;
    Vector2 from(0), to(1);
    // At 0.25, origin 0 keeps the span from 0 to 0.25, and any other origin that from 0.75 to 1.
    mFillOrigin == 0 ? to[axis] = mFillAmount : from[axis] = 1 - mFillAmount;
    const auto part = [&](const Rect& whole) { return Rect::Between(PointIn(whole, from), PointIn(whole, to)); };
    mesh.AddRect(part(rect), part(uv), GetColor());
}

// A fan about the centre, in eighths of a turn, so that it has a vertex in each corner that it passes.
void Image::AddSector(MeshBuilder& mesh, const Rect& rect, const Rect& uv) const {
    const auto add = [&](Vector2 fraction) {
        mesh.AddVertex({PointIn(rect, fraction), 0}, GetColor(), PointIn(uv, fraction));
    };
    const auto onEdge = [&](float eighths) {
        // Origins 0 to 3 start at -2, 0, 2 and 4 eighths: bottom, right, top, left. The mask wraps
        // other values into that range.
        const float start = 2 * static_cast<float>(mFillOrigin & 3) - 2;
        const float angle = (start + (mFillClockwise ? -eighths : eighths)) * kPi / 4;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the point out to the edge of a square, so odd
        // eighths land exactly in the corners, whatever the rectangle's proportions.
        return direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.f + 0.5f;
    };

    const float eighths = 8 * mFillAmount;
    add(Vector2(0.5f));
    add(onEdge(0));
    for (uint32_t step = 1; step <= ToInt<uint32_t>(std::ceil(eighths)); ++step) {
        // The last step stops at the exact amount: 0.3 is 2.4 eighths, giving points at 1, 2 and
        // 2.4. Vertex 0 is the centre and 1 the start, so each step adds vertex step + 1.
        add(onEdge(std::min(static_cast<float>(step), eighths)));
        mesh.AddTriangle(0, step, step + 1);
    }
}

}  // namespace Engine::UI
