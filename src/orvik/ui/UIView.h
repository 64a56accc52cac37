#pragma once

#include "orvik/ui/UIContent.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Event.h"

namespace Orvik {

// The top group of one screen or window. GameUIMgr loads, stacks and closes it.
class UIView : public UIUpdateGroup {
public:
    // A FULL view hides those below it on the stack, unless they are ALWAYS.
    enum UIViewType : int { FULL = 1, WINDOWS = 2, ALWAYS = 3 };

    static void Describe(Fields<UIView>& fields);

    UIViewType GetViewType() const { return ViewType; }
    void SetViewType(UIViewType type) { ViewType = type; }
    // Top and bottom of the list of siblings: the top one is drawn first, and so under the others.
    void SetViewToTop() { transform().SetAsFirstSibling(); }
    void SetViewToBottom() { transform().SetAsLastSibling(); }

    void InvokeShowEvent() { onViewShow.Invoke(); }
    void InvokeCloseEvent() { onViewClose.Invoke(); }
    void Show(bool triggerShowEvent);
    // Resets the view and gives its slots' panels back, whatever `recover` says. It does not hide the view.
    void Close(bool recover, bool triggerCloseEvent);
    Routine IDelayViewClose(float delay, bool recover);

    // Each acts on the first slot that matches. One that is closed through its view always gives its panel back.
    void ShowContent(const std::string& contentName);
    void ShowKContent(const std::string& updateKey);
    void ShowKTContent(const std::string& updateKey, const std::string& contentName);
    void CloseContent(const std::string& contentName, bool recover);
    void CloseKContent(const std::string& updateKey, bool recover);

    UIViewType ViewType = FULL;
    // For the scripts' own use.
    float CloseDelay = 0;
    Event<> onViewShow;
    Event<> onViewClose;
    // Every slot of the template, unless it lists them itself.
    std::vector<Handle<UIContent>> ListContents;

protected:
    void OnTemplateLoaded() override;

private:
    UIContent* SlotNamed(const std::string& contentName, std::string_view operation) const;
    UIContent* SlotKeyed(const std::string& updateKey, std::string_view operation) const;
};

inline EnumNames<UIView::UIViewType> NamesOf(UIView::UIViewType) {
    return {{"FULL", UIView::FULL}, {"WINDOWS", UIView::WINDOWS}, {"ALWAYS", UIView::ALWAYS}};
}

}  // namespace Orvik
