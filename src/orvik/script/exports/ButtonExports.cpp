/*
 * Exports the clickable message class, the button and the slider to the orvik module for scripts.
 * The two widgets start from helpers of WidgetMembers.h and then chain on their own entries, while
 * UIMsgClickable is a plain class that scripts can construct. kButtons runs both functions when it
 * receives the modules.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/widgets/UIButton.h"
#include "orvik/ui/widgets/UISlider.h"

namespace Orvik {
namespace {

// SetExtenParam has two versions under one script name: a string alone, or an int followed by a
// string. ClickPosition can be written on UIMsgClickable, where it is a data member, but on
// UIButton it is a property without a setter.
void ExportButton(const Module& orvik) {
    using Messages = UIMsgClickable;
    orvik.Class<Messages>("UIMsgClickable")
        .New<>()
        .Field<&Messages::EventListener>("EventListener")
        .Field<&Messages::EnvetPressClickKey>("EnvetPressClickKey")
        .Field<&Messages::EnvetDoubleClickKey>("EnvetDoubleClickKey")
        .Field<&Messages::EnvetPressDownKey>("EnvetPressDownKey")
        .Field<&Messages::EnvetPressUpKey>("EnvetPressUpKey")
        .Field<&Messages::PressEnbleInterval>("PressEnbleInterval")
        .Field<&Messages::TriggerSound>("TriggerSound")
        .Field<&Messages::ExtendParam>("ExtendParam")
        .Field<&Messages::ClickPosition>("ClickPosition")
        .Method<&Messages::OnClick>("OnClick")
        .Method<&Messages::OnDoubleClick>("OnDoubleClick")
        .Method<&Messages::OnPressDown>("OnPressDown")
        .Method<&Messages::OnPressUp>("OnPressUp")
        .Method<Pick<const std::string&>(&Messages::SetExtenParam)>("SetExtenParam")
        .Method<Pick<int, const std::string&>(&Messages::SetExtenParam)>("SetExtenParam")
        .Method<&Messages::GetExtenParam>("GetExtenParam")
        .Method<&Messages::ClearExtenParam>("ClearExtenParam");

    ClickableWidget<UIButton, UI::Button>(orvik, "UIButton")
        .Field<&UIButton::UseIngoreRaycastOnClick>("UseIngoreRaycastOnClick")
        .Property<&UIButton::ClickPosition>("ClickPosition")
        .Method<&UIButton::SetEventPressClickKey>("SetEventPressClickKey");
}

// Lets scripts leave out the callback of a slider movement: an empty one becomes a null delegate.
// With SmoothToValue as Move, the values 0.5, 2 and false and no callback end in
// slider.SmoothToValue(0.5, 2, false, nullptr). ingoreTimeScale is not optional and gets no
// default here.
template <auto Move>
void MoveSlider(UISlider& slider, float value, float duration, bool ingoreTimeScale,
                std::optional<DelegateMethod> callback) {
    (slider.*Move)(value, duration, ingoreTimeScale, callback.value_or(nullptr));
}

void ExportSlider(const Module& orvik) {
    // smoothValue reads CurrentValue but writes through SetSmoothValue, so don't count on reading
    // back at once the value just written. limitMinValue and limitMaxValue are data members, and
    // writing them runs no setter, unlike useLimitValue.
    Widget<UISlider, UI::Slider>(orvik, "UISlider")
        .Field<&UISlider::EventListener>("EventListener")
        .Field<&UISlider::EventValueChange>("EventValueChange")
        .Field<&UISlider::EventExtraParam>("EventExtraParam")
        .Field<&UISlider::EventPointerPress>("EventPointerPress")
        .Field<&UISlider::EventPointerUp>("EventPointerUp")
        .Field<&UISlider::limitMinValue>("limitMinValue")
        .Field<&UISlider::limitMaxValue>("limitMaxValue")
        .Field<&UISlider::textInfo>("textInfo")
        .Field<&UISlider::textInfoStyle>("textInfoStyle")
        .Field<&UISlider::scaleInfo>("scaleInfo")
        .Property<&UISlider::UseLimitValue, &UISlider::SetUseLimitValue>("useLimitValue")
        .Property<&UISlider::RawValue, &UISlider::SetRawValue>("rawValue")
        .Property<&UISlider::CurrentValue, &UISlider::SetSmoothValue>("smoothValue")
        .Method<&UISlider::OnPointerDown>("OnPointerDown")
        .Method<&UISlider::OnPointerUp>("OnPointerUp")
        .Method<&UISlider::TweenToTop>("TweenToTop")
        .Method<&UISlider::TweenToBottom>("TweenToBottom")
        .Method<&MoveSlider<&UISlider::SmoothToValue>>("SmoothToValue")
        .Method<&MoveSlider<&UISlider::SmoothFlowValue>>("SmoothFlowValue");
}

const Exports kButtons([](const ScriptModules& modules) {
    ExportButton(modules.orvik);
    ExportSlider(modules.orvik);
});

}  // namespace
}  // namespace Orvik
