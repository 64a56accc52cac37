/*
 * Reports a toggle's clicks through MsgClickable, and lets a reset undo a change of group. The
 * group it first had is remembered on waking, or earlier if SetGroup or OnReset comes first.
 */
#include "orvik/ui/widgets/UIToggle.h"

#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIToggle, UIToggleGroup> kUIToggle;

void UIToggle::Describe(Fields<UIToggle>& fields) {
    fields.Base<Clickable>()("onToggleTrue", &UIToggle::onToggleTrue)("onToggleFalse", &UIToggle::onToggleFalse);
}

void UIToggle::SetValue(const Value& value) {
    if (!value.IsNull()) SetIsOn(BoolOf(value));
}

void UIToggle::SetGroup(UI::ToggleGroup* togglegroup) {
    RememberSourceGroup();
    Toggle::SetGroup(togglegroup);
}

void UIToggle::OnReset() {
    UI::ToggleGroup* source = RememberSourceGroup();
    // A toggle that is in no group now stays out of one.
    if (Group() && Group() != source) Toggle::SetGroup(source);
    SetIsOn(false);
}

void UIToggle::OnPointerClick(UI::PointerEventData& event) {
    Toggle::OnPointerClick(event);
    MsgClickable->OnClick();
}

void UIToggle::InvokeClick() {
    // Flipped first, so that OnClick finds the new state.
    Flip();
    MsgClickable->OnClick();
}

void UIToggle::Awake() {
    // Added before the base wakes, so a change of value during that would already be heard.
    onValueChanged.AddListener({this, &UIToggle::onToggleFalseHandle});
    Clickable::Awake();
    RememberSourceGroup();
}

// A toggle in a hidden panel may be moved or reset before it has ever woken.
UI::ToggleGroup* UIToggle::RememberSourceGroup() {
    // The optional may hold null, which means that there was no group; later calls keep the first
    // answer.
    if (!mSourceGroup) mSourceGroup.emplace(Group());
    return *mSourceGroup;
}

void UIToggleGroup::SetValue(const Value& value) {
    // A value that is no UIToggle is ignored.
    if (auto* toggle = value.As<UIToggle>()) RegisterToggle(*toggle);
}

}  // namespace Orvik
