/*
 * Reports a choice to the scripts only when it differs from the last one reported, and edits the
 * option list by index or by text. An index out of range or an unknown text changes nothing.
 */
#include "orvik/ui/widgets/UIDropdown.h"

#include "orvik/ui/widgets/WidgetValues.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIDropdown> kUIDropdown;

void UIDropdown::Describe(Fields<UIDropdown>& fields) {
    fields.Base<Updatable>()("EventListener", &UIDropdown::EventListener);
    fields("EventValueChange", &UIDropdown::EventValueChange)("EventExtraParam", &UIDropdown::EventExtraParam);
}

void UIDropdown::RemoveOption(int idx) {
    if (idx >= 0 && idx < std::ssize(options)) options.erase(options.begin() + idx);
}

void UIDropdown::RemoveOption(const std::string& info) {
    // Of several equal options, only the first goes.
    if (const auto found = std::ranges::find(options, info); found != options.end()) options.erase(found);
}

std::string UIDropdown::SelectOptionText() const {
    // The list may have shrunk since the report: index 4 among 3 options gives the last one.
    return options.empty() ? "" : options[std::min(static_cast<size_t>(std::max(mSelectIdx, 0)), options.size() - 1)];
}

void UIDropdown::OnSelect(UI::EventData& event) {
    Dropdown::OnSelect(event);
    if (std::exchange(mSelectIdx, CurrentValue()) == CurrentValue()) return;
    SendChoice(EventListener, EventValueChange, this, EventExtraParam);
}

}  // namespace Orvik
