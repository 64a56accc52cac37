/*
 * Sends a slider's presses and values to the scripts, shows the value in a label each frame, and
 * runs moves over time. A move is a path from progress to value, which Move either hands to Follow
 * or finishes at once. Its steps go through SetCurrentValue, so they keep to the limits and send
 * messages as a drag does. The count in mLatestMove tells a routine that a newer move has taken
 * over.
 */
#include "orvik/ui/widgets/UISlider.h"

#include <cmath>

#include "orvik/core/Debugger.h"
#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UISlider> kUISlider;

void UISlider::Describe(Fields<UISlider>& fields) {
    using Self = UISlider;
    fields.Base<Updatable>()("EventListener", &Self::EventListener)("EventExtraParam", &Self::EventExtraParam);
    fields("EventValueChange", &Self::EventValueChange);
    fields("EventPointerPress", &Self::EventPointerPress)("EventPointerUp", &Self::EventPointerUp);
    fields("mUseLimitValue", &Self::mUseLimitValue);
    fields("limitMinValue", &Self::limitMinValue)("limitMaxValue", &Self::limitMaxValue);
    fields("textInfo", &Self::textInfo)("textInfoStyle", &Self::textInfoStyle)("scaleInfo", &Self::scaleInfo);
    fields.Call("TweenToTop", &Self::TweenToTop).Call("TweenToBottom", &Self::TweenToBottom);
}

void UISlider::SetCurrentValue(float value) {
    Set(mUseLimitValue ? Clamp(value, limitMinValue, limitMaxValue) : value, true);
}

void UISlider::SetValue(const Value& value) {
    if (!value.IsNull()) SetRawValue(static_cast<float>(NumberOf(value)));
}

void UISlider::SetUseLimitValue(bool use) {
    mUseLimitValue = use;
    // Setting the value again applies new limits at once: with limits of 0.2 and 0.8, a value of
    // 0.9 becomes 0.8.
    SetCurrentValue(CurrentValue());
}

void UISlider::SmoothToValue(float targetValue, float duration, bool ingoreTimeScale, const DelegateMethod& callback) {
    const float source = StoredValue();
    Move([=](float progress) { return std::lerp(source, targetValue, progress); }, duration, ingoreTimeScale, callback);
}

void UISlider::SmoothFlowValue(float insValue, float duration, bool ingoreTimeScale, const DelegateMethod& callback) {
    // The path holds copies, since it is still called after this method has returned. From 0.8
    // with an `insValue` of 0.5 it passes 1, goes on from 0 and ends near 0.3.
    const auto path = [source = StoredValue(), insValue](float progress) {
        return std::fmod(source + progress * insValue, 1.f);
    };
    Move(path, duration, ingoreTimeScale, callback);
}

void UISlider::TweenToTop(float duration) {
    // This must come first, because SmoothToValue takes the value it finds as the start of its
    // path.
    SetRawValue(0);
    SmoothToValue(MaxValue(), duration, false);
}

void UISlider::TweenToBottom(float duration) {
    SetRawValue(MaxValue());
    SmoothToValue(0, duration, false);
}

void UISlider::OnPointerDown(UI::PointerEventData& event) {
    Slider::OnPointerDown(event);
    SendEvent(EventListener, EventPointerPress, {EventExtraParam});
}

void UISlider::OnPointerUp(UI::PointerEventData& event) {
    Slider::OnPointerUp(event);
    SendEvent(EventListener, EventPointerUp, {EventExtraParam});
}

void UISlider::Set(float input, bool sendCallback) {
    Slider::Set(input, sendCallback);
    // Checked after the base has set the value, so a slider that is no longer alive by then sends
    // nothing.
    if (sendCallback && IsAlive()) SendChoice(EventListener, EventValueChange, this, EventExtraParam);
}

void UISlider::Update() {
    if (textInfo) textInfo->SetText(Readout());
}

std::string UISlider::Readout() const {
    if (textInfoStyle == TextInfoStyle::Decimal) return ToText(scaleInfo * StoredValue());
    // A value of 0.25 with a scaleInfo of 2 reads "50%", or "50" as Real; Decimal shows the scaled
    // 0.5 itself.
    const std::string whole = std::to_string(ToInt(StoredValue() * 100 * scaleInfo));
    return textInfoStyle == TextInfoStyle::Percentage ? whole + "%" : whole;
}

void UISlider::Move(const Path& path, float duration, bool ingoreTimeScale, const DelegateMethod& callback) {
    const bool isTimed = duration > 0;
    // A refused move returns before the count goes up, and its callback is not called. One without
    // a duration needs no routine, so it works on an inactive object too.
    if (isTimed && !sceneObject().IsActiveInHierarchy())
        return Debugger::Warn("UISlider is Inactive,Start Coroutine failed");
    // Counted before the start, so that Follow reads its own number, and also for a move without a
    // duration, so that it ends a running one.
    ++mLatestMove;
    if (isTimed) {
        StartRoutine(Follow(path, duration, ingoreTimeScale, callback));
    } else {
        SetCurrentValue(path(1));
        callback.CallIfSet();
    }
}

Routine UISlider::Follow(Path path, float duration, bool ingoreTimeScale, DelegateMethod callback) {
    const uint32_t move = mLatestMove;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += ingoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // The clamp makes the last step land on the path's end: for a duration of 0.5 and frames
        // of 0.2, the progress is 0.4, 0.8 and 1.
        SetCurrentValue(path(Clamp01(elapsed / duration)));
        co_await NextFrame();
        // Checked after the wait, this catches a move started by this step's own message as well
        // as one started between frames.
        if (move != mLatestMove) co_return;
    }
    callback.CallIfSet();
}

}  // namespace Orvik
