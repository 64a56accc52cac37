/*
 * Shows and closes a view and the content slots in it. Calls by content name or update key go
 * through a lookup that yields the first matching slot or null, and a miss does nothing beyond a
 * possible warning. The slots come from the template's own list or, if that is empty, from a
 * search once the template is loaded.
 */
#include "orvik/ui/UIView.h"

#include <fmt/core.h>

#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// Takes the name by value, so the waiting routine holds its own copy and needs nothing from the
// view, which may be gone before the delay ends.
Routine DestroyLater(std::string viewName, float delay) {
    co_await Seconds(delay);
    GameUIMgr::GetInstance().DestroyView(viewName);
}

}  // namespace

const RegisterComponents<UIView> kView;

void UIView::Describe(Fields<UIView>& fields) {
    fields.Base<UIUpdateGroup>()("ViewType", &UIView::ViewType)("CloseDelay", &UIView::CloseDelay);
    fields("onViewShow", &UIView::onViewShow)("onViewClose", &UIView::onViewClose);
    fields("ListContents", &UIView::ListContents);
    fields.Call("ShowContent", &UIView::ShowContent).Call("ShowKContent", &UIView::ShowKContent);
}

void UIView::Show(bool triggerShowEvent) {
    SetActive(true);
    if (triggerShowEvent) InvokeShowEvent();
}

// The event comes last, so its listeners find the elements reset and the slots closed. The loop
// runs over a copy, which keeps it valid if closing a slot changes ListContents; a slot destroyed
// meanwhile is skipped.
void UIView::Close(bool /*recover*/, bool triggerCloseEvent) {
    OnReset();
    for (UIContent* slot : std::vector(ListContents)) {
        if (slot) slot->Close(true);
    }
    if (triggerCloseEvent) InvokeCloseEvent();
}

Routine UIView::IDelayViewClose(float delay, bool /*recover*/) {
    return DestroyLater(Name(), delay);
}

void UIView::ShowContent(const std::string& contentName) {
    if (UIContent* slot = SlotNamed(contentName, "ShowContent")) slot->Show();
}

void UIView::ShowKContent(const std::string& updateKey) {
    if (UIContent* slot = SlotKeyed(updateKey, "ShowKContent")) slot->Show();
}

void UIView::ShowKTContent(const std::string& updateKey, const std::string& contentName) {
    if (UIContent* slot = SlotKeyed(updateKey, "ShowKContent")) slot->Show(contentName);
}

void UIView::CloseContent(const std::string& contentName, bool /*recover*/) {
    if (UIContent* slot = SlotNamed(contentName, "CloseContent")) slot->Close(true);
}

void UIView::CloseKContent(const std::string& updateKey, bool /*recover*/) {
    if (UIContent* slot = SlotKeyed(updateKey, "CloseKContent")) slot->Close(true);
}

// Inactive objects are searched too, so slots that start hidden are found. A template that lists
// even one slot gets no others added.
void UIView::OnTemplateLoaded() {
    UIUpdateGroup::OnTemplateLoaded();
    if (!ListContents.empty()) return;
    ListContents = sceneObject().GetComponentsInChildren<UIContent>(SceneObject::Search::IncludeInactive);
}

// Warns only if the view has slots at all; without them a miss is silent.
UIContent* UIView::SlotNamed(const std::string& contentName, std::string_view operation) const {
    for (UIContent* slot : ListContents) {
        if (slot && slot->contentName == contentName) return slot;
    }
    if (!ListContents.empty()) Debugger::Warn(fmt::format("No Content[{}] in View on {}", contentName, operation));
    return nullptr;
}

UIContent* UIView::SlotKeyed(const std::string& updateKey, std::string_view operation) const {
    for (UIContent* slot : ListContents) {
        if (slot && slot->UpdateKey() == updateKey) return slot;
    }
    if (!ListContents.empty()) Debugger::Warn(fmt::format("No UpdateKey[{}] in View on {}", updateKey, operation));
    return nullptr;
}

}  // namespace Orvik
