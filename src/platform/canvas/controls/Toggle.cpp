/*
 * Switches a mark on and off by its tint, and lets a group limit which toggles are on. A click
 * goes through Flip to SetIsOn, which stores the state, fades the mark, tells the group and then
 * raises the event. A toggle joins its group when enabled and leaves it when disabled, and the
 * group rules only while it is enabled too.
 */
#include "platform/canvas/controls/Toggle.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {
namespace {

constexpr float kMarkFadeDuration = 0.1f;

}  // namespace

const RegisterComponents<Toggle, ToggleGroup> kToggle;

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Base<UIBehaviour>()("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    fields.Call("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (!mToggles.Contains(toggle)) mToggles.Add(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    mToggles.Remove(toggle);
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() {
    std::vector<Handle<Toggle>> on;
    mToggles.Walk([&](Toggle* toggle) {
        if (toggle->IsOn()) on.emplace_back(toggle);
    });
    return on;
}

// With null, nothing is kept and each toggle walked is switched off.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    mToggles.Walk([&](Toggle* toggle) {
        // A listener may have switched yet another on, which then has the last word.
        if (toggle != kept && (!kept || kept->IsOn())) toggle->SetIsOn(false);
    });
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    fields("isOn", &Toggle::mIsOn)("graphic", &Toggle::mGraphic)("group", &Toggle::mGroup);
    fields("onValueChanged", &Toggle::onValueChanged).Call("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(mIsOn, on) == on) return;
    ShowMark(kMarkFadeDuration);
    if (ToggleGroup* group = RulingGroup(); group && on) group->NotifyToggleOn(*this);
    // While the group was told, a listener may have switched this toggle back. That inner call
    // raised its own event, so this one would be stale.
    if (mIsOn == on) onValueChanged.Invoke(on);
}

// A toggle that is on stays on if its group forbids switching off. SetIsOn itself does not check
// this.
void Toggle::Flip() {
    const ToggleGroup* group = RulingGroup();
    if (!mIsOn || !group || group->allowSwitchOff) SetIsOn(!mIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Must come before mGroup is overwritten, or the former group would keep the toggle.
    if (mGroup) mGroup->UnregisterToggle(*this);
    mGroup = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::SetGraphic(Graphic* graphic) {
    mGraphic = graphic;
    ShowMark(0);
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (IsUsable()) Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    JoinGroup();
}

void Toggle::OnDisable() {
    if (mGroup) mGroup->UnregisterToggle(*this);
    Selectable::OnDisable();
}

ToggleGroup* Toggle::RulingGroup() const {
    return IsActiveAndEnabled() && mGroup && mGroup->Enabled() ? mGroup.Get() : nullptr;
}

void Toggle::JoinGroup() {
    if (mGroup) mGroup->RegisterToggle(*this);
    // A toggle that joins while on is announced as if it had just been switched on.
    if (ToggleGroup* group = RulingGroup(); group && mIsOn) group->NotifyToggleOn(*this);
}

void Toggle::ShowMark(float fadeDuration) const {
    if (mGraphic) mGraphic->CrossFadeStateTint(Color::White().WithAlpha(mIsOn ? 1 : 0), fadeDuration);
}

}  // namespace Engine::UI
