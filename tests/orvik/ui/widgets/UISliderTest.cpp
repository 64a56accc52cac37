#include "orvik/ui/widgets/UISlider.h"

#include <fmt/core.h>

#include "support/ui/UiTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sliders : public UiTest {
protected:
    UISlider& mSlider =
        Show<UISlider>(R"({"name": "bar", "rect": {"size": [200, 40]}, "components": [{"type": "UILabel"},
        {"type": "UISlider", "textInfo": {"object": "bar"}, "limitMaxValue": 0.5, "EventValueChange": "E_SET",
         "EventPointerPress": "E_DOWN", "EventPointerUp": "E_UP"}]})");
};

TEST_F(Sliders, AFingerKeepsToTheLimitAndIsReportedWhereARawValueIsNeither) {
    mSlider.SetValue(0.9);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THROW(mSlider.SetValue("1"), Error);

    mSlider.SetUseLimitValue(true);
    mSlider.EventExtraParam = "music";
    Tap(mSlider, {80, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("E_SET(bar)", "E_SET(bar, music)", "E_DOWN(music)", "E_UP(music)"));
    EXPECT_EQ(mSlider.CurrentValue(), 0.5f);
}

TEST_F(Sliders, TheReadoutHasThreeStyles) {
    using enum UISlider::TextInfoStyle;
    mSlider.SetRawValue(0.999f);
    for (const auto& [style, scale, text] :
         {std::tuple(Percentage, 1.f, "99%"), {Decimal, 2, "1.998"}, {Real, 2, "199"}}) {
        mSlider.textInfoStyle = style;
        mSlider.scaleInfo = scale;
        Step();
        EXPECT_EQ(mSlider.textInfo->GetText(), text);
    }
}

TEST_F(Sliders, AMoveReplacesTheRunningOneAndOneStartedByACallbackIsKept) {
    Names calls;
    mSlider.SmoothToValue(1, 0.1f, false, [&](const Value&) { calls.emplace_back("replaced"); });
    mSlider.SmoothToValue(0.5f, 0.2f, false, [&](const Value&) {
        mSlider.SmoothFlowValue(0.75f, 0.5f, false, [&](const Value&) { calls.emplace_back("flowed"); });
    });
    StepSeconds(1);
    EXPECT_THAT(calls, ElementsAre("flowed"));
    EXPECT_EQ(mSlider.CurrentValue(), 0.25f);

    mSlider.SmoothToValue(1, 0.1f, false, [&](const Value&) { mSlider.TweenToBottom(10); });
    StepSeconds(1);
    mSlider.SetMaxValue(10);
    mSlider.SmoothToValue(2, 0, false);
    StepSeconds(1);
    EXPECT_EQ(mSlider.CurrentValue(), 2);
}

TEST_F(Sliders, AMoveWithoutADurationKeepsToTheSlidersOwnRange) {
    struct Case {
        float max;
        bool whole;
        float duration, target, reached, top;
    };
    for (const auto& [max, whole, duration, target, reached, top] : {Case{1, false, 0, 7, 1, 1},
                                                                     {1, false, 0, 0.4f, 0.4f, 1},
                                                                     {10, false, 0, 7, 7, 10},
                                                                     {10, false, -1, 12, 10, 10},
                                                                     {10, false, 0, -3, 0, 10},
                                                                     {10, true, 0, 2.5f, 2, 10},
                                                                     {10, false, 0.5f, 7, 7, 10}}) {
        SCOPED_TRACE(fmt::format("0 to {}, {} s to {}", max, duration, target));
        mSlider.SetMaxValue(max);
        mSlider.SetWholeNumbers(whole);
        mSlider.SmoothToValue(target, duration, false);
        StepSeconds(1);
        EXPECT_EQ(mSlider.CurrentValue(), reached);
        mSlider.TweenToTop(duration);
        StepSeconds(1);
        EXPECT_EQ(mSlider.CurrentValue(), top);
        mSlider.TweenToBottom(duration);
        StepSeconds(1);
        EXPECT_EQ(mSlider.CurrentValue(), 0);
    }
}

}  // namespace
}  // namespace Orvik
