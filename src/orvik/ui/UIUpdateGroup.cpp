/*
 * Finds elements by key in two sets: a fixed list, built when the template loads, and the elements
 * added at run time. The fixed list becomes a map on the first look-up, and a key is sought there
 * before the dynamic set. A reset runs the elements' own resets, forgets the dynamic ones and
 * recovers the children that AddUI attached.
 */
#include "orvik/ui/UIUpdateGroup.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/UIUpdateTools.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

SceneObject* ObjectOf(IUIUpdatable* element) {
    return element ? &element->Target().sceneObject() : nullptr;
}

}  // namespace

const RegisterComponents<UIUpdateGroup> kUpdateGroup;

void UIUpdateGroup::Describe(Fields<UIUpdateGroup>& fields) {
    fields.Base<Updatable>()("mListUpdateUI", &UIUpdateGroup::mListUpdateUI);
    fields.Call("OnReset", &UIUpdateGroup::OnReset).Call("Refresh", &UIUpdateGroup::Refresh);
}

Component* UIUpdateGroup::GetUI(const std::string& key) {
    IUIUpdatable* element = StaticElement(key);
    if (!element) element = DynamicElement(key);
    return element ? &element->Target() : nullptr;
}

void UIUpdateGroup::AddUI(IUIUpdatable* element, bool aschild) {
    if (!element) return;
    const std::string& key = element->UpdateKey();
    // The first live element keeps its key, while the key of a destroyed one can be taken over. An
    // element with no key or a taken one can still become a child.
    if (!key.empty() && !DynamicElement(key)) mDicDynamicUI[key] = element;
    if (!aschild) return;
    SceneObject& child = *ObjectOf(element);
    child.transform().SetParent(&transform(), false);
    child.transform().SetLocalScale(Vector3(1));
    // Only objects on this list are recovered by OnReset; an element added without `aschild` is
    // merely forgotten.
    mListDynamicUIChild.emplace_back(child);
}

void UIUpdateGroup::RemoveUI(const std::string& key, bool recover) {
    // Both objects are fetched before the maps lose the key, since the look-ups need it. The first
    // one also makes sure the static map is built, so the erase below lasts.
    const Handle<SceneObject> staticObject = ObjectOf(StaticElement(key));
    const Handle<SceneObject> dynamicObject = ObjectOf(DynamicElement(key));
    mDicUpdateUI.erase(key);
    mDicDynamicUI.Remove(key);
    if (!recover) return;
    // Taken off the list so that the next reset does not recover it a second time.
    if (dynamicObject) std::erase(mListDynamicUIChild, dynamicObject);
    ResourceMgr::GetInstance().Recover(staticObject);
    ResourceMgr::GetInstance().Recover(dynamicObject);
}

void UIUpdateGroup::RemoveUI(IUIUpdatable* element, bool recover) {
    if (element) RemoveUI(element->UpdateKey(), recover);
}

void UIUpdateGroup::MapDynamicUIUpdateKey(const std::string& newKey, const std::string& oldKey, IUIUpdatable* element) {
    if (newKey == oldKey) return;
    mDicDynamicUI.Remove(oldKey);
    // Replaces whatever holds the new key, unlike AddUI.
    mDicDynamicUI[newKey] = element;
}

void UIUpdateGroup::OnReset() {
    // Scripts can make groups each other's elements.
    if (std::exchange(mIsResetting, true)) return;
    ResetElements();
    mIsResetting = false;

    // Cleared only now, because ResetElements reads it.
    mDicDynamicUI.Clear();
    // The member list is emptied before the walk, so code that runs during Recover cannot change
    // the list being walked.
    for (const Handle<SceneObject>& child : std::exchange(mListDynamicUIChild, {})) {
        ResourceMgr::GetInstance().Recover(child);
    }
    transform().SetLocalRotation({});
}

void UIUpdateGroup::FitContentSize(int axis) {
    if (axis != 0 && axis != 1) throw RangeError("An axis is 0 or 1");
    rectTransform().SetSizeWithCurrentAnchors(axis, UI::Layout::PreferredSize(transform(), axis));
}

void UIUpdateGroup::FitContentSize() {
    FitContentSize(0);
    FitContentSize(1);
}

void UIUpdateGroup::BuildUIUpdateList() {
    mListUpdateUI = UIUpdateTools::BuildUpdateList(*this);
}

void UIUpdateGroup::PrintGroup() const {
    std::string lines;
    for (IUIUpdatable* element : mListUpdateUI) {
        if (element) lines += fmt::format("[{}]<{}>\n", element->UpdateKey(), element->Target().TypeName());
    }
    Log::Info(lines);
}

void UIUpdateGroup::OnTemplateLoaded() {
    const Transform* parent = transform().Parent();
    // The search starts at the parent, as from here it would find this very group. A group without
    // a key builds its own list even inside another.
    const bool isNested = !UpdateKey().empty() && parent && parent->sceneObject().GetComponentInParent<UIUpdateGroup>();
    // A nested group has got its list from the one that encloses it.
    if (!isNested) BuildUIUpdateList();
}

void UIUpdateGroup::WrapUIUpdateListToMap() {
    // The flag makes this a one-time step; a second run would bring back keys that RemoveUI has
    // erased.
    if (std::exchange(mIsAlreadyMapList, true)) return;
    for (IUIUpdatable* element : mListUpdateUI) {
        // The first element with a key wins. A later one stays in the list and is still reset, but
        // the static map does not lead to it.
        if (!element || mDicUpdateUI.try_emplace(element->UpdateKey(), element).second) continue;
        Debugger::Warn(fmt::format("Same Update Key [{}] in UI[{}]", element->UpdateKey(), Name()));
    }
}

IUIUpdatable* UIUpdateGroup::StaticElement(const std::string& key) {
    WrapUIUpdateListToMap();
    const auto found = mDicUpdateUI.find(key);
    return found == mDicUpdateUI.end() ? nullptr : found->second.Get();
}

IUIUpdatable* UIUpdateGroup::DynamicElement(const std::string& key) const {
    const Handle<IUIUpdatable>* found = mDicDynamicUI.Find(key);
    return found ? found->Get() : nullptr;
}

void UIUpdateGroup::ResetElements() {
    // Gathered into a separate list, since a reset may add or remove elements.
    Elements elements = mListUpdateUI;
    for (const auto& [key, element] : mDicDynamicUI) elements.push_back(element);
    for (IUIUpdatable* element : elements) {
        // A destroyed element reads as null and casts to null, so it is passed over like one that
        // has no reset.
        auto* resettable = dynamic_cast<IReset*>(element);
        if (resettable && element != this) Debugger::Guard([&] { resettable->OnReset(); });
    }
}

}  // namespace Orvik
