/*
 * Draws a label's sprites in three steps: the label clears the list, hands over a placeholder for
 * each sprite, and then marks the change, which asks for a rebuild. The rebuild looks up each
 * sprite, fills in its texture coordinates and colour, and drops the entries whose sprite is not
 * found. While the animation runs, Update asks for further rebuilds, and each of them moves it on
 * by one frame.
 */
#include "orvik/ui/widgets/UILabelSprite.h"

#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// The corners of a quad in a stream, as fractions of it.
const std::array<Vector2, 6> kCorners{{{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};

// Keeps the underscore, so that a frame number can follow: "face@smile_1" gives "face@smile_".
std::string FramePrefixOf(const std::string& spriteName) {
    const size_t underscore = spriteName.rfind('_');
    return spriteName.substr(0, underscore == std::string::npos ? 1 : underscore + 1);
}

}  // namespace

const RegisterComponents<UILabelSprite> kLabelSprite;

void UILabelSprite::ClearUISpriteVertexData() {
    mUISpriteVertexs.clear();
    mMarkHasFrame = false;
}

void UILabelSprite::PopulateSpriteUIVertex(std::span<Vertex, 6> placeholder, Vector3 offset,
                                           const std::string& spriteName) {
    for (Vertex& vertex : placeholder) {
        vertex.position += offset;
        vertex.uv = {};
    }
    // The prefix is settled here, so the speed and the frame animation must be set before the
    // sprites are handed over.
    mUISpriteVertexs.push_back({.spriteName = spriteName, .prefix = IsAnimated() ? FramePrefixOf(spriteName) : ""});
    std::ranges::copy(placeholder, mUISpriteVertexs.back().vertex.begin());
}

void UILabelSprite::MarkChange() {
    mMarkHasFrame = !mUISpriteVertexs.empty();
    SetVerticesDirty();
}

void UILabelSprite::OnReset() {
    ClearUISpriteVertexData();
    SPRITE_COLOR = {};
}

void UILabelSprite::Awake() {
    MaskableGraphic::Awake();
    SetRaycastTarget(false);
}

void UILabelSprite::OnPopulateMesh(UI::MeshBuilder& mesh) {
    mTmpMainTexture = nullptr;
    updateSpriteUV();
    for (const UISpriteVertexData& entry : mUISpriteVertexs) mesh.AddStream(entry.vertex);
}

void UILabelSprite::Update() {
    // IsAnimated has to come before the division, since it rules out a speed of 0.
    if (mMarkHasFrame && IsAnimated() && Time::FrameCount() % mSpeedPerFrame == 0) SetVerticesDirty();
}

void UILabelSprite::updateSpriteUV() {
    for (UISpriteVertexData& entry : mUISpriteVertexs) {
        const Sprite* sprite = getSprite(entry);
        if (!sprite) {
            // An empty name marks the entry for the erase below. It returns only when the label
            // hands its sprites over again.
            entry.spriteName.clear();
            continue;
        }
        mTmpMainTexture = &sprite->GetTexture();
        const Rect uv = sprite->OuterUv();
        for (size_t i = 0; i < kCorners.size(); ++i) {
            entry.vertex[i].uv = uv.Min() + uv.Size() * kCorners[i];
            entry.vertex[i].color = SPRITE_COLOR;
        }
    }
    std::erase_if(mUISpriteVertexs, [](const UISpriteVertexData& entry) { return entry.spriteName.empty(); });
}

Sprite* UILabelSprite::getSprite(UISpriteVertexData& entry) {
    GameUIMgr& ui = GameUIMgr::GetInstance();
    if (!mMarkHasFrame || !IsAnimated() || entry.prefix.empty()) return ui.GetSprite(entry.spriteName);
    // With frames 1 to 3, successive rebuilds show 1, 2 and 3; then 4 is missing, the plain name
    // stands in, and tick goes back to 2.
    if (Sprite* frame = ui.GetSprite(entry.prefix + std::to_string(entry.tick))) {
        ++entry.tick;
        return frame;
    }
    // The plain name stands for the first frame. A sprite without a second ends the whole label's animation.
    if (std::exchange(entry.tick, 2) == 2) mMarkHasFrame = false;
    return ui.GetSprite(entry.spriteName);
}

}  // namespace Orvik
