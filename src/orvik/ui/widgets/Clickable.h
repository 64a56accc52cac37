#pragma once

#include "orvik/ui/UIEffectTools.h"
#include "orvik/ui/Updatable.h"
#include "orvik/ui/widgets/UIMsgClickable.h"
#include "platform/canvas/events/PointerEventData.h"

namespace Orvik {

// What buttons and toggles share: their messages, and their grey and disabled states. `Control` is the toolkit's.
// A subclass's Describe starts with `fields.Base<Clickable>()`, and its exports with `ClickableWidget`.
template <class Control>
class Clickable : public Updatable<Control> {
public:
    static void Describe(Fields<Clickable>& fields) {
        fields.template Base<Updatable<Control>>()("MsgClickable", &Clickable::MsgClickable);
        fields.Call("SetGrey", &Clickable::SetGrey).Call("SetEnable", &Clickable::SetEnable);
        fields.Call("InvokeClick", &Clickable::InvokeClick);
    }

    // Greys the labels, sprites and textures on and below its object.
    void SetGrey(bool opera) {
        if (std::exchange(misGrey, opera) != opera) UIEffectTools::SetGrey(this->sceneObject(), opera);
    }
    void SetEnable(bool opera) {
        SetGrey(!opera);
        this->SetEnabled(opera);
    }

    void SetExtenParam(const std::string& param) { MsgClickable->SetExtenParam(param); }
    void SetExtenParam(int index, const std::string& param) { MsgClickable->SetExtenParam(index, param); }
    void ClearExtenParam() { MsgClickable->ClearExtenParam(); }

    // A click from code.
    virtual void InvokeClick() = 0;

    void OnPointerDown(UI::PointerEventData& event) override {
        Control::OnPointerDown(event);
        MsgClickable->OnPressDown();
    }
    void OnPointerUp(UI::PointerEventData& event) override {
        Control::OnPointerUp(event);
        MsgClickable->OnPressUp();
    }

    Ref<UIMsgClickable> MsgClickable = New<UIMsgClickable>();

private:
    bool misGrey = false;
};

}  // namespace Orvik
