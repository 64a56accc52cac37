/*
 * Checks how the canvas text is parsed, broken into lines, measured, placed and drawn. Most tests
 * change the one label of the fixture and then look at its mesh, its measured widths or a picture
 * of the screen. `Quads` steps a frame to have the mesh rebuilt, while `Lines` lays the text out
 * directly with the label's settings. The atlas tests put further texts outside the view, so that
 * they compete for the font's texture without changing the picture.
 */
#include "platform/canvas/text/Text.h"

#include "platform/engine/Screen.h"
#include "platform/runtime/Text.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

using testing::ElementsAre;

class Texts : public CanvasTest {
protected:
    Text& label = Show<Text>(R"({"rect": {"size": [400, 300]}, "components": [{"type": "Text", "fontSize": 20}]})");

    // Four vertices for each character.
    std::span<const Vertex> Quads(const std::string& text) {
        label.SetText(text);
        Step();
        return label.Geometry().Vertices();
    }

    // Consecutive characters from one block, so each of them needs a glyph of its own in the
    // atlas.
    static std::string Distinct(int first, int count) {
        std::string text;
        for (int i = first; i < first + count; ++i) Runtime::Text::Append(text, U'一' + i);
        return text;
    }

    Text& ShowOffScreen(const std::string& text, int fontSize) {
        // At x = 5000 the text is built but outside the picture. The caller has to step before its
        // glyphs are requested.
        Text& other = Show<Text>(R"({"rect": {"position": [5000, 0], "size": [1000, 100]},
            "components": [{"type": "Text", "verticalOverflow": "Overflow"}]})");
        other.SetFontSize(fontSize);
        other.SetText(text);
        return other;
    }

    static Vector2 SizeOfQuad(std::span<const Vertex> quads, size_t index) {
        // Vertex 1 is the upper right corner and vertex 3 the lower left, so their difference is
        // width and height.
        return quads[4 * index + 1].position - quads[4 * index + 3].position;
    }

    // The text's lines in a box as wide as `widest`.
    std::vector<std::string> Lines(const std::string& text, const std::string& widest) {
        // The box is measured with the font itself, so the expected breaks do not depend on its
        // exact widths.
        label.rectTransform().SetSizeDelta({label.WidthOf(widest), 300});
        const auto places = Text::Lay(text, label.Settings()).CaretPlaces();
        std::vector<std::string> lines;
        // There is one caret place for each unit and one more for the end, which starts no
        // character. A changed top means that a new line has begun.
        for (size_t i = 0; i + 1 < places.size(); ++i) {
            if (i == 0 || places[i].top != places[i - 1].top) lines.emplace_back();
            lines.back() += Runtime::Text::Substring16(text, static_cast<int>(i), 1);
        }
        return lines;
    }
};

TEST_F(Texts, EverySixteenBitUnitHasAQuadAndTagsHaveEmptyOnes) {
    const auto quads = Quads("a<color=#f008>b</color>\U0001F600<quad=表情@1 width=1.5/>c");
    // Tags count as well: "b" is unit 14 after the 13 of the colour tag, the emoji takes 23 and
    // 24, the quad tag 25 to 46 and "c" is 47, which makes 48.
    ASSERT_EQ(quads.size(), 4 * 48);
    EXPECT_EQ(SizeOfQuad(quads, 1), Vector2());
    // Each digit of the short form is doubled, so the alpha 8 becomes 0x88 = 136.
    EXPECT_EQ(quads[4 * 14].color, Color32(255, 0, 0, 136));
    // The second half of the emoji's surrogate pair has a quad without size; the glyph belongs to
    // the first half.
    EXPECT_EQ(SizeOfQuad(quads, 24), Vector2());
    // The whole picture sits in the tag's first unit: 1.5 times the font size of 20 wide and 20
    // high.
    EXPECT_EQ(SizeOfQuad(quads, 25), Vector2(30, 20));
    EXPECT_EQ(quads[4 * 25 + 2].uv, Vector2());
    EXPECT_EQ(quads[4 * 47].color, Color32());
    EXPECT_GE(quads[4 * 47].position.x, quads[4 * 25 + 1].position.x);
}

TEST_F(Texts, WhatIsNoTagIsShownAsWritten) {
    for (const char* text : {"a < b > c", "</b>", "<color=#12>", "<color=#12345g>", "<size=big>", "<u=a v=b>", "<b"}) {
        label.SetSupportRichText(true);
        // Text that is no valid tag must be as wide with rich text as without it, where every
        // character is shown.
        const float rich = label.WidthOf(text);
        label.SetSupportRichText(false);
        EXPECT_EQ(rich, label.WidthOf(text)) << text;
    }
    label.SetSupportRichText(true);
    EXPECT_EQ(label.WidthOf("<<i></i>"), label.WidthOf("<"));
    // A tag that is not closed holds to the end of the text. Size 40 is twice the label's 20; the
    // factor 1.8 leaves room for widths that do not scale exactly.
    EXPECT_GT(label.WidthOf("<size=40>word"), 1.8f * label.WidthOf("word"));
}

TEST_F(Texts, LinesBreakAtBlanksAndBetweenChineseCharacters) {
    EXPECT_THAT(Lines("one two three\nfour", "one two"), ElementsAre("one two ", "three\n", "four"));
    // "two" would still fit on the first line, but the no-break space ties it to the word after
    // it, so both move down.
    EXPECT_THAT(Lines("one two\u00a0two", "one two t"), ElementsAre("one ", "two\u00a0two"));
    // A word longer than the line is cut wherever the line is full.
    EXPECT_THAT(Lines("0123456789", "0123"), ElementsAre("0123", "4567", "89"));
    EXPECT_THAT(Lines("今天天气很好", "今天天气"), ElementsAre("今天天气", "很好"));
    // The comma may not begin a line, so the character before it goes down with it.
    EXPECT_THAT(Lines("今天天气，很好", "今天天气"), ElementsAre("今天天", "气，很好"));
    // Even a box without width takes one character per line, otherwise the layout could not
    // advance.
    EXPECT_THAT(Lines("ab", ""), ElementsAre("a", "b"));
}

TEST_F(Texts, ABoxOfThePreferredSizeHoldsTheTextAndASmallerOneDropsLines) {
    Screen::Resize(1777, 1000);
    Step();
    label.SetText("first line\nsecond");
    label.rectTransform().SetSizeDelta({label.PreferredWidth(), 0});
    // The first line is kept although the box has no height: ten characters and the line feed. At
    // the preferred height all 17 units are there.
    EXPECT_EQ(Quads(label.GetText()).size(), 4 * 11);
    EXPECT_NEAR(label.PreferredHeight(), 2 * label.HeightOf(""), 2);

    label.rectTransform().SetSizeWithCurrentAnchors(1, label.PreferredHeight());
    EXPECT_EQ(Quads(label.GetText()).size(), 4 * 17);
}

TEST_F(Texts, AlignmentPutsTheTextIntoItsPartOfTheBox) {
    label.SetText("口口");
    for (const auto& [name, anchor] : NamesOf(TextAnchor())) {
        label.SetAlignment(anchor);
        Step();
        // The box spans 440 to 840 and 210 to 510. The two characters are about 40 by 24, so their
        // centre can lie from (460, 222) to 360 further right and 276 further up, in proportion to
        // the anchor.
        const Vector2 expected = Vector2(460, 222) + Vector2(360, 276) * AnchorPoint(anchor);
        EXPECT_THAT(ExtentOf(Shoot(), IsColor(Color::White(), 0.5f)).Center(), IsNear(expected, 4)) << name;
    }
}

TEST_F(Texts, ATextOutlastsTheGrowthOfItsFontsTexture) {
    Quads("<b>Steady</b> as <i>she</i> goes, 稳住");
    const Picture before = Shoot();
    const uint32_t version = label.GetFont().AtlasVersion();

    label.WidthOf(Distinct(0, 512));
    // Measuring needs no glyph images, so the texture stays as it is until a text with these
    // characters is built.
    EXPECT_EQ(label.GetFont().AtlasVersion(), version);
    ShowOffScreen(Distinct(0, 512), 20);
    Step();
    EXPECT_NE(label.GetFont().AtlasVersion(), version);
    // The label was not touched, yet its glyphs may have moved within the texture. It has to pick
    // up their new places to look the same.
    EXPECT_TRUE(std::ranges::equal(Shoot().Pixels(), before.Pixels()));
}

TEST_F(Texts, MoreLargeGlyphsThanTheTextureHoldsBlurOnlyTheirOwnTexts) {
    Quads("Steady as she goes");
    const Picture before = Shoot();
    std::vector<Text*> crowd;
    for (int first = 0; first < 1600; first += 200) crowd.push_back(&ShowOffScreen(Distinct(first, 200), 128));
    const float height = crowd.front()->PreferredHeight();
    Step();
    EXPECT_TRUE(std::ranges::equal(Shoot().Pixels(), before.Pixels()));
    // Glyphs may be stored smaller to fit, but that must not change the layout.
    EXPECT_EQ(crowd.front()->PreferredHeight(), height);

    // Every glyph is in the texture at once, so building them again moves none.
    const uint32_t version = label.GetFont().AtlasVersion();
    for (Text* text : crowd) text->SetVerticesDirty();
    Step();
    EXPECT_EQ(label.GetFont().AtlasVersion(), version);
}

TEST_F(Texts, HostileTextsAndNumbersGiveFiniteMeshesOfBoundedSize) {
    // Otherwise the box would drop the lines below it and so limit the mesh by itself.
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    const auto expectSound = [&](const std::string& text) {
        const auto quads = Quads(text);
        EXPECT_LE(quads.size(), 4 * (Markup::kMaxCharacters + 256));
        EXPECT_TRUE(std::ranges::all_of(quads, [](const Vertex& vertex) { return IsFinite(vertex.position); }));
    };
    // Tags left open or nested without end, sizes beyond all use, broken UTF-8, empty lines and
    // brackets that may not end a line, each repeated up to a million bytes.
    for (const char* piece :
         {"<", "<b>", "<size=1e38>W", "<size=-5>W", "<quad width=1e38/>", "\xff\xf0\x9f", "\n", "（"}) {
        std::string text;
        while (text.size() < 1'000'000) text += piece;
        expectSound(text);
    }
    label.SetLineSpacing(NAN);
    for (const int size : {INT32_MIN, 0, INT32_MAX}) {
        label.SetFontSize(size);
        expectSound("two\nlines");
    }
}

}  // namespace

}  // namespace Engine::UI
