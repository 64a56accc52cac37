#pragma once

#include "orvik/ui/widgets/Clickable.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/GraphicRaycaster.h"

namespace Orvik {

// A button that tells the scripts. A click within 0.25 s of the last is a double click and nothing else; one that comes
// later, but within the record's PressEnbleInterval, is dropped and starts that wait again.
class UIButton : public Clickable<UI::Button> {
public:
    static void Describe(Fields<UIButton>& fields);

    // A bool shows or hides it; a text becomes its first parameter.
    void SetValue(const Value& value) override;
    Vector2 ClickPosition() const { return MsgClickable->ClickPosition; }
    void SetEventPressClickKey(const std::string& key) { MsgClickable->EnvetPressClickKey = key; }

    void OnPointerClick(UI::PointerEventData& event) override;
    // Not subject to the timing.
    void InvokeClick() override;

    // Also passes each click on to the button or toggle that lies under this one.
    bool UseIngoreRaycastOnClick = false;

private:
    void onIngoreRaycastOnClick(UI::PointerEventData& event);
    static UI::IPointerClickHandler* getPointerClickHandler(const SceneObject* object);

    float mDoubleClickInterval = 0.25f;
    // In unscaled seconds.
    float mClickLastTime = 0;
    std::vector<UI::RaycastResult> mListRaycastResult;
};

}  // namespace Orvik
