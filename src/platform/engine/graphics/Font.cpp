/*
 * Turns characters into pictures with FreeType and packs them into one atlas texture. GetGlyph
 * looks in mGlyphs first; on a miss Rasterize loads and draws the character, and Store places the
 * picture. Cached uvs are in pixels, which stay right while the atlas grows, and GetGlyph divides
 * them by the texture's current size on the way out. When the atlas is full, Store empties it and
 * mGlyphs together. Advance and Metrics draw nothing.
 */
#include "platform/engine/graphics/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr size_t kMostAdvances = 100'000;

// A glyph with a longer side is broken: it would take the whole atlas, or more, and blot out the text around it.
int LongestSide(int size) {
    constexpr int kRounding = 2;
    // 82 for size 20. The largest size, 500, gives 2002, which fits an empty atlas of 4096 a side,
    // as Store relies on.
    return 4 * size + kRounding;
}

int CutSize(int size) {
    return std::clamp(size, 1, Font::kMaxSize);
}

uint64_t KeyOf(char32_t character, int size, FontStyle style) {
    // The character fills the upper 32 bits, the size starts at bit 8 and the style takes the
    // lowest 8. A cut size needs 9 bits at most, so the fields never overlap.
    return uint64_t{character} << 32 | static_cast<uint32_t>(size) << 8 | static_cast<uint8_t>(style);
}

float AdvanceOf(const FT_GlyphSlotRec* slot) {
    // FreeType counts in 64ths of a pixel: 660 becomes 10.3, then 10.
    return slot ? std::round(static_cast<float>(slot->advance.x) / 64) : 0;
}

// Loading sets out the size of the picture, but only drawing it takes the memory, which could be gigabytes.
bool IsTooLarge(const FT_GlyphSlotRec& slot, int size) {
    return std::max(slot.bitmap.width, slot.bitmap.rows) > static_cast<unsigned>(LongestSide(size));
}

Picture ToPicture(const FT_Bitmap& bitmap) {
    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < picture.Height(); ++y) {
        // The bitmap's first row is the top one, the picture's the bottom: of 10 rows, y 0 reads
        // row 9.
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(picture.Height() - 1 - y) * bitmap.pitch;
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {255, 255, 255, row[x]};
    }
    return picture;
}

const AssetKind kFont(".ttf", [](const AssetFile& file) -> Ref<Asset> {
    return file.Blame([&] { return New<Font>(file.bytes); });
});

}  // namespace

class Font::Face {
public:
    explicit Face(Bytes file) : mFile(std::move(file)) {
        const auto size = static_cast<FT_Long>(mFile.size());
        // When this throws, mLibrary is already built, so its end closes a face that opened but is
        // not scalable.
        if (!IsOpen(FT_New_Memory_Face(mLibrary.get(), mFile.data(), size, 0, &mFace)))
            throw FormatError("Not a scalable font");
    }

    explicit Face(const std::string& path) {
        if (!IsOpen(FT_New_Face(mLibrary.get(), path.c_str(), 0, &mFace)))
            throw IoError("Cannot read the font " + path);
    }

    FT_Face Get() const { return mFace; }

    // Both are null for a glyph that is garbled.
    FT_GlyphSlot Load(char32_t character, int size, FontStyle style) {
        if (FT_Set_Pixel_Sizes(mFace, 0, size) ||
            FT_Load_Char(mFace, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
            return nullptr;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(mFace->glyph);
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(mFace->glyph);
        return mFace->glyph;
    }

private:
    static FT_Library NewLibrary() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        return library;
    }

    // Metrics divides by units_per_EM.
    bool IsOpen(FT_Error error) const { return !error && FT_IS_SCALABLE(mFace) && mFace->units_per_EM > 0; }

    // FreeType reads from these bytes without copying them. Declared before mLibrary, they are
    // destroyed after it has closed the face.
    Bytes mFile;
    // One for each face, which it closes: so a font may end on any thread, and in any order at exit.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> mLibrary{NewLibrary(), FT_Done_FreeType};
    FT_Face mFace = nullptr;
};

Font::Font(Bytes file) : mFace(std::make_unique<Face>(std::move(file))) {}
Font::Font(const std::string& path) : mFace(std::make_unique<Face>(path)) {}
Font::~Font() = default;

Font& Font::Default() {
    static Ref<Font> font;
    if (!Runtime::IsAlive(font)) font = New<Font>(std::string(kDefaultPath));
    return *font;
}

Glyph Font::GetGlyph(char32_t character, int size, FontStyle style) {
    size = CutSize(size);
    const uint64_t key = KeyOf(character, size, style);
    auto found = mGlyphs.find(key);
    // Rasterize finishes before emplace starts, which matters since Store may empty mGlyphs. An
    // empty result is cached too.
    if (found == mGlyphs.end()) found = mGlyphs.emplace(key, Rasterize(character, size, style)).first;

    // A copy, so that the cache keeps pixels: x 64 is 0.25 in a texture 256 wide, and 0.125 once
    // it is 512.
    Glyph glyph = found->second;
    const Vector2 textureSize = GetTexture().Size();
    glyph.uv = Rect::Between(glyph.uv.Min() / textureSize, glyph.uv.Max() / textureSize);
    return glyph;
}

float Font::Advance(char32_t character, int size, FontStyle style) {
    size = CutSize(size);
    if (mAdvances.size() > kMostAdvances) mAdvances.clear();
    const auto [entry, isNew] = mAdvances.try_emplace(KeyOf(character, size, style));
    if (isNew) entry->second = AdvanceOf(mFace->Load(character, size, style));
    return entry->second;
}

LineMetrics Font::Metrics(int size) const {
    const FT_FaceRec& face = *mFace->Get();
    const float scale = static_cast<float>(CutSize(size)) / static_cast<float>(face.units_per_EM);
    const auto pixels = [&](int units) { return std::round(static_cast<float>(units) * scale); };
    const float ascent = pixels(face.ascender), descent = pixels(-face.descender);
    // Rounded parts can exceed the rounded whole: 18.6, 4.6 and 23.2 give 19, 5 and 23, so the
    // height becomes 24.
    return {ascent, descent, std::max(pixels(face.height), ascent + descent)};
}

Glyph Font::Rasterize(char32_t character, int size, FontStyle style) {
    FT_GlyphSlot slot = mFace->Load(character, size, style);
    if (!slot) return {};
    Glyph glyph{.advance = AdvanceOf(slot)};
    if (IsTooLarge(*slot, size)) return glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};
    if (IsTooLarge(*slot, size) || std::min(slot->bitmap.width, slot->bitmap.rows) == 0) return glyph;

    glyph.uv = Store(ToPicture(slot->bitmap));
    const Vector2 topLeft(slot->bitmap_left, slot->bitmap_top);
    // bitmap_top is the height of the top edge above the baseline: with top 14 and height 18 the
    // picture starts at y -4.
    glyph.bounds = {topLeft.x, topLeft.y - glyph.uv.height, glyph.uv.width, glyph.uv.height};
    return glyph;
}

Rect Font::Store(const Picture& picture) {
    const Vector2 sizeBefore = GetTexture().Size();
    const std::optional<Rect> place = mAtlas.Add(picture);
    // Add may grow the texture and still fail, which is one new version, not two.
    if (!place || GetTexture().Size() != sizeBefore) ++mAtlasVersion;
    if (place) return *place;

    mAtlas.Clear();
    mGlyphs.clear();
    return mAtlas.Add(picture).value();
}

}  // namespace Engine
