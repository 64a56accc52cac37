/*
 * Loads a named panel into the slot, shows it, and on close hides it or gives it back. AsynShow
 * either shows the held panel at once or starts a load, whose answer passes through Receive, Hold
 * and Announce. The closed flag and the loading flag are separate because a slot can be closed
 * while its load is still under way.
 */
#include "orvik/ui/UIContent.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIContent> kContent;

void UIContent::Describe(Fields<UIContent>& fields) {
    fields.Base<Updatable>()("contentName", &UIContent::contentName)("autoAdaptLayout", &UIContent::autoAdaptLayout);
    fields.Call("Show", static_cast<void (UIContent::*)()>(&UIContent::Show)).Call("Close", &UIContent::Close);
}

Component* UIContent::GetUI(const std::string& key) {
    if (!mContent) return nullptr;
    // The panel's own name is tried first, so it hides an element that has the same key.
    return key == mContent->Name() ? mContent.Get() : mContent->GetUI(key);
}

void UIContent::SetValue(const Value& value) {
    contentName = value.If<std::string>() ? value.ToString() : "";
}

void UIContent::OnReset() {
    if (mContent) mContent->OnReset();
}

void UIContent::Show() {
    mIsClosed = false;
    AsynShow({});
}

void UIContent::Show(const std::string& targetContent) {
    if (targetContent.empty()) return;
    contentName = targetContent;
    Show();
}

void UIContent::AsynShow(const DelegateMethod& callback) {
    // A show during a load is dropped along with its callback; the load goes on with the name it
    // started with.
    if (contentName.empty() || mIsLoadProcess) return;
    if (UIUpdateGroup* panel = mContent) {
        panel->SetActive(true);
        return Announce(*panel, callback);
    }
    mIsLoadProcess = true;
    ResourceMgr::GetInstance().AsynLoadObject(contentName,
                                              [slot = Handle<UIContent>(this), callback](const Value& result) {
                                                  auto* loaded = result.As<SceneObject>();
                                                  if (!slot || !slot->Receive(loaded, callback))
                                                      ResourceMgr::GetInstance().Recover(loaded);
                                              });
}

void UIContent::Close(bool recover) {
    // Set even when no panel is held, so that Receive turns away one that is still loading.
    mIsClosed = true;
    if (!mContent) return;
    MessageMgr::GetInstance().Send(kLuaEventMsg, "E_CONTENT_CLOSE", mContent->Name());
    // The scripts may have given the panel back themselves by now.
    const Handle<UIUpdateGroup> panel = recover ? std::exchange(mContent, {}) : mContent;
    // Tested before each step, because hiding and resetting can run code that destroys the panel.
    if (panel) panel->SetActive(false);
    if (panel && recover) panel->OnReset();
    if (panel && recover) ResourceMgr::GetInstance().Recover(&panel->sceneObject());
}

bool UIContent::Receive(SceneObject* loaded, const DelegateMethod& callback) {
    // Cleared before any refusal, or a failed load would block later shows.
    mIsLoadProcess = false;
    if (mIsClosed || !loaded) return false;
    auto* panel = loaded->GetComponent<UIUpdateGroup>();
    if (!panel) {
        Debugger::Error(fmt::format("Content[{}] has no UIUpdateGroup on its top object", loaded->Name()));
        return false;
    }
    // Held before it is announced, so GetContent already gives the panel inside the callback.
    Hold(*panel);
    Announce(*panel, callback);
    return true;
}

void UIContent::Hold(UIUpdateGroup& panel) {
    mContent = panel;
    panel.SetActive(true);
    panel.transform().SetParent(&transform(), false);
    panel.transform().ResetLocal();
    // With a zero size delta the size is just what the anchors span: anchors from 0 to 1 in a slot
    // 400 wide give a width of 400.
    if (RectTransform* rect = autoAdaptLayout ? panel.transform().AsRect() : nullptr) {
        rect->SetSizeDelta({});
        rect->SetAnchoredPosition({});
    }
}

void UIContent::Announce(UIUpdateGroup& panel, const DelegateMethod& callback) {
    GHelper::SafeCallDelegateMethod(callback, &panel);
    // The callback may have destroyed the panel, and scripts must not be sent a dead one.
    if (!panel.IsAlive()) return;
    const int track = Debugger::StartResTrack();
    MessageMgr::GetInstance().Send(kLuaEventMsg, "E_CONTENT_SHOW", &panel);
    Debugger::EndResTrack(track, "SCont", Name());
}

}  // namespace Orvik
