#pragma once

#include <optional>

#include "orvik/ui/widgets/Clickable.h"
#include "platform/canvas/controls/Toggle.h"

namespace Orvik {

// A toggle that tells the scripts of every click, without a button's timing.
class UIToggle : public Clickable<UI::Toggle>, public IReset {
public:
    static void Describe(Fields<UIToggle>& fields);

    // A bool becomes its state. Nothing is ignored; any other value is an error.
    void SetValue(const Value& value) override;
    // Until the next reset.
    void SetGroup(UI::ToggleGroup* togglegroup);
    // Switches it off, back in its authored group unless it was taken out of all groups.
    void OnReset() override;

    void OnPointerClick(UI::PointerEventData& event) override;
    void InvokeClick() override;

    Event<> onToggleTrue;
    Event<> onToggleFalse;

protected:
    void Awake() override;

private:
    UI::ToggleGroup* RememberSourceGroup();
    void onToggleFalseHandle(bool on) { (on ? onToggleTrue : onToggleFalse).Invoke(); }

    std::optional<Handle<UI::ToggleGroup>> mSourceGroup;
};

class UIToggleGroup : public Updatable<UI::ToggleGroup> {
public:
    // Registers a UIToggle, whose own group stays as it is.
    void SetValue(const Value& value) override;
};

}  // namespace Orvik
