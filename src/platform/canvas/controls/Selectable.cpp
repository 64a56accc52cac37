/*
 * Keeps a control's pressed and interactable state and shows it as the tint of one graphic, while
 * the EventSystem holds the selection. Pointer events, enabling and the setters change a member
 * first and then call ShowState, which works out the colour afresh. A control that is disabled or
 * made non-interactable while selected gives up the selection.
 */
#include "platform/canvas/controls/Selectable.h"

#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<Selectable> kSelectable;

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields("normalColor", &ColorBlock::normalColor)("pressedColor", &ColorBlock::pressedColor);
    fields("disabledColor", &ColorBlock::disabledColor)("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Base<UIBehaviour>();
    fields("interactable", &Selectable::mInteractable)("targetGraphic", &Selectable::mTargetGraphic);
    fields("transition", &Selectable::mTransition)("colors", &Selectable::mColors);
    fields.Call("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(mInteractable, interactable) == interactable) return;
    ShowState(mColors.fadeDuration);
    if (!interactable && EventSystem::Selected() == &sceneObject()) EventSystem::Select(nullptr);
}

// The former graphic goes back to white at once, since ShowState reaches only the current one and
// would leave the old tint behind.
void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* former = TargetGraphic()) former->CrossFadeStateTint(Color::White(), 0);
    mTargetGraphic = graphic;
    ShowState(0);
}

void Selectable::SetTransition(Transition transition) {
    mTransition = transition;
    ShowState(0);
}

void Selectable::Select() {
    EventSystem::Select(&sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
    // Noted even when not interactable: the disabled colour outranks it in ShowState, and only a
    // usable control gets selected.
    mPressed = true;
    ShowState(mColors.fadeDuration);
    if (IsUsable()) Select();
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) {
    mPressed = false;
    ShowState(mColors.fadeDuration);
}

void Selectable::OnEnable() {
    ShowState(0);
}

void Selectable::OnDisable() {
    // Cleared so that a press cut short by disabling does not show when the control is enabled
    // again.
    mPressed = false;
    ShowState(0);
    if (EventSystem::Selected() == &sceneObject()) EventSystem::Select(nullptr);
}

void Selectable::ShowState(float fadeDuration) const {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const Color state = !mInteractable ? mColors.disabledColor : mPressed ? mColors.pressedColor : mColors.normalColor;
    const bool tints = IsActiveAndEnabled() && mTransition == Transition::ColorTint;
    graphic->CrossFadeStateTint(tints ? state : Color::White(), fadeDuration);
}

}  // namespace Engine::UI
