#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/canvas/text/TextGenerator.h"

namespace Engine::UI {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

inline EnumNames<HorizontalWrapMode> NamesOf(HorizontalWrapMode) {
    return {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
}

inline EnumNames<VerticalWrapMode> NamesOf(VerticalWrapMode) {
    return {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
}

// A text in its rectangle, with the tags of Markup, as sharp as the screen allows.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return mText; }
    virtual void SetText(std::string text);

    // The default font while it has none.
    Font& GetFont() const { return Runtime::IsAlive(mFont) ? *mFont : Font::Default(); }
    void SetFont(Font* font) { ChangeMeshAndLayout(mFont, font); }
    int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { ChangeMeshAndLayout(mFontSize, size); }
    FontStyle GetFontStyle() const { return mFontStyle; }
    void SetFontStyle(FontStyle style) { ChangeMeshAndLayout(mFontStyle, style); }
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing) { ChangeMeshAndLayout(mLineSpacing, spacing); }
    bool SupportRichText() const { return mSupportRichText; }
    void SetSupportRichText(bool on) { ChangeMeshAndLayout(mSupportRichText, on); }
    TextAnchor Alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor alignment) { ChangeMesh(mAlignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { ChangeMeshAndLayout(mHorizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return mVerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { ChangeMesh(mVerticalOverflow, mode); }

    // The width without wrapping, and the height at the rectangle's width.
    virtual float PreferredWidth() { return WidthOf(mText); }
    virtual float PreferredHeight() { return HeightOf(mText); }
    // The same for any text in this one's style, in units.
    float WidthOf(std::string_view text) const;
    float HeightOf(std::string_view text) const;

    float PixelsPerUnit() const;
    // For the rectangle as it is.
    TextSettings Settings() const;
    // The result is shared by all texts, and good until the next is laid or measured.
    static const TextGenerator& Lay(std::string_view text, const TextSettings& settings);

    Texture* MainTexture() const override { return &GetFont().GetTexture(); }
    bool SnapsToPixels() const override { return true; }
    LayoutSizes Measure(int axis) override { return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()}; }

    // For CanvasUpdate: builds the texts again whose glyphs have moved in their font's texture. When those of
    // one screen do not fit into it, its long texts are drawn coarser until they change.
    static void RebuildStale();

protected:
    // `Lay(GetText(), Settings()).AddQuads(mesh)`. An override may ask the font for further glyphs.
    void OnPopulateMesh(MeshBuilder& mesh) override;
    void UpdateGeometry() override;
    const Material& DefaultMaterial() const override;

private:
    bool IsStale() const { return mBuiltWith != &GetFont() || mAtlasVersion != mBuiltWith->AtlasVersion(); }
    static bool RebuildUntilTheyFit();
    void NoteAtlas();

    std::string mText;
    Ref<Font> mFont;
    int mFontSize = 24;
    FontStyle mFontStyle = FontStyle::Normal;
    float mLineSpacing = 1;
    bool mSupportRichText = true;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    HorizontalWrapMode mHorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode mVerticalOverflow = VerticalWrapMode::Truncate;

    Handle<Font> mBuiltWith;
    uint32_t mAtlasVersion = 0;
    int mCoarseness = 0;
    bool mWatched = false;
};

}  // namespace Engine::UI
