#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/GlyphAtlas.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline EnumNames<FontStyle> NamesOf(FontStyle) {
    using enum FontStyle;
    return {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}};
}

// Lengths are pixels, with y up from the baseline.
struct Glyph {
    // Where the picture goes, from the pen. Empty for a blank.
    Rect bounds;
    // Where the picture is in the font's texture, until the font's AtlasVersion changes.
    Rect uv;
    float advance = 0;
};

struct LineMetrics {
    float ascent = 0;
    // Positive.
    float descent = 0;
    // From one baseline to the next.
    float height = 0;
};

// The asset of a .ttf file. Glyphs are drawn into one texture as they are asked for: white, with their shape as
// alpha. The texel at (0, 0) stays clear. Sizes are pixels, cut to 1 to kMaxSize.
class Font : public Asset {
public:
    static constexpr int kMaxSize = 500;
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Throws FormatError.
    explicit Font(Bytes file);
    // Reads from the file only what it needs.
    explicit Font(const std::string& path);
    ~Font() override;

    // The system's font, which has Latin and Chinese. Opened on first use; throws when it is not installed.
    static Font& Default();

    // A character that the font lacks gets the font's own sign for that.
    Glyph GetGlyph(char32_t character, int size, FontStyle style = FontStyle::Normal);
    // That glyph's advance, without drawing it.
    float Advance(char32_t character, int size, FontStyle style = FontStyle::Normal);
    LineMetrics Metrics(int size) const;

    Texture2D& GetTexture() const { return mAtlas.GetTexture(); }
    // Changes when the texture grows or, once full, starts afresh: then every uv given out before is stale. Any
    // GetGlyph may do that, so note the version before building a text, and build it again when that differs.
    uint32_t AtlasVersion() const { return mAtlasVersion; }

private:
    class Face;

    // A glyph whose uv is still in pixels.
    Glyph Rasterize(char32_t character, int size, FontStyle style);
    Rect Store(const Picture& picture);

    std::unique_ptr<Face> mFace;
    GlyphAtlas mAtlas;
    std::unordered_map<uint64_t, Glyph> mGlyphs;
    std::unordered_map<uint64_t, float> mAdvances;
    uint32_t mAtlasVersion = 1;
};

}  // namespace Engine
