#pragma once

#include "platform/engine/graphics/Font.h"
#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/graphics/TextAnchor.h"

namespace Engine {

// Lines of text that stand in the world, readable from -z.
class TextMesh : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    const std::string& Text() const { return mText; }
    void SetText(std::string text) { Change(mText, std::move(text)); }
    void SetColor(Color color) { Change(mColor, color); }

    Bounds GetBounds() override;

protected:
    void AddVisibleDraws(DrawList& list) override;
    std::string_view DefaultShader() const override { return ShaderName::kTransparent; }

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting != value) mAtlasVersion = 0;
        setting = std::move(value);
    }

    Font& GetFont() const { return Runtime::IsAlive(mFont) ? *mFont : Font::Default(); }
    // Ahead of drawing, so that other texts hear in time when these glyphs make the atlas grow.
    void LateUpdate() override { Refresh(); }
    void Refresh();
    void Rebuild();
    void AddLine(std::u32string_view line, float baseline, std::vector<Vertex>& vertices) const;

    std::string mText;
    Ref<Font> mFont;
    // How finely the glyphs are drawn, in pixels.
    int mFontSize = 32;
    // How large they are in the object's space.
    float mCharacterSize = 1;
    // The point of the text that is at the object's origin. It also aligns the lines.
    TextAnchor mAnchor = TextAnchor::MiddleCenter;
    Color mColor = Color::White();

    Ref<Mesh> mMesh = New<Mesh>();
    // What mMesh was built against; 0 when it is out of date.
    uint32_t mAtlasVersion = 0;
};

}  // namespace Engine
