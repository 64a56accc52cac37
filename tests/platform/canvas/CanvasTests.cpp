/*
 * Builds small interfaces from JSON or code, steps frames and reads the rendered picture back, so
 * that layout, drawing order, masks, fills and fades are judged by the pixels that reach the
 * screen. The fixture's probes take a new picture at each call and return the centre pixel or the
 * bounds of a colour, in pixels from the lower left corner. A graphic that counts its mesh builds
 * and can run a hook during them shows when rebuilding happens and how a failing build affects its
 * neighbours.
 */
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Texture2D.h"
#include "support/canvas/CanvasTest.h"

namespace Engine::UI {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Canvases : public CanvasTest {
protected:
    Color32 Centre() { return Shoot().At(640, 360); }
    Rect Extent(Color color) { return ExtentOf(Shoot(), IsColor(color)); }

    // 16 pixels: a red border of 4 around green.
    static Ref<Sprite> Framed() {
        const auto texture = New<Texture2D>(Picture(16, 16, kRed));
        texture->GetPicture().Paste(Picture(8, 8, kGreen), 4, 4);
        texture->SetFilterMode(FilterMode::Point);
        return New<Sprite>(*texture, Rect{0, 0, 16, 16}, Vector4(4));
    }
};

TEST_F(Canvases, TheRootIs720UnitsHighWhateverTheScreenOrTheViewport) {
    Show(R"({"rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [200, 100]},
             "components": [{"type": "Image", "color": [1, 0, 0]}]})");
    EXPECT_EQ(Extent(kRed), (Rect{1080, 620, 200, 100}));

    Screen::Resize(2340, 1080);
    Step();
    // 1080 / 720 gives 1.5 pixels a unit, and 2340 / 1.5 leaves 1560 units of width.
    EXPECT_THAT(Root().Size(), IsNear(Vector2(1560, 720)));
    EXPECT_EQ(Extent(kRed), (Rect{2040, 930, 300, 150}));

    UICamera().rect = {0.05f, 0, 0.9f, 1};
    UICamera().orthographic = false;
    Step();
    // The viewport now ends at 0.95 of 2340, 117 pixels short of the screen's edge. Its full
    // height keeps the scale at 1.5, so the image moves but keeps its size.
    EXPECT_EQ(Extent(kRed), (Rect{2040 - 117, 930, 300, 150}));
}

TEST_F(Canvases, LaterSiblingsAndHigherSortingOrdersAreDrawnOnTop) {
    auto& red = Show<Image>(R"({"components": [{"type": "Image", "color": [1, 0, 0]}]})");
    auto& green = Show<Image>(R"({"components": [{"type": "Image", "color": [0, 1, 0]}]})");
    EXPECT_THAT(Centre(), IsColor(kGreen));
    red.transform().SetAsLastSibling();
    EXPECT_THAT(Centre(), IsColor(kRed));

    auto& panel = green.sceneObject().AddComponent<Canvas>();
    panel.SetSortingOrder(5);
    EXPECT_THAT(Centre(), IsColor(kRed));
    panel.SetOverrideSorting(true);
    EXPECT_THAT(Centre(), IsColor(kGreen));
    panel.SetEnabled(false);
    EXPECT_THAT(Centre(), IsColor(kRed));
    red.sceneObject().Destroy();
    // Red covered the centre whether or not green was drawn; with red gone, black proves that a
    // disabled canvas hides its graphics.
    EXPECT_THAT(Centre(), IsColor(Color::Black()));
}

TEST_F(Canvases, AWorldCanvasStaysWhereItIsPutForTheCamerasOfItsLayer) {
    SceneObject& sign = Spawn(R"({"layer": 5, "rect": {"position": [2, 100], "size": [2, 1]},
                                  "components": [{"type": "Canvas"}, {"type": "Image", "color": [1, 0, 0]}]})");
    sign.transform().SetLocalScale({-1, 1, 1});
    Step();
    // At 72 pixels a unit the centre lies 2 * 72 right of 640. The negative scale mirrors the sign
    // without hiding it.
    EXPECT_EQ(Extent(kRed), (Rect{712, 324, 144, 72}));
    sign.SetLayer(0);
    EXPECT_EQ(Extent(kRed), Rect());
}

TEST_F(Canvases, MasksCutWhatIsBelowThemAndFollowTheirRectangles) {
    auto& image = Show<Image>(R"({"name": "outer", "components": [{"type": "RectMask"}], "rect": {"size": [200, 200]},
        "children": [{"rect": {"position": [100, 0], "size": [100, 400]}, "components": [{"type": "RectMask"}],
            "children": [{"rect": {"size": [600, 600]}, "components": [{"type": "Image", "color": [1, 0, 0]}]}]}]})");
    // The masks intersect: the outer spans 540 to 740 across and the inner 690 to 790, while the
    // outer's 200 limits the height.
    EXPECT_EQ(Extent(kRed), (Rect{690, 260, 50, 200}));
    Find<RectTransform>("outer").SetSizeDelta({50, 50});
    EXPECT_EQ(Extent(kRed), Rect());
    image.SetMaskable(false);
    EXPECT_EQ(Extent(kRed), (Rect{440, 60, 600, 600}));
}

TEST_F(Canvases, ASlicedSpriteKeepsItsBorder) {
    auto& image = Show<Image>(R"({"rect": {"size": [160, 80]}, "components": [{"type": "Image"}]})");
    image.SetSprite(Framed());
    Step();
    EXPECT_EQ(Extent(kGreen).Size(), Vector2(80, 40));
    image.SetType(ImageType::Sliced);
    Step();
    // Scaled whole, the border would take a quarter of each side; sliced, it stays 4 pixels,
    // leaving 160 - 8 by 80 - 8.
    EXPECT_EQ(Extent(kGreen).Size(), Vector2(152, 72));
    image.SetNativeSize();
    Step();
    EXPECT_EQ(Extent(kRed).Size(), Vector2(16, 16));
}

TEST_F(Canvases, AFilledImageShowsItsShareFromItsOrigin) {
    // The whole image covers 590 to 690 by 310 to 410. Radial origin 2 starts at the top and 0 at
    // the bottom, so half a turn anticlockwise from the bottom fills the right side. A NaN amount
    // draws nothing.
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect shown;
    } cases[] = {{FillMethod::Horizontal, 0, true, 0.25f, {590, 310, 25, 100}},
                 {FillMethod::Vertical, 1, true, 0.25f, {590, 385, 100, 25}},
                 {FillMethod::Radial360, 2, true, 0.25f, {640, 360, 50, 50}},
                 {FillMethod::Radial360, 0, false, 0.5f, {640, 310, 50, 100}},
                 {FillMethod::Radial360, 0, true, NAN, {}}};
    auto& image = Show<Image>(R"({"components": [{"type": "Image", "color": [1, 0, 0], "imageType": "Filled"}]})");
    for (const auto& [method, origin, clockwise, amount, shown] : cases) {
        image.SetFillMethod(method);
        image.SetFillOrigin(origin);
        image.SetFillClockwise(clockwise);
        image.SetFillAmount(amount);
        Step();
        EXPECT_EQ(Extent(kRed), shown);
    }
}

TEST_F(Canvases, ARawImageShowsAPartOfItsTextureUntilThatIsUnloaded) {
    const Ref<Texture> texture = &Framed()->GetTexture();
    auto& image = Show<RawImage>(R"({"components": [{"type": "RawImage", "uvRect": [0, 0, 0.5, 0.5]}]})");
    image.SetTexture(texture);
    // The uv rectangle takes texels 0 to 8 both ways, of which green holds 4 to 8, hence the upper
    // right quarter.
    EXPECT_EQ(Extent(kGreen), (Rect{640, 360, 50, 50}));
    texture->Unload();
    EXPECT_THAT(Centre(), IsColor(Color::White()));
}

TEST_F(Canvases, ACrossFadeChangesThePictureButNotTheColour) {
    auto& image = Show<Image>(R"({"components": [{"type": "Image"}]})");
    Time::SetTimeScale(0);
    image.CrossFadeColor(kBlue, 1, false);
    Step(10);
    EXPECT_THAT(Centre(), IsColor(Color::White()));

    image.CrossFadeAlpha(0, 1, true);
    Step(15);
    // Fifteen frames are half of the one-second fade, and half of white over black is grey. The
    // colour fade adds no blue, as it follows the game's clock, which stands still.
    EXPECT_THAT(Centre(), IsColor({0.5f, 0.5f, 0.5f}));
    Step(16);
    EXPECT_THAT(Centre(), IsColor(Color::Black()));
    EXPECT_EQ(image.GetColor(), Color::White());
}

class Counting : public Graphic {
public:
    int builds = 0;
    Action whileBuilding;

private:
    void OnPopulateMesh(MeshBuilder& mesh) override {
        ++builds;
        whileBuilding.CallIfSet();
        Graphic::OnPopulateMesh(mesh);
    }
};

TEST_F(Canvases, AMeshIsBuiltOnceAFrameAndOnlyWhenMarked) {
    auto& graphic = SceneObject::Create("plain", &Root()).AddComponent<Counting>();
    graphic.SetColor(kRed);
    graphic.rectTransform().SetSizeDelta({10, 10});
    Step();
    graphic.rectTransform().SetAnchoredPosition({5, 5});
    graphic.SetColor(kRed);
    Step(3);
    // The component's creation, colour and size fall into one build; moving it or setting an equal
    // colour asks for no other.
    EXPECT_EQ(graphic.builds, 1);
    EXPECT_EQ(Extent(kRed), (Rect{640, 360, 10, 10}));
}

TEST_F(Canvases, ABuildThatFailsOrDestroysLeavesTheOthersAlone) {
    const auto add = [&]() -> Counting& { return SceneObject::Create("plain", &Root()).AddComponent<Counting>(); };
    Counting &failing = add(), &destroying = add(), &destroyed = add(), &last = add();
    failing.whileBuilding = [] { throw Error("no mesh today"); };
    // The hook removes a sibling created after it and then its own object, in the midst of a
    // build, so neither reference may be used after the step.
    destroying.whileBuilding = [&] {
        destroyed.sceneObject().Destroy();
        destroying.sceneObject().Destroy();
    };
    last.SetColor(kGreen);
    Step();
    ExpectError("no mesh today");
    EXPECT_THAT(Centre(), IsColor(kGreen));
}

}  // namespace

}  // namespace Engine::UI
