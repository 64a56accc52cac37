/*
 * Checks a label that understands link tags and inline sprites: what text it keeps, where it
 * draws, which taps reach a link, and how it sizes itself. Most tests read the label's vertices to
 * learn where a character is drawn, then tap or sample a pixel there. Character indices refer to
 * the drawn text, from which the link tags are gone. Geometry is current only after a frame, so a
 * change of text is followed by a step before it is read.
 */
#include "orvik/ui/widgets/UILabel.h"

#include "orvik/ui/widgets/UIButton.h"
#include "platform/engine/Screen.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Labels : public UiTest {
protected:
    // The names a_1 to a_3 form one animation with a colour for each frame, so a pixel tells which
    // frame is shown; still_1 has no successor.
    Labels() { AddAtlas("face", {{"a_1", kRed}, {"a_2", kGreen}, {"a_3", kBlue}, {"still_1", kRed}}); }

    UILabel& ShowLabel(const std::string& text,
                       const std::string& fields = R"("UseURL": true, "UseLabelSprite": true)") {
        auto& label = Show<UILabel>(
            R"({"rect": {"size": [300, 200]}, "components": [{"type": "UILabel", "fontSize": 30, )" + fields + "}]}");
        label.SetText(text);
        Step();
        return label;
    }

    // Of a character of the drawn text, in a label without an outline.
    static Vector2 MiddleOf(const UILabel& label, size_t index) {
        // Each character has six vertices, two triangles, blanks included. The first is the top
        // left corner and the fourth the bottom right, so their mean is the middle.
        const auto vertices = label.Geometry().Vertices();
        return (vertices[6 * index].position + vertices[6 * index + 3].position) / 2.f;
    }
    static const UI::MeshBuilder& SpritesOf(const UILabel& label) {
        return label.sceneObject().GetComponentInChildren<UILabelSprite>()->Geometry();
    }
};

TEST_F(Labels, BracesBecomeTagsOnlyAroundSpriteNames) {
    UILabel& label = ShowLabel("{x} {face@a_1}{face@a_1}");
    // Braces around anything but a sprite name stay as typed. A tag becomes a quad 1.5 times the
    // font size wide, and two sprites make 12 vertices.
    EXPECT_EQ(label.GetText(), "{x} <quad=face@a_1 width=1.5/><quad=face@a_1 width=1.5/>");
    EXPECT_EQ(SpritesOf(label).Vertices().size(), 12);

    label.SetSupportRichText(false);
    label.SetText("{face@a_1}");
    Step();
    EXPECT_EQ(label.GetText(), "{face@a_1}");
    EXPECT_TRUE(SpritesOf(label).IsEmpty());
}

TEST_F(Labels, ATapOnALinksGlyphsSendsItsEventAndOneBesideThemDoesNot) {
    UILabel& label = ShowLabel("😀去 <u=E_SHOP v=12>商店</u> or <u=E_MAP v=a b>MAP</u> <u=v=9>x</u>");
    // The emoji takes two places, so 2 is the character after it, 4 and 5 are the shop link, 10 is
    // the M of the map link and 14 the x. The x lies in a link without an event key, so its tap
    // sends nothing.
    for (const size_t index : {2, 4, 5, 7, 10, 14}) Tap(label, MiddleOf(label, index));
    Tap(label, MiddleOf(label, 4) - Vector2(0, 40));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_SHOP(12)", "E_SHOP(12)", "E_MAP(a b)"));

    label.EventClickTrigger = "E_LABEL";
    label.ConverFullSpaceText();
    Step();
    for (const size_t index : {2, 4, 14}) Tap(label, MiddleOf(label, index));
    // The label's own event comes for a tap outside the links. The tap on the x still sends
    // nothing: a link without a key keeps the tap from the label too.
    EXPECT_THAT(TakeEvents(), ElementsAre("E_LABEL", "E_SHOP(12)"));
}

TEST_F(Labels, ALinkTakesTapsOnItsBlanksAndOverTheWholeHeightOfEachOfItsLines) {
    UILabel& label = ShowLabel("go <u=E_BAG v=7>Fine coin</u> now and a link that runs <u=E_FAR v=2>onto the next</u>");
    label.EventClickTrigger = "E_LABEL";
    const auto vertices = label.Geometry().Vertices();
    // Edges of a character, by which the taps below are placed just inside or just outside a link.
    const auto left = [&](size_t index) { return vertices[6 * index].position.x; };
    const auto right = [&](size_t index) { return vertices[6 * index + 3].position.x; };
    const auto middle = [&](size_t index) { return MiddleOf(label, index).y; };
    // The top of the F and the bottom of the c, both in the first link; y grows upwards.
    const float top = vertices[6 * 3].position.y, bottom = vertices[6 * 8 + 3].position.y;
    // Character 42 is the blank after "onto" and 43 the t that follows. Without a line break
    // between them, the last taps would not test a link with two areas.
    ASSERT_LT(vertices[6 * 43 + 3].position.y, vertices[6 * 42 + 3].position.y - 20)
        << "the second link wraps after 'onto'";

    const std::pair<Vector2, const char*> taps[] = {
        {{(right(6) + left(8)) / 2, middle(8)}, "E_BAG(7)"},   // the blank in it
        {{(right(3) + left(4)) / 2, middle(4)}, "E_BAG(7)"},   // between F and a narrow i
        {{(left(3) + right(3)) / 2, top + 3}, "E_BAG(7)"},     // above its glyphs
        {{(left(9) + right(9)) / 2, bottom - 3}, "E_BAG(7)"},  // below them
        {{right(11) + 2, middle(11)}, "E_LABEL"},
        {{left(3) - 2, middle(3)}, "E_LABEL"},
        {{(right(45) + left(47)) / 2, middle(47)}, "E_FAR(2)"},
        {{left(38) - 2, middle(38)}, "E_LABEL"},
        {{right(50) + 2, middle(50)}, "E_LABEL"},
    };
    for (const auto& [point, event] : taps) {
        Tap(label, point);
        EXPECT_THAT(TakeEvents(), ElementsAre(event)) << "at " << point.x << ", " << point.y;
    }
}

TEST_F(Labels, ALinkAlignedRightTakesTapsAsHighAsTheSpriteInItsLine) {
    UILabel& label = ShowLabel("ab <u=E_GIFT v=3>a {face@a_1} gift</u>",
                               R"("UseURL": true, "UseLabelSprite": true, "alignment": "UpperRight")");
    label.EventClickTrigger = "E_LABEL";
    const auto vertices = label.Geometry().Vertices();
    // The drawn text: "ab " and the link, whose sprite tag starts at 5.
    const float spriteTop = vertices[6 * 5].position.y, letterTop = vertices[6 * 3].position.y;
    // Only a sprite that rises above the letters makes the first tap meaningful, for it lands over
    // the small a but level with the sprite.
    ASSERT_GT(spriteTop, letterTop + 10) << "the sprite stands higher than the letters";
    const float left = vertices[6 * 3].position.x;

    const std::pair<Vector2, const char*> taps[] = {
        {{left + 2, spriteTop - 2}, "E_GIFT(3)"},  // over the a, as high as the sprite
        {{left - 2, MiddleOf(label, 3).y}, "E_LABEL"},
        {{MiddleOf(label, 0).x, MiddleOf(label, 0).y}, "E_LABEL"},
    };
    for (const auto& [point, event] : taps) {
        Tap(label, point);
        EXPECT_THAT(TakeEvents(), ElementsAre(event)) << "at " << point.x << ", " << point.y;
    }
}

TEST_F(Labels, ACaptionLeavesItsButtonTheClick) {
    // The caption is drawn over the button but has neither links nor an event of its own, so it
    // must let the click through.
    Click(Show<UIButton>(
        R"({"rect": {}, "components": [{"type": "UIButton", "MsgClickable": {"EnvetPressClickKey": "E_OK"}}],
        "children": [{"rect": {}, "components": [{"type": "UILabel", "text": "OK"}]}]})"));
    EXPECT_THAT(TakeEvents(), ElementsAre("E_OK"));
}

TEST_F(Labels, AWrappedLinkHasAnUnderlineInEachLineAndTheseHaveNoOutline) {
    const std::string text = "a link that runs over the edge";
    UILabel& label =
        ShowLabel("<u=E v=1>" + text + "</u>", R"("UseURL": true, "UseUrlUnderLine": true, "UseOutLine": true)");
    const auto vertices = label.Geometry().Vertices();
    // With an outline a character has five quads, itself and four shifted copies, while each
    // underline has one. For 30 characters and two lines that is 6 * (150 + 2) = 912, and the
    // underlines come last.
    ASSERT_EQ(vertices.size(), 6 * (5 * text.size() + 2));
    const auto underlines = vertices.last(12);
    // The first underline belongs to the upper line, so it is higher by about a line; two
    // underlines at one height would mean that the wrap was missed.
    EXPECT_GT(underlines[0].position.y - underlines[6].position.y, 25);
    EXPECT_THAT(PixelAt(label, (underlines[6].position + underlines[9].position) / 2.f), IsColor(Color::White()));
}

TEST_F(Labels, InlineSpritesStepThroughTheirFramesUnlessTheSpeedIsZero) {
    UILabel& label =
        ShowLabel("<u=E v=1>hi</u> {face@a_1}",
                  R"("UseURL": true, "UseLabelSprite": true, "UseSpriteAnima": true, "SpeedPerFrame": -1)");
    const auto shown = [&](size_t frames) {
        std::vector<Color32> colors;
        // Index 3 is the sprite, after "hi ". The pixel is taken before the step, so the list
        // begins with the frame shown now.
        for (; colors.size() < frames; Step()) colors.push_back(PixelAt(label, MiddleOf(label, 3)));
        return colors;
    };
    // A speed of -1 changes the picture with every frame and goes from a_3 back to a_1.
    EXPECT_THAT(shown(5), ElementsAre(kRed, kGreen, kBlue, kRed, kGreen));

    label.SpeedPerFrame = 0;
    label.SetText("hi {face@a_2}");
    Step();
    // At speed 0 the sprite stays at the frame named in the text, not at the first of its row.
    EXPECT_THAT(shown(3), testing::Each(kGreen));
}

TEST_F(Labels, ASpriteIsASquareThatFollowsTheLabelsAlpha) {
    UILabel& label = ShowLabel("{face@nobody}{face@still_1}");
    const Vector3 standing = SpritesOf(label).Vertices()[0].position;
    // The side is 1.5 * 30 = 45. The unknown name before it yields no sprite, which the count of 6
    // vertices below confirms.
    EXPECT_THAT(SpritesOf(label).Vertices()[3].position - standing, IsNear(Vector3(45, -45, 0)));

    label.LabelSpriteCenter = true;
    label.LabelSpriteOffset = {0, 5, 0};
    label.SetAlpha(0.5f);
    Step();
    ASSERT_EQ(SpritesOf(label).Vertices().size(), 6);
    // Centring lowers the sprite by half of what it exceeds the font size, (45 - 30) / 2 = 7.5,
    // and the offset raises it by 5. The alpha of 127 is 0.5 * 255 with the fraction cut off.
    EXPECT_THAT(SpritesOf(label).Vertices()[0].position - standing, IsNear(Vector3(0, 5 - 7.5f, 0)));
    EXPECT_EQ(SpritesOf(label).Vertices()[0].color.a, 127);
}

TEST_F(Labels, TheRectangleFollowsTheTextWithoutItsLinkTags) {
    UILabel& label = ShowLabel("<u=E_LONG_KEY v=1>one</u>\ntwo",
                               R"("UsePreferredWidth": true, "UsePreferredHeight": true, "PreferredOffset": [10, 4])");
    // The tag with its long key must add nothing to the width. PreferredOffset is added once to
    // each measured size.
    EXPECT_THAT(label.rectTransform().Size(),
                IsNear(Vector2(label.WidthOf("one\ntwo") + 10, label.HeightOf("a\nb") + 4)));
    EXPECT_EQ(label.GetPreferredHeightWithLineCount(3) - label.GetPreferredHeightWithLineCount(1),
              3 * label.GetPreferredLineHeight());
}

TEST_F(Labels, OfTwoOnOneObjectTheFirstSizesIt) {
    auto& first = Show<UILabel>(R"({"rect": {}, "components": [
        {"type": "UILabel", "UsePreferredHeight": true, "text": "one"},
        {"type": "UILabel", "UsePreferredHeight": true, "text": "two\nlines"}]})");
    EXPECT_EQ(first.rectTransform().Size().y, first.HeightOf("one"));
}

TEST_F(Labels, AdjustingTakesBothSizesAsTheyWere) {
    UILabel& label = ShowLabel("one two three");
    // Wide enough for two words, so the third wraps. The preferred width is that of the unwrapped
    // text, while the height is still that of two lines. Setting the width before measuring the
    // height would give one line and fail the check.
    label.rectTransform().SetSizeDelta({label.WidthOf("one two"), 10});
    const Vector2 preferred(label.PreferredWidth(), label.PreferredHeight());
    label.AdjustPreferredSize();
    EXPECT_THAT(label.rectTransform().Size(), IsNear(preferred));
}

TEST_F(Labels, TheTypewriterShowsWholeCharactersAndThenCallsBack) {
    UILabel& label = ShowLabel("a好😀");
    Names seen;
    bool done = false;
    label.PlayTypewriterWithCallback(0.025f, [&](const Value&) { done = true; });
    // The limit of ten keeps the loop finite should the callback never come.
    for (; !done && seen.size() < 10; Step()) seen.push_back(label.GetText());
    // The delay is shorter than a frame, so each frame adds one place. The emoji takes two, and
    // while only its first half is due the text stays as it was, hence the repeated entry.
    EXPECT_THAT(seen, ElementsAre("a", "a好", "a好", "a好😀"));
    // The typewriter leaves rich text switched off, so a label used again for tags needs it
    // switched on first.
    EXPECT_FALSE(label.SupportRichText());
}

TEST_F(Labels, NoTextCanHarmIt) {
    UILabel& label =
        ShowLabel("", R"("UseURL": true, "UseUrlUnderLine": true, "UseLabelSprite": true, "UseOutLine": true,
        "UseSpriteAnima": true, "UsePreferredHeight": true)");
    // The pieces are unclosed, empty, nested or malformed tags, repeated to 40,000 bytes so that
    // slow or deeply nested handling would show as well. The last one splits a UTF-8 character
    // across a link tag, leaving broken bytes on both sides until the tag is removed.
    for (const std::string piece :
         {"{", "{face@a_1}", "<u=", "<u=a v=1>", "<u=a v=1></u>", "<u=a v=1><u=b v=2>x</u></u>",
          "<quad=", "<quad=face@a_1 width=nan/>", "\xF0\x9F<u=a v=1>\x98\x80</u>"}) {
        std::string text;
        while (text.size() < 40'000) text += piece;
        label.SetText(text);
        // The tap also lets frames pass, so layout, drawing and the search for a link all run on
        // the text before the errors are read.
        Tap(label);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << piece;
    }
}

TEST_F(Labels, AChatWindowLooksTheSameOnBothScreens) {
    AddAtlas("art", {{"coin", {1, 0.75f, 0.1f}}});
    UIView& view = ShowView(
        R"({"rect": {"size": [900, 560]}, "components": [{"type": "UISprite", "color": "#26324A"}], "children": [
        {"rect": {"position": [0, 130], "size": [820, 240]}, "components": [{"type": "UILabel", "mUpdateKey": "chat",
         "fontSize": 30, "lineSpacing": 1.2, "UseOutLine": true, "OutLineColor": "#000000", "OutLineOffset": [2, -2, 0, 0],
         "UseURL": true, "UseUrlUnderLine": true, "UnderLineOffY": 4, "UseLabelSprite": true, "UseSpriteAnima": true,
         "text": "<color=#FFC857>[世界]</color> 勇者小明：今晚八点一起去冰封海岸打首领，有人来吗？{face@a_1} Meet at the harbour, and <color=#6CC5FF><u=E_TEAM v=7>tap here to join the team before all its seats are taken</u></color> {face@a_2} 等你！"}]},
        {"rect": {"position": [-290, -140], "size": [220, 80]}, "components": [{"type": "UISprite", "sprite": {"asset": "art@coin"}},
         {"type": "UIButton", "mUpdateKey": "on"}], "children": [{"rect": {"size": [220, 80]}, "components": [
         {"type": "UILabel", "text": "购买 Buy", "fontSize": 30, "color": "#B02010", "alignment": "MiddleCenter"}]}]},
        {"rect": {"position": [-40, -140], "size": [220, 80]}, "components": [{"type": "UISprite", "sprite": {"asset": "art@coin"}},
         {"type": "UIButton", "mUpdateKey": "off"}], "children": [{"rect": {"size": [220, 80]}, "components": [
         {"type": "UILabel", "text": "购买 {face@a_1}", "fontSize": 30, "color": "#B02010", "alignment": "MiddleCenter", "UseLabelSprite": true}]}]},
        {"rect": {"position": [260, -140], "size": [260, 100]}, "components": [{"type": "UISprite", "color": "#111824"},
         {"type": "RectMask"}, {"type": "UIObject", "mUpdateKey": "mask"}], "children": [{"rect": {"size": [330, 130]}, "components": [
         {"type": "UILabel", "fontSize": 30, "UseLabelSprite": true, "text": "被裁剪的文字被裁剪的文字 clipped at every edge {face@a_3}{face@a_3}{face@a_3}{face@a_3}{face@a_3}", "verticalOverflow": "Overflow"}]}]}]})",
        {"ui_atlas_art"});
    Element<UIButton>("off").SetEnable(false);
    // The two sizes differ in aspect as well as in scale, so fixed pixel positions would not do;
    // the points are computed from the objects after each resize.
    for (const auto& [width, height] : {std::pair(1280, 720), {2340, 1080}}) {
        Screen::Resize(width, height);
        Step();
        const Picture picture = Shoot();
        // The first point is 100 right of the button's centre, inside its half width of 110 and
        // clear of the centred caption. The second is the middle of the mask's lower edge.
        const Vector2 grey = ScreenPointOf(*view.GetUI("off"), {100, 0}),
                      edge = ScreenPointOf(*view.GetUI("mask"), {0, -50});
        const Color32 pixel = picture.At(ToInt(grey.x), ToInt(grey.y));
        // The coin's red is far above its blue, so equal values prove that the disabled button is
        // drawn grey, and the lower bound that it is not merely black.
        EXPECT_TRUE(pixel.r == pixel.b && pixel.r > 100);
        EXPECT_GT(CountPixels(picture, IsColor(Color32(0x6C, 0xC5, 0xFF).ToColor())), 1000);
        // The masked label is higher than its mask and overflows, so its blue sprites have to be
        // cut exactly at the lower edge. The chat lies above the mask, so blue there cannot change
        // the lowest point.
        EXPECT_NEAR(ExtentOf(picture, IsColor(kBlue)).y, edge.y, 1.5f);
    }
}

}  // namespace
}  // namespace Orvik
