#pragma once

#include "orvik/core/MessageMgr.h"
#include "orvik/ui/widgets/UILabel.h"
#include "platform/canvas/controls/Slider.h"

namespace Orvik {

// A slider that tells the scripts, shows its value in a label, and can move by itself.
class UISlider : public Updatable<UI::Slider> {
public:
    // Real is the percentage without its sign.
    enum class TextInfoStyle { Percentage, Decimal, Real };

    static void Describe(Fields<UISlider>& fields);

    // Keeps to the limits, and sends EventValueChange whether or not the value changes. A finger comes this way.
    void SetCurrentValue(float value) override;
    // These two do neither. SetValue ignores null, and throws for what is no number.
    void SetRawValue(float value) { Slider::Set(value, true); }
    void SetValue(const Value& value) override;
    float RawValue() const { return CurrentValue(); }
    void SetSmoothValue(float value) { SmoothToValue(value, 0.5f, false); }

    bool UseLimitValue() const { return mUseLimitValue; }
    void SetUseLimitValue(bool use);

    // A move replaces the running one, whose callback never comes; its own comes a frame after its last step. Without a
    // duration it is over at once.
    void SmoothToValue(float targetValue, float duration, bool ingoreTimeScale, const DelegateMethod& callback = {});
    // Moves by `insValue` and starts again from 0 at 1, as a bar of experience does.
    void SmoothFlowValue(float insValue, float duration, bool ingoreTimeScale, const DelegateMethod& callback = {});
    void TweenToTop(float duration);
    void TweenToBottom(float duration);

    void OnPointerDown(UI::PointerEventData& event) override;
    void OnPointerUp(UI::PointerEventData& event) override;

    std::string EventListener = kLuaEventMsg;
    // Carries the slider, and EventExtraParam if there is one. The other two carry only that.
    std::string EventValueChange;
    std::string EventPointerPress;
    std::string EventPointerUp;
    std::string EventExtraParam;

    float limitMinValue = 0;
    float limitMaxValue = 1;

    Handle<UILabel> textInfo;
    TextInfoStyle textInfoStyle = TextInfoStyle::Percentage;
    float scaleInfo = 1;

protected:
    void Set(float input, bool sendCallback) override;

private:
    // The value at a progress from 0 to 1.
    using Path = Delegate<float(float progress)>;

    void Update() override;
    std::string Readout() const;
    void Move(const Path& path, float duration, bool ingoreTimeScale, const DelegateMethod& callback);
    Routine Follow(Path path, float duration, bool ingoreTimeScale, DelegateMethod callback);

    bool mUseLimitValue = false;
    // Counts the moves. Any step's message may start the next, even before the routine has a handle to be stopped by.
    uint32_t mLatestMove = 0;
};

inline EnumNames<UISlider::TextInfoStyle> NamesOf(UISlider::TextInfoStyle) {
    using enum UISlider::TextInfoStyle;
    return {{"Percentage", Percentage}, {"Decimal", Decimal}, {"Real", Real}};
}

}  // namespace Orvik
