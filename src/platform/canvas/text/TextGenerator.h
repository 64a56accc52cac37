#pragma once

#include <span>

#include "platform/canvas/graphics/MeshBuilder.h"
#include "platform/canvas/text/Markup.h"
#include "platform/engine/graphics/TextAnchor.h"

namespace Engine::UI {

struct TextSettings {
    Font* font = nullptr;
    TextStyle style;
    bool richText = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The box that the text is set in, and the fraction of it that lies at zero.
    Vector2 extents;
    Vector2 pivot;
    bool wraps = true;
    // Leaves out the lines that do not fit the box, but never the first.
    bool truncates = true;
    // Glyphs are drawn for this many screen pixels to a unit. Everything given and returned is in units.
    float pixelsPerUnit = 1;
    // Each step quarters the room that the text may take in the font's texture. A long text gets blurred by that, a
    // short one hardly; nothing moves.
    int coarseness = 0;
};

// Sets a text in lines. Lines break at blanks, after hyphens and between Chinese or Japanese characters, and inside a
// word only when it has a line to itself. Linear in the text's length; it keeps its memory from text to text.
class TextGenerator {
public:
    // Where the caret stands before a character.
    struct CaretPlace {
        float x, top, bottom;
    };

    // Only measures: the font draws no glyph before AddQuads.
    void Lay(std::string_view text, const TextSettings& settings);

    // Of all the lines, fitting or not. An empty text is one line high.
    Vector2 PreferredSize() const { return mSize / mSettings.pixelsPerUnit; }

    // One quad (top left, top right, bottom right, bottom left) for each 16-bit unit of the text, up to where it is
    // truncated. Those of blanks and tags have no area. A placeholder's is its width times the font size wide, and
    // shows the font's clear texel.
    void AddQuads(MeshBuilder& mesh) const;
    // One for each 16-bit unit, and one for the end.
    std::vector<CaretPlace> CaretPlaces() const;

private:
    // In pixels, like a line's figures.
    struct Piece {
        // Without its picture, which is that of `shown` unless that is 0.
        Glyph glyph;
        char32_t shown = 0;
        LineMetrics metrics;
    };
    struct Line {
        size_t first = 0, end = 0;
        float width = 0, ascent = 0, descent = 0;
        // Below the top of the first line.
        float baseline = 0;
    };

    int PixelSize(const TextStyle& style) const;
    Piece Shape(const StyledCharacter& character) const;
    Glyph Draw(const Piece& piece, const TextStyle& style) const;
    void BreakLines();
    size_t EndOfLine(size_t first) const;
    void AddLine(size_t first, size_t end);
    std::span<const Line> ShownLines() const;
    Vector2 PenAtStartOf(const Line& line, const Line& last) const;

    TextSettings mSettings;
    Markup mMarkup;
    int mLargestDrawnSize = 0;
    std::vector<Piece> mPieces;
    std::vector<Line> mLines;
    Vector2 mSize;
    float mNextTop = 0;
};

}  // namespace Engine::UI
