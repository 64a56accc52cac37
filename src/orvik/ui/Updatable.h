#pragma once

// Scripts never walk a screen's tree. Whatever they need carries an update key, and they ask a group for it by that.

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/RectTransform.h"

namespace Orvik {

// An element of a screen that is addressed by key. Implemented through Updatable.
class IUIUpdatable {
public:
    virtual ~IUIUpdatable() = default;

    virtual const std::string& UpdateKey() const = 0;
    virtual void SetUpdateKey(std::string key) = 0;
    // The widget itself.
    virtual Component& Target() = 0;
    // Shows or hides its whole object.
    virtual void SetActive(bool active) = 0;
    // What a value means is up to the widget.
    virtual void SetValue(const Value& value) = 0;
};

class IUIUpdateGroup {
public:
    virtual ~IUIUpdateGroup() = default;

    // Null when no element has the key.
    virtual Component* GetUI(const std::string& key) = 0;
    // Also null when the element is no T.
    template <class T>
    T* Get(const std::string& key) {
        return As<T>(GetUI(key));
    }

    // Both are false when no element has the key.
    bool SetKActive(const std::string& key, bool value);
    bool SetKValue(const std::string& key, const Value& value);
};

// An element that returns to its authored state when its group is put away for reuse.
class IReset {
public:
    virtual ~IReset() = default;

    virtual void OnReset() = 0;
};

// Has the object's running script components go through their enabling again.
void RepeatEnabling(const SceneObject& object);

// Makes a widget of a component: `class UIClock : public Updatable<ScriptComponent>`. Its Describe starts with
// `fields.Base<Updatable>()`, and its exports with `Widget<UIClock, ScriptComponent>(module, "UIClock")`.
template <class Parent>
class Updatable : public Parent, public IUIUpdatable {
public:
    static void Describe(Fields<Updatable>& fields) {
        fields.template Base<Parent>()("mUpdateKey", &Updatable::mUpdateKey);
        fields.Call("SetActive", &Updatable::SetActive).Call("SetValue", &Updatable::SetValue);
    }

    const std::string& UpdateKey() const final { return mUpdateKey; }
    void SetUpdateKey(std::string key) final { mUpdateKey = std::move(key); }
    Component& Target() final { return *this; }
    void SetActive(bool active) override { this->SetObjectActive(active); }
    void SetValue(const Value& /*value*/) override {}

    Vector2 GetAnchoredPosition() const { return this->rectTransform().AnchoredPosition(); }
    void SetAnchoredPosition(Vector2 pos) { this->rectTransform().SetAnchoredPosition(pos); }
    // Starts again whatever starts on being enabled, such as a tween beside the widget.
    void Refresh() { RepeatEnabling(this->sceneObject()); }

private:
    std::string mUpdateKey;
};

}  // namespace Orvik
