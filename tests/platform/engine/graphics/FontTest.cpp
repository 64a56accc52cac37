/*
 * Checks glyph boxes, the atlas that glyphs are drawn into, and what becomes of a glyph far larger
 * than its size. The first two tests share Font::Default(), so they compare values read within the
 * same test and expect nothing of what the atlas already holds. The last builds its own fonts from
 * generated bytes.
 */
#include "platform/engine/graphics/Font.h"

#include <sys/resource.h>

#include "platform/runtime/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Fonts.h"

namespace Engine {
namespace {

// The sum of the alphas in the glyph's part of the atlas.
int InkOf(char32_t character, int size, FontStyle style = FontStyle::Normal) {
    // Asking comes first, as it may draw the glyph and grow the atlas; uv is a fraction of the
    // atlas at that moment.
    const Rect uv = Font::Default().GetGlyph(character, size, style).uv;
    const Texture2D& atlas = Font::Default().GetTexture();
    const glm::ivec2 min = uv.Min() * atlas.Size(), max = uv.Max() * atlas.Size();
    int ink = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) ink += atlas.GetPicture().At(x, y).a;
    }
    return ink;
}

TEST(Fonts, GlyphsStandOnTheBaselineInEveryStyle) {
    Font& font = Font::Default();
    EXPECT_EQ(font.GetGlyph('H', 40).bounds.y, 0);
    EXPECT_LT(font.GetGlyph('g', 40).bounds.y, -5);
    EXPECT_EQ(font.GetGlyph(U'中', 40).advance, 40);
    EXPECT_EQ(font.GetGlyph(' ', 40).bounds, Rect());
    EXPECT_GT(font.Metrics(40).ascent, font.GetGlyph('H', 40).bounds.height);
    EXPECT_GT(InkOf('H', 40, FontStyle::Bold), InkOf('H', 40));
    EXPECT_GT(font.GetGlyph('H', 40, FontStyle::Italic).bounds.width, font.GetGlyph('H', 40).bounds.width);
    EXPECT_EQ(font.GetGlyph('H', 1 << 30).bounds, font.GetGlyph('H', Font::kMaxSize).bounds);
}

TEST(Fonts, TheAtlasGrowsThenStartsAfreshAndSaysSoEachTime) {
    Font& font = Font::Default();
    const int ink = InkOf('A', 30);
    for (char32_t character = U'国'; character < U'国' + 100; ++character) {
        const uint32_t version = font.AtlasVersion();
        const Rect uv = font.GetGlyph('A', 30).uv;
        font.GetGlyph(character, Font::kMaxSize);
        // A uv may move only together with the version, so a holder of old uvs can tell from the
        // version when to ask again.
        EXPECT_TRUE(font.AtlasVersion() != version || font.GetGlyph('A', 30).uv == uv);
        ASSERT_EQ(InkOf('A', 30), ink);
    }
    EXPECT_EQ(font.GetTexture().Size(), Vector2(4096, 4096));
    EXPECT_EQ(font.GetTexture().GetPixel(0, 0).a, 0);
}

// The most memory that the process has held, in MB.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The font's square is 29 times its size high: some 14600 pixels at the largest size, and 1750 at 60.
TEST(Fonts, AGlyphManyTimesLargerThanItsSizeIsNeverDrawn) {
    for (const int size : {Font::kMaxSize, 60}) {
        const Ref<Font> font = New<Font>(Text::ToBytes(Testing::TestFont{.unitsPerEm = 24}.Encode()));
        // The peak does not fall, so the difference is only what this glyph added to it. At a byte
        // a pixel, 14600 squared would add over 200 MB, but 1750 squared only about 3, so at 60
        // the empty bounds and the small atlas decide.
        const long peak = PeakMegabytes();
        const Glyph huge = font->GetGlyph('A', size);
        EXPECT_LT(PeakMegabytes() - peak, 20) << size;
        EXPECT_EQ(huge.bounds, Rect()) << size;
        // The advance survives although nothing is drawn: 600 units of 24 to the em make 1500 at
        // size 60.
        EXPECT_EQ(huge.advance, std::round(600.0f * static_cast<float>(size) / 24)) << size;
        EXPECT_EQ(font->GetTexture().Size(), Vector2(256, 256)) << size;
    }
    EXPECT_EQ(New<Font>(Text::ToBytes(Testing::TestFont{}.Encode()))->GetGlyph('A', 60).bounds.Size(), Vector2(24, 42));
}

}  // namespace
}  // namespace Engine
