/*
 * Lays text out as one textured quad per character and keeps the result in a mesh. The mesh is
 * rebuilt only when the font's atlas version differs from the one it was built against, and a
 * changed setting forces that by storing 0. AddVisibleDraws takes the mesh as it stands, so
 * LateUpdate or GetBounds must have refreshed it before.
 */
#include "platform/engine/graphics/TextMesh.h"

#include <algorithm>
#include <ranges>

#include "platform/engine/scene/Fields.h"
#include "platform/runtime/Text.h"

namespace Engine {

const RegisterComponents<TextMesh> kTextMesh;

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Base<Renderer>();
    fields("text", &TextMesh::mText)("font", &TextMesh::mFont)("fontSize", &TextMesh::mFontSize);
    fields("characterSize", &TextMesh::mCharacterSize)("anchor", &TextMesh::mAnchor)("color", &TextMesh::mColor);
}

Bounds TextMesh::GetBounds() {
    Refresh();
    return mMesh->GetBounds().Transformed(transform().LocalToWorld());
}

void TextMesh::AddVisibleDraws(DrawList& list) {
    AddMesh(list, *mMesh, transform().LocalToWorld(), &GetFont().GetTexture());
}

void TextMesh::Refresh() {
    // The first time round may itself make the atlas grow.
    for (int round = 0; round < 2 && mAtlasVersion != GetFont().AtlasVersion(); ++round) Rebuild();
}

void TextMesh::Rebuild() {
    // Noted before any glyph is asked for: if a request below makes the atlas grow, the versions
    // differ and Refresh goes round again.
    mAtlasVersion = GetFont().AtlasVersion();
    const std::u32string text = Text::CodePoints(mText);
    const LineMetrics metrics = GetFont().Metrics(mFontSize);
    const auto lineCount = static_cast<float>(std::ranges::count(text, U'\n') + 1);
    // Places the anchor at y = 0. Two lines of height 10 and ascent 8, anchored in the middle,
    // start at 20 * 0.5 - 8 = 2, and the second is at -8.
    float baseline = lineCount * metrics.height * (1 - AnchorPoint(mAnchor).y) - metrics.ascent;

    std::vector<Vertex> vertices;
    for (const auto line : std::views::split(text, U'\n')) {
        AddLine({line.begin(), line.end()}, baseline, vertices);
        baseline -= metrics.height;
    }
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < vertices.size(); first += 4) AddQuad(indices, first);
    mMesh->Set(vertices, indices);
}

void TextMesh::AddLine(std::u32string_view line, float baseline, std::vector<Vertex>& vertices) const {
    // Glyphs are measured in pixels, so dividing by the font size lets that size change the
    // sharpness but not the extent. The clamp also prevents a division by 0.
    const float scale = mCharacterSize / static_cast<float>(std::clamp(mFontSize, 1, Font::kMaxSize));
    Vector2 pen(0, baseline);
    for (const char32_t character : line)
        pen.x -= GetFont().GetGlyph(character, mFontSize).advance * AnchorPoint(mAnchor).x;
    for (const char32_t character : line) {
        const Glyph glyph = GetFont().GetGlyph(character, mFontSize);
        // Clockwise from the upper left. The same corner picks the place and the texture
        // coordinate, which keeps the glyph upright.
        for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)}) {
            const Vector2 place = pen + glyph.bounds.Min() + corner * glyph.bounds.Size();
            vertices.push_back({{place * scale, 0}, glyph.uv.Min() + corner * glyph.uv.Size(), mColor});
        }
        pen.x += glyph.advance;
    }
}

}  // namespace Engine
