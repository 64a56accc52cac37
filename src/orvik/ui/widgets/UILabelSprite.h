#pragma once

#include <array>

#include "orvik/ui/Updatable.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/engine/graphics/Sprite.h"

namespace Orvik {

// The child that draws a label's inline sprites, since the label's own texture is the font's. It has one texture too:
// the sprites of one label come from one atlas. A sprite that is not found draws nothing.
class UILabelSprite : public UI::MaskableGraphic, public IReset {
public:
    // Frames between two steps of the animation; 0 for none.
    void SetSpeed(int value) { mSpeedPerFrame = value; }
    // "face@smile_1" then steps through "face@smile_2" and on, for as long as the atlas has them.
    void SetFrameAnimation(bool value) { mUseSequenceFrame = value; }
    void SetColor(Color32 value) { SPRITE_COLOR = value; }
    void SetAlpha(float value) { SPRITE_COLOR.a = ToInt<uint8_t>(value * 255); }

    void ClearUISpriteVertexData();
    // Takes over a placeholder of the label's stream, which moves by `offset` too.
    void PopulateSpriteUIVertex(std::span<Vertex, 6> placeholder, Vector3 offset, const std::string& spriteName);
    // Has what it was given drawn, each sprite from its first frame.
    void MarkChange();

    // What is drawn stays until the next rebuild.
    void OnReset() override;
    void Dispose() { mTmpMainTexture = nullptr; }
    Texture* MainTexture() const override {
        return Runtime::IsAlive(mTmpMainTexture) ? mTmpMainTexture.Get() : nullptr;
    }

protected:
    void Awake() override;
    void OnPopulateMesh(UI::MeshBuilder& mesh) override;
    // A rebuild steps the animation, and the label asks for one whenever its own mesh changes.
    void OnRectTransformDimensionsChange() override {}
    void OnTransformParentChanged() override {}

private:
    struct UISpriteVertexData {
        std::array<Vertex, 6> vertex;
        std::string spriteName;
        // Empty for one that is not animated.
        std::string prefix;
        // The frame to show next.
        int tick = 1;
    };

    void Update() override;
    bool IsAnimated() const { return mUseSequenceFrame && mSpeedPerFrame != 0; }
    void updateSpriteUV();
    Sprite* getSprite(UISpriteVertexData& entry);

    Color32 SPRITE_COLOR;
    std::vector<UISpriteVertexData> mUISpriteVertexs;
    Ref<Texture> mTmpMainTexture;
    bool mUseSequenceFrame = false;
    int mSpeedPerFrame = 15;
    bool mMarkHasFrame = false;
};

}  // namespace Orvik
