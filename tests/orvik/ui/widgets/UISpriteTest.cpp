#include "orvik/ui/widgets/UIAnimatedSprite.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

class Sprites : public UiTest {
protected:
    Sprites() { AddAtlas("fx", {{"a1", {1, 0, 0}}, {"a2", {0, 1, 0}}, {"a3", {0, 0, 1}}, {"b1", {}}, {"b2", {}}}); }

    template <class T>
    T& ShowSprite(const std::string& fields, const std::string& active = "true") {
        return Show<T>(R"({"rect": {}, "active": )" + active + R"(, "components": [{"type": ")" + TypeName(typeid(T)) +
                           R"(", "sprite": {"asset": "fx@a1"}, )" + fields + "}]}",
                       {"ui_atlas_fx"});
    }

    // The frames' numbers, step by step.
    static std::string Watch(const UISprite& sprite, size_t steps) {
        std::string frames;
        while (frames.size() < steps) Step(), frames += sprite.GetSprite()->Name().back();
        return frames;
    }
};

TEST_F(Sprites, ANameChoosesTheSpriteAndAnythingElseClearsIt) {
    auto& sprite = ShowSprite<UISprite>(R"("autoNativeSize": true)");
    sprite.SetValue("fx@a2");
    Step();
    EXPECT_THAT(PixelAt(sprite), IsColor({0, 1, 0}));
    EXPECT_EQ(sprite.rectTransform().Size(), Vector2(16));

    for (const Value& other : {Value(1.0), Value(""), Value(), Value("fx@nobody")}) {
        sprite.SetValue("fx@a2");
        sprite.SetValue(other);
        EXPECT_EQ(sprite.GetSprite(), nullptr);
    }
}

TEST_F(Sprites, AResetBringsTheAuthoredSpriteBackEvenToOneThatNeverWoke) {
    auto& sprite = ShowSprite<UISprite>(R"("autoRevert": true)", "false");
    sprite.SetValue("fx@a2");
    sprite.OnReset();
    EXPECT_EQ(sprite.GetSprite()->Name(), "fx@a1");
}

TEST_F(Sprites, ASecondFillReplacesTheFirst) {
    auto& sprite = ShowSprite<UISprite>(R"("imageType": "Filled")");
    sprite.SmoothFillAmount(0, 10);
    Time::SetTimeScale(0);
    sprite.SmoothFillAmount(0, 1, 1, true);
    Step(14);
    sprite.StopSmoothFillAmount();
    Step(5);
    EXPECT_NEAR(sprite.FillAmount(), 0.5f, 0.01f);

    sprite.SmoothFillAmount(0.25f, 0);
    EXPECT_EQ(sprite.FillAmount(), 0.25f);
}

TEST_F(Sprites, EachModeHasItsOrderOfFrames) {
    auto& sprite = ShowSprite<UIAnimatedSprite>(R"("Interval": 0.01)");
    using enum UIAnimatedSprite::AnimatedModeType;
    for (const auto& [mode, frames] : {std::pair(Once, "12333333"), {Loop, "12312312"}, {PingPong, "12332112"}}) {
        sprite.animatedModeType = mode;
        sprite.Play();
        EXPECT_EQ(Watch(sprite, 8), frames);
    }
    sprite.SetValue("fx@b1");
    EXPECT_EQ(sprite.SpriteSet().size(), 2);

    sprite.Dispose();
    sprite.Play();
    EXPECT_TRUE(sprite.SpriteSet().empty());
    sprite.SetValue("fx@a1");
    EXPECT_EQ(sprite.SpriteSet().size(), 3);
}

TEST_F(Sprites, PlayingBeforeTheFirstFrameLosesNeitherCallbackNorColour) {
    auto& sprite = ShowSprite<UIAnimatedSprite>(R"("Interval": 0.01, "Delay": 0.2)", "false");
    int calls = 0;
    sprite.SetActive(true);
    sprite.PlayWithCallback([&](const Value&) { ++calls; });
    Step(3);
    EXPECT_EQ(sprite.GetColor().a, 0);
    StepSeconds(1);
    EXPECT_EQ(sprite.GetColor().a, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sprite.Enabled());
}

}  // namespace
}  // namespace Orvik
