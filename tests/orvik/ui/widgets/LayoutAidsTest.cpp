/*
 * Checks small helpers that place or size one thing by another: a plate over a moving object, a
 * bubble around its text, a size limit, a line through points and a picture panned by tilting.
 * Each test changes the input, steps a frame or more where the helper needs it, and compares
 * positions, sizes or screen pixels with values that can be worked out by hand.
 */
#include "orvik/ui/widgets/LayoutAids.h"

#include "orvik/ui/widgets/UIFollow.h"
#include "orvik/ui/widgets/UIGyro.h"
#include "orvik/ui/widgets/UILabel.h"
#include "orvik/ui/widgets/UILineRender.h"
#include "platform/engine/graphics/Texture2D.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using LayoutAids = UiTest;

TEST_F(LayoutAids, APlateStaysOverWhatItFollows) {
    auto& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.cullingMask = 1;
    camera.depth = -1;
    camera.transform().SetPosition({0, 100, -20});
    auto& plate = Show<UIFollow>(R"({"rect": {}, "components": [{"type": "UISprite", "color": [1, 0, 0, 1]},
        {"type": "UIFollow", "mUpdateKey": "plate", "Offset": [0, 2, 0], "useDistScale": true}]})");
    Transform& hero = SceneObject::Create("hero").transform();
    plate.SetValue(&hero.sceneObject());
    hero.SetPosition({0, 98, 6});
    Step();
    // The offset lifts the hero's y from 98 to 100, the camera's own height, so the plate sits in
    // the middle of the screen: 615 + 25 = 640 and 335 + 25 = 360.
    EXPECT_EQ(ExtentOf(Shoot(), IsColor({1, 0, 0})), (Rect{615, 335, 50, 50}));
    hero.SetPosition({4, 101, 0});
    Step();
    // The point followed is the hero's place plus the offset: 101 + 2 = 103.
    EXPECT_THAT(ScreenPointOf(plate), IsNear(Vector2(camera.WorldToScreenPoint({4, 103, 0})), 0.1f));

    hero.SetPosition({0, 100, -15});
    Step();
    // The hero is now just 5 units in front of the camera, and the plate is expected far away at z
    // 4000.
    EXPECT_NEAR(plate.transform().Position().z, 4000, 0.1f);

    plate.worldSpace = plate.lockY = true;
    hero.SetPosition({1, 2, 3});
    // No frame is stepped before the check, so the call itself must place the plate. It takes x
    // and z from the hero, while the locked y stays 0 and ignores both the hero's 2 and the
    // offset.
    plate.SetActive(true);
    EXPECT_THAT(plate.transform().Position(), IsNear(Vector3(1, 0, 3), 0.01f));
    Ui().GetTopView()->OnReset();
    Step();
    // After the reset the plate no longer follows the hero, who still stands at (1, 2, 3).
    EXPECT_THAT(plate.transform().Position(), IsNear(Vector3(), 0.01f));
}

TEST_F(LayoutAids, ABubbleFitsItsTextAndATailKeepsItsOffset) {
    Transform& view = ShowView(R"(
        {"name": "bubble", "rect": {"size": [10, 50]}, "components": [{"type": "UISprite", "color": [0, 0, 1, 1]}]},
        {"name": "text", "rect": {"size": [10, 30]}, "components": [{"type": "UILabel", "mUpdateKey": "text"},
            {"type": "UIContentSizeFitter", "m_HorizontalFit": "PreferredSize", "AttachedTarget": {"object": "bubble"}, "Padding": [20, 8]}]},
        {"name": "tail", "rect": {"position": [0, -40]}, "components": [{"type": "UIContentAligned", "target": {"object": "bubble"}}]})")
                          .transform();
    auto& text = Element<UILabel>("text");
    text.SetValue("Well met, traveller");
    view.Find("bubble")->SetLocalPosition({3, 4, 0});
    Step();
    // Only the horizontal fit is set, so the padding adds 20 to the text's width while the bubble
    // keeps its authored height of 50 and the 8 goes unused.
    EXPECT_THAT(ExtentOf(Shoot(), IsColor({0, 0, 1})).Size(), IsNear(Vector2(text.PreferredWidth() + 20, 50), 1.5f));
    // The tail was authored at (0, -40) from a bubble at the origin. The bubble moves by (3, 4),
    // which gives 0 + 3 and -40 + 4.
    EXPECT_THAT(view.Find("tail")->LocalPosition(), IsNear(Vector3(3, -36, 0), 0.01f));
}

TEST_F(LayoutAids, ALimitHoldsTheSizeAndAnnouncesEachCrossingOnce) {
    auto& limit =
        Show<UILimitRect>(R"({"name": "box", "rect": {"size": [10, 400]}, "components": [{"type": "LayoutElement"},
        {"type": "UILimitRect", "content": {"object": "box"}, "element": {"object": "box"}}]})");
    std::string heard;
    limit.lessMinEventHandle.AddListener([&] { heard += "<"; });
    limit.normalEventHandle.AddListener([&] { heard += "="; });
    limit.overMaxEventHandle.AddListener([&] { heard += ">"; });
    // The expected heights show a range from 300 to 600. The first height lies inside it and is
    // not announced, 800 crosses the upper limit, 900 is still over it and stays silent, 500 is
    // back to normal and 10 falls below the lower limit.
    for (const auto& [height, asked] : {std::pair(400, 400), {800, 600}, {900, 600}, {500, 500}, {10, 300}}) {
        limit.content->SetSizeDelta({10, height});
        Step(2);
        EXPECT_EQ(limit.element->PreferredHeight(), asked);
    }
    EXPECT_EQ(heard, ">=<");
}

TEST_F(LayoutAids, ALineIsDrawnThroughThePointsThatAreLeft) {
    auto& line = Show<UILineRender>(R"({"layer": 5, "rect": {}, "components": [
        {"type": "LineRenderer", "useWorldSpace": false, "startWidth": 0.1, "endWidth": 0.1}, {"type": "UILineRender"}]})");
    for (const float x : {1.f, 40.f, 1.f, 70.f}) line.AddPoint(x, 2, 0);
    // Removal by coordinates takes only the first match, leaving x 40, 1 and 70. Index 3 is then
    // past the end and -1 before the start, so those two calls change nothing. SetPoint at 1
    // replaces the second of the equal points.
    line.RemovePoint(1, 2, 0);
    line.RemovePoint(3);
    line.SetPoint(-1, 0, 0, 0);
    line.SetPoint(1, 100, 100, 0);
    EXPECT_THAT(line.lineRender->positions, ElementsAre(Vector3(40, 2, 0), Vector3(100, 100, 0), Vector3(70, 2, 0)));
    EXPECT_GT(CountPixels(Shoot(), IsColor(Color::White())), 200);
    line.ClearPoint();
    EXPECT_EQ(CountPixels(Shoot(), IsColor(Color::White())), 0);
}

TEST_F(LayoutAids, TiltingPansAPictureUpToItsEdges) {
    auto& gyro = Show<UIGyro>(
        R"({"name": "sky", "rect": {}, "components": [{"type": "UITexture"}, {"type": "UIGyro", "texture": {"object": "sky"}}]})");
    const struct {
        Quaternion attitude;
        Vector2 corner;
    } tilts[] = {
        {{1, 0.004f, 0, 0}, {0.2f, 0.2f}},         {{1, 0.075f, 0.01f, 0}, {0.3f, 0.2f}},
        {{1, 0.075f, 0.085f, 0.1f}, {0.3f, 0.1f}}, {{-1, 0, 0.085f, 0}, {0.3f, 0.2f}},
        {{1, 0.9f, 0.085f, 0}, {0.4f, 0.2f}},
    };
    // The rows run in order on the same gyro, one frame each, so keep their order when adding one.
    for (const auto& [attitude, corner] : tilts) {
        Input::Gyro().attitude = attitude;
        Step();
        EXPECT_THAT(gyro.texture->UvRect().Min(), IsNear(corner));
    }

    Picture halves(100, 100, Color{1, 0, 0});
    halves.Paste(Picture(50, 100, Color{0, 1, 0}), 50, 0);
    gyro.texture->SetTexture(New<Texture2D>(halves).Get());
    // The picture is green from 0.5 on, and the last row left the view's corner at 0.4. A view
    // reaching from there to the picture's edge at 1 shows green over 0.5 / 0.6 of its width,
    // about 83 of 100 pixels.
    EXPECT_NEAR(ExtentOf(Shoot(), IsColor({0, 1, 0})).width, 83, 2);
}

}  // namespace
}  // namespace Orvik
