/*
 * Sorts pointer clicks into single, double and dropped ones by the unscaled time since the
 * previous click, and reports them through the message record. If asked to, it then hands the same
 * event to whatever lies directly beneath.
 */
#include "orvik/ui/widgets/UIButton.h"

#include "platform/canvas/controls/Toggle.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIButton> kUIButton;

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Base<Clickable>()("UseIngoreRaycastOnClick", &UIButton::UseIngoreRaycastOnClick);
    fields("mDoubleClickInterval", &UIButton::mDoubleClickInterval);
}

void UIButton::SetValue(const Value& value) {
    if (const bool* active = value.If<bool>()) SetActive(*active);
    if (const auto* param = value.If<std::string>()) SetExtenParam(*param);
}

void UIButton::OnPointerClick(UI::PointerEventData& event) {
    if (!Enabled()) return;
    MsgClickable->ClickPosition = event.position;
    // The time is stored before the click is judged, so even a dropped click counts as the last
    // one.
    const float now = Time::UnscaledTime(), sinceLast = now - std::exchange(mClickLastTime, now);
    if (sinceLast <= mDoubleClickInterval) {
        // Forgets the pair, so a third quick click does not make another double click. Clicks at
        // 10.0, 10.2 and 10.3 seconds give a single, a double, and then a gap of 10.3.
        mClickLastTime = 0;
        MsgClickable->OnDoubleClick();
    } else if (sinceLast > MsgClickable->PressEnbleInterval) {
        Button::OnPointerClick(event);
        MsgClickable->OnClick();
    }
    if (UseIngoreRaycastOnClick) onIngoreRaycastOnClick(event);
}

void UIButton::InvokeClick() {
    onClick.Invoke();
    MsgClickable->OnClick();
}

void UIButton::onIngoreRaycastOnClick(UI::PointerEventData& event) {
    // This click has been handled here, so the mark is cleared before the event goes on.
    event.used = false;
    UI::EventSystem::RaycastAll(event.position, mListRaycastResult);
    const auto isOwn = [this](const UI::RaycastResult& hit) { return hit.object == &sceneObject(); };
    const auto own = std::ranges::find_if(mListRaycastResult, isOwn);
    // The hit right after this object is the one beneath it; if this object was not hit itself,
    // the first hit is taken.
    const auto under = own == mListRaycastResult.end() ? mListRaycastResult.begin() : own + 1;
    if (under == mListRaycastResult.end()) return;
    if (UI::IPointerClickHandler* handler = getPointerClickHandler(under->object)) handler->OnPointerClick(event);
}

UI::IPointerClickHandler* UIButton::getPointerClickHandler(const SceneObject* object) {
    if (auto* button = object->GetComponent<UIButton>()) return button;
    // Null when the object has neither, and then the click goes no further.
    return object->GetComponent<Clickable<UI::Toggle>>();
}

}  // namespace Orvik
