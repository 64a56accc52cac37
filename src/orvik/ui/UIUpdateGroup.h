#pragma once

#include <unordered_map>

#include "orvik/core/OrderedMap.h"
#include "orvik/ui/Updatable.h"

namespace Orvik {

// A part of a screen that forms a unit, and hands out its elements by key. Its static elements are those of its
// template, down to the next group that has a key; dynamic ones are added later, and go at a reset. Of two elements
// with one key the first counts, and a static one comes before any dynamic one.
class UIUpdateGroup : public Updatable<ScriptComponent>, public IUIUpdateGroup, public IReset {
public:
    using Elements = std::vector<Handle<IUIUpdatable>>;

    static void Describe(Fields<UIUpdateGroup>& fields);

    Component* GetUI(const std::string& key) override;
    bool CheckUI(const std::string& key) { return GetUI(key) != nullptr; }

    // With `aschild` the element's object moves under the group, which hands it to the release pool at a reset.
    void AddUI(IUIUpdatable* element, bool aschild = false);
    // With `recover` the element's object goes to the release pool.
    void RemoveUI(const std::string& key, bool recover = true);
    void RemoveUI(IUIUpdatable* element, bool recover = false);
    // Replaces whatever dynamic element has the new key. The element's own key is left alone.
    void MapDynamicUIUpdateKey(const std::string& newKey, const std::string& oldKey, IUIUpdatable* element);

    // Resets every element, and lets go of the dynamic ones.
    void OnReset() override;

    Vector3 GetPosition() const { return transform().Position(); }
    void SetPosition(Vector3 position) { transform().SetPosition(position); }
    // To the size that the layout prefers. Axis 0 is horizontal, 1 vertical.
    void FitContentSize(int axis);
    void FitContentSize();

    const Elements& ListUpdateUI() const { return mListUpdateUI; }
    // Lists the static elements anew. Keys that have been looked up before keep their old table.
    void BuildUIUpdateList();
    void PrintGroup() const;

protected:
    void Awake() override { WrapUIUpdateListToMap(); }
    void OnTemplateLoaded() override;

    OrderedMap<std::string, Handle<IUIUpdatable>> mDicDynamicUI;
    // What AddUI has parented, in that order.
    std::vector<Handle<SceneObject>> mListDynamicUIChild;

private:
    friend class UIUpdateTools;

    void WrapUIUpdateListToMap();
    IUIUpdatable* StaticElement(const std::string& key);
    IUIUpdatable* DynamicElement(const std::string& key) const;
    void ResetElements();

    Elements mListUpdateUI;
    std::unordered_map<std::string, Handle<IUIUpdatable>> mDicUpdateUI;
    bool mIsAlreadyMapList = false;
    bool mIsResetting = false;
};

}  // namespace Orvik
