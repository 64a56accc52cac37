/*
 * Turns a text into lines of measured pieces, and these into quads or caret places. Lay reads the
 * markup, shapes one piece for each character and breaks the lines, all in pixels; the const
 * methods then work from that state and convert to units on the way out. Pieces and characters
 * share their indices, and a line is a range of them, so the three must always come from the same
 * Lay. Glyphs are measured at one size and perhaps drawn at a smaller one, but the pen moves by
 * the measured advance, so the drawn size never shifts the layout.
 */
#include "platform/canvas/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

using Kind = StyledCharacter::Kind;

constexpr int kLargestSize = 2048;
// Beyond this size, glyphs are both measured and drawn no larger than this, and stretched.
constexpr int kLargestSharpSize = 128;
// Pixels. A box that was sized to its text must hold it, rounding errors and all.
constexpr float kFitSlack = 0.5f;
// How far a placeholder reaches below the baseline, in font sizes.
constexpr float kPlaceholderDrop = 0.15f;

constexpr std::u32string_view kNeverStartsLine = U",.!?:;)]}%，。、！？：；）》」』】〉”’…～·ー";
constexpr std::u32string_view kNeverEndsLine = U"([{（《「『【〈“‘";

// Larger glyphs are drawn at this size and stretched. It falls with the text's length, so that the texts of a screen
// share the font's texture.
int LargestDrawnSize(size_t characters, int coarseness) {
    // The budget is shared out as a square for each character: 999 characters get 63 pixels, or 31
    // at coarseness 1. With 99 it is 200, cut to 128, and one step only brings it to 100, since
    // the shift comes before the clamp. The added one keeps an empty text from dividing by zero.
    constexpr double kPixelBudget = 4e6;
    constexpr int kAlwaysAffordable = 48;
    const int affordable = ToInt(std::sqrt(kPixelBudget / static_cast<double>(characters + 1)));
    return Clamp(std::max(affordable, kAlwaysAffordable) >> coarseness, 1, kLargestSharpSize);
}

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == 0x3000;
}

// Line feeds count too: they get the height of their style but no advance and no glyph.
bool IsInvisible(char32_t character) {
    return character < ' ' || character == 0x7F || (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
}

// Written without blanks between its words.
bool StandsAlone(const StyledCharacter& styled) {
    const char32_t c = styled.character;
    return styled.kind == Kind::Placeholder || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFFEF) ||
           c > 0xFFFF;
}

// After a blank, a break is allowed whatever follows. Otherwise it takes a hyphen or a character
// that stands alone, and the two lists of punctuation can still forbid it: "well-known" may break
// before the k, but "日。" stays together.
bool MayBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
    if (IsBlank(before.character)) return true;
    if (before.character != '-' && !StandsAlone(before) && !StandsAlone(after)) return false;
    return kNeverStartsLine.find(after.character) == std::u32string_view::npos &&
           kNeverEndsLine.find(before.character) == std::u32string_view::npos;
}

Rect Scaled(const Rect& rect, float factor) {
    return Rect::Between(rect.Min() * factor, rect.Max() * factor);
}

}  // namespace

void TextGenerator::Lay(std::string_view text, const TextSettings& settings) {
    mSettings = settings;
    mMarkup.Read(text, settings.style, settings.richText);
    // Used by Draw only; the shaping below does not depend on it.
    mLargestDrawnSize = LargestDrawnSize(mMarkup.Characters().size(), settings.coarseness);
    mPieces.clear();
    for (const StyledCharacter& character : mMarkup.Characters()) mPieces.push_back(Shape(character));
    BreakLines();
}

void TextGenerator::AddQuads(MeshBuilder& mesh) const {
    // Never empty, since BreakLines makes at least one line and the first is always shown, so
    // back() is valid here and in CaretPlaces.
    const std::span<const Line> lines = ShownLines();
    for (const Line& line : lines) {
        Vector2 pen = PenAtStartOf(line, lines.back());
        for (size_t i = line.first; i < line.end; ++i) {
            const TextStyle& style = mMarkup.Characters()[i].style;
            const Glyph glyph = Draw(mPieces[i], style);
            const auto corner = [&](Vector2 part) {
                const Vector2 place = (pen + glyph.bounds.Min() + glyph.bounds.Size() * part) / mSettings.pixelsPerUnit;
                return Vertex{{place, 0}, glyph.uv.Min() + glyph.uv.Size() * part, style.color};
            };
            // With y pointing up, a part of 1 is the top edge.
            mesh.AddQuad(std::array{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
            pen.x += glyph.advance;
        }
    }
}

std::vector<TextGenerator::CaretPlace> TextGenerator::CaretPlaces() const {
    std::vector<CaretPlace> places;
    // The last shown line sets the alignment, as in AddQuads, so carets meet their glyphs. Lines
    // that were cut off get places all the same.
    const Line& last = ShownLines().back();
    for (const Line& line : mLines) {
        Vector2 pen = PenAtStartOf(line, last);
        const auto add = [&] {
            const Vector3 place = Vector3(pen.x, pen.y + line.ascent, pen.y - line.descent) / mSettings.pixelsPerUnit;
            places.push_back({place.x, place.y, place.z});
        };
        // The place is added before the pen moves on, so it lies at the character's left edge.
        for (size_t i = line.first; i < line.end; pen.x += mPieces[i++].glyph.advance) add();
        // The end of the text. After a final line break the last line is empty, so this is its
        // only place.
        if (&line == &mLines.back()) add();
    }
    return places;
}

int TextGenerator::PixelSize(const TextStyle& style) const {
    // At least 1, because the sizes derived from this serve as divisors.
    return Clamp(ToInt(std::round(style.size * mSettings.pixelsPerUnit)), 1, kLargestSize);
}

TextGenerator::Piece TextGenerator::Shape(const StyledCharacter& character) const {
    if (character.kind == Kind::Hidden) return {};
    // A size of 300 is measured at 128 and everything is stretched by 2.34.
    const int size = PixelSize(character.style), measuredSize = std::min(size, kLargestSharpSize);
    const float stretch = static_cast<float>(size) / static_cast<float>(measuredSize);
    const LineMetrics metrics = mSettings.font->Metrics(measuredSize);
    Piece piece{.metrics = {metrics.ascent * stretch, metrics.descent * stretch, metrics.height * stretch}};

    if (character.kind == Kind::Placeholder) {
        // At 20 pixels and a width of 1.5, the box is 30 wide and 20 high and starts 3 below the
        // baseline. The line's ascent becomes at least 27, enough for a picture 30 high standing
        // on the same bottom edge.
        const float height = static_cast<float>(size), drop = std::round(height * kPlaceholderDrop);
        const float width = character.width * height;
        piece.glyph = {.bounds = {0, -drop, width, height}, .advance = std::ceil(width)};
        // Room for a square picture that stands on it.
        piece.metrics.ascent = std::max(piece.metrics.ascent, std::ceil(width - drop));
        return piece;
    }

    // A no-break space is drawn as a space, but IsBlank sees the original character, so no line
    // breaks after it.
    const char32_t shown = character.character == '\t' || character.character == 0xA0 ? ' ' : character.character;
    if (IsInvisible(shown)) return piece;
    piece.shown = shown;
    piece.glyph.advance = mSettings.font->Advance(shown, measuredSize, character.style.fontStyle);
    // A tab is always four spaces wide; it does not align to columns.
    piece.glyph.advance *= character.character == '\t' ? 4 * stretch : stretch;
    // The height stays zero, so a piece that draws nothing gives a quad without area.
    piece.glyph.bounds.width = piece.glyph.advance;
    return piece;
}

// Asking the font for a glyph may change its texture, which is why measuring never comes here. If
// 100 pixels are wanted and 63 may be drawn, the bounds are stretched by 1.59 while the advance
// stays that of Shape.
Glyph TextGenerator::Draw(const Piece& piece, const TextStyle& style) const {
    if (piece.shown == 0) return piece.glyph;
    const int size = PixelSize(style), drawnSize = std::min(size, mLargestDrawnSize);
    const Glyph drawn = mSettings.font->GetGlyph(piece.shown, drawnSize, style.fontStyle);
    if (drawn.bounds.height == 0) return piece.glyph;
    const float stretch = static_cast<float>(size) / static_cast<float>(drawnSize);
    return {Scaled(drawn.bounds, stretch), drawn.uv, piece.glyph.advance};
}

void TextGenerator::BreakLines() {
    mLines.clear();
    mSize = {};
    mNextTop = 0;
    const auto& characters = mMarkup.Characters();
    for (size_t first = 0; first < characters.size(); first = mLines.back().end) AddLine(first, EndOfLine(first));
    // An empty text, or one that ends in a line break, still needs a line for its height and the
    // caret.
    if (characters.empty() || characters.back().character == '\n') AddLine(characters.size(), characters.size());
}

// Returns where the next line starts. It always lies beyond `first`, or BreakLines would not end:
// overflow counts only once a character has been placed, so even a box of no width takes one per
// line.
size_t TextGenerator::EndOfLine(size_t first) const {
    const auto& characters = mMarkup.Characters();
    const float room = mSettings.extents.x * mSettings.pixelsPerUnit + kFitSlack;
    const StyledCharacter* previous = nullptr;
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        // The line break belongs to the line that it ends.
        if (character.character == '\n') return i + 1;
        if (character.kind == Kind::Hidden || !mSettings.wraps) continue;
        width += mPieces[i].glyph.advance;
        // Blanks may hang over the edge.
        if (previous && !IsBlank(character.character)) {
            // Noted before the width is checked, so that the overflowing character may itself
            // start the next line. With 10 pixels a character and a box of 50, "aa bbbb" overflows
            // at its third b and breaks at the first one.
            if (MayBreakBetween(*previous, character)) lastBreak = i;
            if (width > room) return lastBreak > first ? lastBreak : i;
        }
        previous = &character;
    }
    return characters.size();
}

void TextGenerator::AddLine(size_t first, size_t end) {
    const auto& characters = mMarkup.Characters();
    const bool isWrapped = end < characters.size() && characters[end - 1].character != '\n';
    Line line{first, end};
    LineMetrics metrics;
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        if (characters[i].kind == Kind::Hidden) continue;
        const LineMetrics& own = mPieces[i].metrics;
        metrics = {std::max(metrics.ascent, own.ascent), std::max(metrics.descent, own.descent),
                   std::max(metrics.height, own.height)};
        pen += mPieces[i].glyph.advance;
        // Blanks at the end of a wrapped line do not count, so they do not shift centred or
        // right-aligned text. Blanks between words do, since the pen has passed them when the next
        // word sets the width.
        if (!isWrapped || !IsBlank(characters[i].character)) line.width = pen;
    }
    // Only for a line without a visible unit, being empty or all tags; it gets the height of the
    // text's own style.
    if (metrics.height == 0) metrics = Shape({.character = '\n', .style = mSettings.style}).metrics;

    line.ascent = metrics.ascent;
    line.descent = metrics.descent;
    // Baselines are counted downwards from the top of the text, against the direction of the
    // mesh's y.
    line.baseline = mNextTop + line.ascent;
    mSize = glm::max(mSize, Vector2(line.width, line.baseline + line.descent));
    const float height = std::max(metrics.height, line.ascent + line.descent);
    // Spacing moves only the lines that follow, so the text's size has none below its last line.
    // Rounding keeps the lines whole pixels apart.
    mNextTop += std::round(height * Clamp(mSettings.lineSpacing, 0.f, 100.f));
    mLines.push_back(line);
}

std::span<const TextGenerator::Line> TextGenerator::ShownLines() const {
    if (!mSettings.truncates) return mLines;
    const float room = mSettings.extents.y * mSettings.pixelsPerUnit + kFitSlack;
    const auto sticksOut = [&](const Line& line) { return line.baseline + line.descent > room; };
    // Everything from the first line that sticks out is dropped, even a smaller line after it.
    return {mLines.begin(), std::find_if(mLines.begin() + 1, mLines.end(), sticksOut)};
}

// Each line is aligned by its own width, but all share the height of the shown block. With a box
// 100 wide, a pivot of 0.5 and an anchor of 0.5, a line of 40 starts at (100 - 40) * 0.5 - 50 =
// -20.
Vector2 TextGenerator::PenAtStartOf(const Line& line, const Line& last) const {
    const Vector2 box = mSettings.extents * mSettings.pixelsPerUnit;
    const Vector2 block(line.width, last.baseline + last.descent);
    const Vector2 lowerLeft = (box - block) * AnchorPoint(mSettings.alignment) - box * mSettings.pivot;
    // Turns the baseline into a height above the block's lower edge, then rounds to whole pixels,
    // so that glyphs drawn at their own size stay sharp.
    return glm::floor(lowerLeft + Vector2(0, block.y - line.baseline) + 0.5f);
}

}  // namespace Engine::UI
