#include "orvik/ui/widgets/UITexture.h"

#include "orvik/ui/widgets/UIEffect.h"
#include "orvik/ui/widgets/UITextMesh.h"
#include "platform/engine/graphics/ParticleSystem.h"
#include "support/runtime/HttpServer.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pictures : public UiTest {
protected:
    UITexture& ShowTexture(const std::string& active = "true") {
        return Show<UITexture>(R"({"rect": {}, "active": )" + active + R"(, "components": [{"type": "UITexture"}]})");
    }
    static std::string Cache() { return TextureMgr::GetInstance().ToString(); }
};

TEST_F(Pictures, ATextureIsRetainedOnceForAsLongAsItIsShown) {
    AddTexture("tex_sky");
    UITexture &hidden = ShowTexture("false"), &shown = ShowTexture();
    for (UITexture* widget : {&hidden, &shown, &shown}) widget->SetValue("tex_sky");
    EXPECT_THAT(Cache(), HasSubstr("tex_sky  | ref -> 2"));

    shown.SetValue(5.0);
    hidden.sceneObject().Destroy();
    Step();
    EXPECT_THAT(Cache(), HasSubstr("tex_sky  | ref -> 0"));
}

TEST_F(Pictures, AFailedDownloadsCallbackMayStartTheNext) {
    Testing::HttpServer server;
    server.Serve("/face.png", {Png(4, 4, {1, 0, 0})});
    UITexture& widget = ShowTexture();
    std::vector<bool> failures;
    widget.SetWebTextureWithCallback(server.Url("/gone.png"), [&](bool failed) {
        failures.push_back(failed);
        EXPECT_EQ(widget.GetColor().a, 0);
        widget.SetWebTextureWithCallback(server.Url("/face.png"), [&](bool again) { failures.push_back(again); });
    });
    StepUntil([&] { return failures.size() == 2; });
    ExpectError("ILoadTextureFormWeb Error:");
    EXPECT_THAT(failures, ElementsAre(true, false));
    EXPECT_THAT(PixelAt(widget), IsColor({1, 0, 0}));
}

TEST_F(Pictures, ScrollingGoesOnWhileTheGameStandsStill) {
    UITexture& widget = ShowTexture();
    widget.UseUVVelocity = true;
    widget.UVVelocity = {0.1f, 0};
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_THAT(widget.UvRect().Min(), IsNear(Vector2(0.1f, 0)));
}

TEST_F(Pictures, AnEffectsParticlesAreDrawnOverItsPanel) {
    Ui().AddCanvasPanel("high", 50);
    auto& effect =
        Show<UIEffect>(R"({"rect": {}, "components": [{"type": "UISprite", "color": [0, 0, 1]}, {"type": "UIEffect"}],
        "children": [{"components": [{"type": "ParticleSystem", "playOnAwake": false, "burst": 20, "speed": [0, 0],
                                      "startColor": [1, 0, 0], "endColor": [1, 0, 0]}]}]})");
    Ui().AddToCanvas("high", Ui().GetTopView());
    effect.SetValue("true");
    Step(2);
    EXPECT_THAT(PixelAt(effect), IsColor({0, 0, 1}));

    effect.SetValue(true);
    Step(2);
    EXPECT_THAT(PixelAt(effect), IsColor({1, 0, 0}));
    effect.SetValue(false);
    EXPECT_FALSE(effect.sceneObject().GetComponentInChildren<ParticleSystem>()->IsEmitting());
}

TEST_F(Pictures, ATextMeshTakesValuesAsTexts) {
    const SceneObject& sign = Spawn(R"({"components": [{"type": "TextMesh"}, {"type": "UITextMesh"}]})");
    sign.GetComponent<UITextMesh>()->SetValue(1.5);
    EXPECT_EQ(sign.GetComponent<TextMesh>()->Text(), "1.5");
}

}  // namespace
}  // namespace Orvik
