#pragma once

#include "orvik/core/MessageMgr.h"
#include "orvik/ui/Updatable.h"
#include "platform/canvas/controls/Dropdown.h"

namespace Orvik {

// A dropdown that sends itself to the scripts when its list closes on another choice than the last one sent.
class UIDropdown : public Updatable<UI::Dropdown> {
public:
    static void Describe(Fields<UIDropdown>& fields);

    // After these three, the caption follows at the next Refresh.
    void AddOption(const std::string& info) { options.push_back(info); }
    void RemoveOption(int idx);
    void RemoveOption(const std::string& info);
    void Refresh() { RefreshShownValue(); }
    void ClearOption() { ClearOptions(); }

    // Of the choice that was last reported, which need not be the current value.
    std::string SelectOptionText() const;

    void OnSelect(UI::EventData& event) override;

    std::string EventListener = kLuaEventMsg;
    std::string EventValueChange;
    std::string EventExtraParam;

private:
    int mSelectIdx = 0;
};

}  // namespace Orvik
