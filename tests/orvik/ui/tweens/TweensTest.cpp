/*
 * Runs the UI tweens in frames of an eighth of a second and compares where they are after each
 * one. Mover makes a tween along x and Track lists its places step by step, so that a whole course
 * reads as one row of numbers. The tests go through modes, turning and pausing, passes of no
 * duration, stopped time, the kinds of tween and the colouring of graphics. Tweens that play on
 * activation start as soon as Make has spawned them, so all those alive advance together.
 */
#include <fmt/core.h>

#include "orvik/ui/tweens/UITweens.h"
#include "platform/engine/Time.h"
#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

class Tweens : public UiTest {
protected:
    // Exact in binary, so that passes end on a frame.
    static void Run(int eighths) { Step(eighths, 0.125); }

    template <class T>
    T& Make(const std::string& type, const std::string& fields) {
        const auto json = fmt::format(R"({{"rect": {{}}, "components": [{{"type": "{}", {}}}]}})", type, fields);
        return *Spawn(json, &Root()).GetComponent<T>();
    }
    // From x = 0 to 4, one unit a step.
    TweenPosition& Mover(const std::string& fields) {
        return Make<TweenPosition>("TweenPosition", R"("target": [4, 0, 0], "duration": 0.5, )" + fields);
    }
    // A step comes before each reading, so the first place is the one after 0.125 seconds.
    // Rounding to hundredths allows exact comparison.
    static std::vector<float> Track(const Component& tween, int steps) {
        std::vector<float> places;
        for (int step = 0; step < steps; ++step) {
            Run(1);
            places.push_back(std::round(tween.transform().LocalPosition().x * 100) / 100);
        }
        return places;
    }
};

TEST_F(Tweens, EachModeHasItsOwnWayAtTheEndOfAPass) {
    // Once waits two steps and then stays at 4. Loop is back at 0 where its pass ends, and waits
    // its delay again before the next one: 3, 0, 0, 1. PingPong waits at the start only and turns
    // at 4 without a pause.
    EXPECT_THAT(Track(Mover(R"("delay": 0.25)"), 8), ElementsAre(0, 0, 1, 2, 3, 4, 4, 4));
    EXPECT_THAT(Track(Mover(R"("delay": 0.125, "modeType": "Loop")"), 8), ElementsAre(0, 1, 2, 3, 0, 0, 1, 2));
    EXPECT_THAT(Track(Mover(R"("delay": 0.125, "modeType": "PingPong")"), 10),
                ElementsAre(0, 1, 2, 3, 4, 3, 2, 1, 0, 1));

    auto& loop = Mover(R"("modeType": "Loop", "IsPlayOnActive": false)");
    EXPECT_THAT(Track(loop, 1), ElementsAre(0));
    // Reverse starts from the far end, although the tween stood at 0 and had not played. Once back
    // at 0, the loop goes on forwards.
    loop.Reverse();
    EXPECT_THAT(Track(loop, 6), ElementsAre(3, 2, 1, 0, 1, 2));
}

TEST_F(Tweens, ItTurnsPausesAndCallsBackAtEveryEnd) {
    auto& tween = Mover(R"("IsPlayOnActive": false)");
    int ends = 0;
    // The callback stays set for the passes below that are given none. It counts only if it is
    // handed this very tween.
    tween.PlayWithCallback([&](const Value& ended) { ends += ended.As<TweenPosition>() == &tween; });
    Run(3);
    // This turns round at the present place, 3. Reverse further down jumps to 4 first, and does so
    // even while paused; only the steps wait for Continue.
    tween.TweenToSource();
    EXPECT_THAT(Track(tween, 4), ElementsAre(2, 1, 0, 0));

    tween.Pause();
    tween.Reverse();
    EXPECT_THAT(Track(tween, 2), ElementsAre(4, 4));
    tween.Continue();
    EXPECT_THAT(Track(tween, 5), ElementsAre(3, 2, 1, 0, 0));
    EXPECT_EQ(ends, 2);

    tween.SetToTarget();
    EXPECT_THAT(Track(tween, 2), ElementsAre(4, 4));
    tween.duration = 0;
    // The callback destroys the object that owns the running tween, so the tween must not touch
    // itself once the call returns.
    tween.PlayWithCallback([&](const Value&) { tween.sceneObject().Destroy(); });
    const Handle<TweenBase> watched = tween;
    Run(1);
    EXPECT_FALSE(watched);
}

TEST_F(Tweens, APassOfNoDurationEndsAtTheEndThatItIsSentTo) {
    struct Case {
        const char* mode;
        bool reverse;
        std::vector<float> places;
    };
    // With no duration a Once pass is at its goal after the first step. A Loop rests at 0 either
    // way, and a PingPong at the end it was sent to. These two never finish, so their callbacks do
    // not run.
    for (const auto& [mode, reverse, places] : {Case{"Once", false, {4, 4, 4}},
                                                {"Once", true, {0, 0, 0}},
                                                {"Loop", false, {0, 0, 0}},
                                                {"Loop", true, {0, 0, 0}},
                                                {"PingPong", false, {4, 4, 4}},
                                                {"PingPong", true, {0, 0, 0}}}) {
        SCOPED_TRACE(fmt::format("{}{}", mode, reverse ? " reversed" : ""));
        auto& tween = Mover(fmt::format(R"("IsPlayOnActive": false, "modeType": "{}")", mode));
        tween.duration = 0;
        // Starting at 4 makes an arrival at 0 a real movement.
        tween.SetToTarget();
        int ends = 0;
        const DelegateMethod count = [&](const Value&) { ++ends; };
        reverse ? tween.ReverseWithCallback(count) : tween.PlayWithCallback(count);
        EXPECT_EQ(Track(tween, 3), places);
        EXPECT_EQ(ends, std::string(mode) == "Once" ? 1 : 0);
        // Only a pass that has ended stays at its end.
        if (ends > 0) {
            EXPECT_EQ(tween.Progress(), places.back() / 4);
        }
        // The next case starts without this tween still running beside it.
        tween.sceneObject().Destroy();
    }
}

TEST_F(Tweens, StoppedTimeHoldsAScaledTweenWithoutEndingIt) {
    Time::SetTimeScale(0);
    // It is made while time stands still and lives through the two steps of the unscaled tween.
    // Its first place afterwards is 1, so it has neither moved on nor ended in between.
    auto& scaled = Mover(R"("delay": 0)");
    EXPECT_THAT(Track(Mover(R"("ingoreTimeScale": true)"), 2), ElementsAre(1, 2));
    Time::SetTimeScale(1);
    EXPECT_THAT(Track(scaled, 2), ElementsAre(1, 2));
}

TEST_F(Tweens, EachKindIsWhereItShouldBeHalfWay) {
    const std::string values = R"("duration": 1, "source": [10, 0, 0], "target": [30, 40, 8])";
    auto& arc = Make<UITweenPosition>("UITweenPosition", values + R"(, "radius": [0, 2, 0])");
    // Moving the anchors makes the anchored position differ from the local one. Hence x and y are
    // read as anchored, and just z as local.
    arc.rectTransform().SetAnchorMin({0, 0});
    auto& world = Make<UITweenPosition>("UITweenPosition", values + R"(, "spaceWorld": true)");
    auto& euler = Make<UITweenEuler>("UITweenEuler", values);
    auto& scale = Make<UITweenScale>("UITweenScale", values);
    auto& size = Make<UITweenSize>("UITweenSize", values + R"(, "curve": [[0, 0], [0.5, 1.5], [1, 1]])");
    auto& path = Make<TweenPath>("TweenPath", R"("duration": 1, "mListTweenPathPoint": [[0,0,0], [0,8,0], [8,8,4]])");
    auto& point = Make<TweenPath>("TweenPath", R"("duration": 1, "mListTweenPathPoint": [[1, 2, 3]])");
    Run(4);

    // The middle of the way is (20, 20, 4), and there the arc adds its full radius of 2 to y.
    EXPECT_THAT(arc.GetAnchoredPosition(), IsNear(Vector2(20, 22)));
    EXPECT_FLOAT_EQ(arc.transform().LocalPosition().z, 4);
    EXPECT_THAT(world.transform().Position(), IsNear(Vector3(20, 20, 4)));
    EXPECT_THAT(euler.transform().LocalEulerAngles(), IsNear(Vector3(20, 20, 4)));
    EXPECT_THAT(scale.transform().LocalScale(), IsNear(Vector3(20, 20, 4)));
    // The curve gives 1.5 at half time and is not cut off at 1: 10 + 20 * 1.5 = 40 and 40 * 1.5 =
    // 60.
    EXPECT_THAT(size.rectTransform().Size(), IsNear(Vector2(40, 60)));
    // Three points form a curve that the middle one pulls without being on it: a quarter of the
    // first, half of the second and a quarter of the third give (2, 4 + 2, 1).
    EXPECT_THAT(path.transform().LocalPosition(), IsNear(Vector3(2, 6, 1)));
    EXPECT_THAT(point.transform().LocalPosition(), IsNear(Vector3(1, 2, 3)));

    // A bool sends it to one of its ends, false to the target. An empty value is accepted, other
    // types are not.
    size.SetValue(false);
    EXPECT_THAT(size.rectTransform().Size(), IsNear(Vector2(30, 40)));
    size.SetValue({});
    EXPECT_THAT([&] { size.SetValue("go"); }, FailsWith("neither true nor false"));
}

TEST_F(Tweens, ColourTweensReachTheGraphicsThatInitCollected) {
    SceneObject& panel = Spawn(R"({"rect": {}, "components": [{"type": "Image"},
        {"type": "UITweenColor", "duration": 1, "source": [1, 0, 0, 1], "target": [0, 0, 1, 1]},
        {"type": "UITweenAlpha", "duration": 1, "EffectChild": true, "target": 1.5}], "children": [
        {"name": "gone", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "hidden", "active": false, "rect": {}, "components": [{"type": "Image"}]},
        {"name": "text", "rect": {}, "components": [{"type": "Text"}]}]})",
                               &Root());
    const auto alphaOf = [&](const char* path) {
        return panel.transform().Find(path)->GetComponent<UI::Graphic>()->GetColor().a;
    };
    Run(2);
    // The tweens have run for two steps but know no graphics before Init, so the image is still
    // white.
    EXPECT_EQ(panel.GetComponent<UI::Image>()->GetColor(), Color::White());

    panel.SendMessage("Init");
    // Destroyed after Init, so the tweens have to get past a graphic that is no longer there.
    panel.transform().Find("gone")->sceneObject().Destroy();
    Run(2);
    // Init did not restart the tweens, so they are half way: red and blue at 0.5 and alpha at 0.5
    // * 1.5 = 0.75, which gives 0.375 over black. The inactive image and the text keep their
    // alpha, so neither was collected.
    EXPECT_THAT(PixelAt(panel.transform()), IsColor({0.375f, 0, 0.375f}));
    EXPECT_EQ(alphaOf("hidden"), 1);
    EXPECT_EQ(alphaOf("text"), 1);

    auto& fade = *panel.GetComponent<UITweenAlpha>();
    // The value is a progress: 0.125 and one step make 0.25, and 0.25 * 1.5 = 0.375.
    fade.SetValue(0.125);
    Run(1);
    EXPECT_EQ(alphaOf(""), 0.375f);
    Run(8);
    EXPECT_EQ(alphaOf(""), 1);
    // Only the way is held to 1, not the end that a pass starts from.
    fade.Reverse();
    EXPECT_EQ(alphaOf(""), 1.5f);
    Run(1);
    EXPECT_EQ(alphaOf(""), 1);
    // A point beyond the pass is its end, from which the next step goes on.
    fade.SetValue(5.0);
    Run(1);
    // The tween still runs backwards, so one step from the end at 1 leads to 1 - 0.125.
    EXPECT_EQ(fade.Progress(), 0.875f);
    EXPECT_THAT([&] { fade.SetValue({}); }, FailsWith("not a number"));
}

}  // namespace
}  // namespace Orvik
