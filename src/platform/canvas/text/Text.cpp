/*
 * Lays out texts through one shared generator, turns the results into meshes, and keeps those
 * meshes in step with the font textures they sample. Building a mesh puts its text on the watch
 * list and notes the font and its atlas version. RebuildStale later compares these notes with the
 * fonts and builds again whatever no longer matches, coarser if need be. The generator holds one
 * result at a time, so whatever is needed from it must be taken before the next Lay.
 */
#include "platform/canvas/text/Text.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

// The first round may still add glyphs to a texture that has started afresh.
constexpr int kStaleRounds = 2;
// Each step halves the size at which glyphs are drawn, so a long text held to 48 pixels goes to
// 24, 12, 6 and at last 3.
constexpr int kCoarsest = 4;

// On the heap and never destroyed, so that it outlasts any static object whose destructor may
// still touch a text.
auto& generator = *new TextGenerator;
// The active texts that have a mesh.
auto& watched = *new std::vector<Handle<Text>>;

}  // namespace

const RegisterComponents<Text> kText;

void Text::Describe(Fields<Text>& fields) {
    fields.Base<MaskableGraphic>();
    fields("text", &Text::mText)("font", &Text::mFont)("fontSize", &Text::mFontSize)("fontStyle", &Text::mFontStyle);
    fields("lineSpacing", &Text::mLineSpacing)("supportRichText", &Text::mSupportRichText);
    fields("alignment", &Text::mAlignment);
    fields("horizontalOverflow", &Text::mHorizontalOverflow)("verticalOverflow", &Text::mVerticalOverflow);
    fields.Call("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    // The new text may be shorter, so it starts at full sharpness again.
    mCoarseness = 0;
    SetAllDirty();
}

float Text::WidthOf(std::string_view text) const {
    TextSettings settings = Settings();
    // Without wrapping, lines end only at line breaks, so the result is the width of the widest of
    // them.
    settings.wraps = false;
    return Lay(text, settings).PreferredSize().x;
}

float Text::HeightOf(std::string_view text) const {
    return Lay(text, Settings()).PreferredSize().y;
}

float Text::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::Settings() const {
    return {.font = &GetFont(),
            .style = {static_cast<float>(mFontSize), mFontStyle, GetColor()},
            .richText = mSupportRichText,
            .lineSpacing = mLineSpacing,
            .alignment = mAlignment,
            .extents = rectTransform().Size(),
            .pivot = rectTransform().Pivot(),
            .wraps = mHorizontalOverflow == HorizontalWrapMode::Wrap,
            .truncates = mVerticalOverflow == VerticalWrapMode::Truncate,
            .pixelsPerUnit = PixelsPerUnit(),
            .coarseness = mCoarseness};
}

const TextGenerator& Text::Lay(std::string_view text, const TextSettings& settings) {
    generator.Lay(text, settings);
    return generator;
}

void Text::RebuildStale() {
    bool anyStale = false;
    std::erase_if(watched, [&](Text* text) {
        if (!text) return true;
        // Clearing the flag along with the entry lets the next UpdateGeometry enter the text
        // again, and only once.
        text->mWatched = text->IsActiveAndEnabled();
        anyStale |= text->mWatched && text->IsStale();
        return !text->mWatched;
    });
    if (!anyStale) return;

    // The first try keeps the present coarseness. Each failure raises every watched text to at
    // least the next step, and the last step is still tried before the loop gives up.
    for (int coarseness = 1; !RebuildUntilTheyFit() && coarseness <= kCoarsest; ++coarseness) {
        for (Text* text : watched) {
            if (text) text->mCoarseness = std::max(text->mCoarseness, coarseness);
        }
    }
    // Should even that be too much, trying again every frame would not help.
    for (Text* text : watched) {
        if (text) text->NoteAtlas();
    }
}

// False when they keep pushing each other out of the texture.
bool Text::RebuildUntilTheyFit() {
    for (int round = 0; round < kStaleRounds; ++round) {
        // By index, because UpdateGeometry can append to the list and so invalidate iterators.
        for (size_t i = 0; i < watched.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (Text* text = watched[i]; text && text->IsStale()) Log::Guard([&] { text->UpdateGeometry(); });
        }
    }
    return std::ranges::none_of(watched, [](const Text* text) { return text && text->IsStale(); });
}

void Text::OnPopulateMesh(MeshBuilder& mesh) {
    Lay(mText, Settings()).AddQuads(mesh);
}

void Text::UpdateGeometry() {
    if (!std::exchange(mWatched, true)) watched.emplace_back(this);
    // Noted before the mesh is built: if building it changes the atlas, the versions differ and
    // the text counts as stale again.
    NoteAtlas();
    MaskableGraphic::UpdateGeometry();
}

const Material& Text::DefaultMaterial() const {
    static const Material& material = Material::Default(ShaderName::kUIText);
    return material;
}

void Text::NoteAtlas() {
    mBuiltWith = GetFont();
    mAtlasVersion = mBuiltWith->AtlasVersion();
}

}  // namespace Engine::UI
