/*
 * Turns a click into onClick, provided that the button is usable at the moment of the click.
 */
#include "platform/canvas/controls/Button.h"

#include "platform/engine/scene/Fields.h"

namespace Engine::UI {

const RegisterComponents<Button> kButton;

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>()("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (IsUsable()) onClick.Invoke();
}

}  // namespace Engine::UI
