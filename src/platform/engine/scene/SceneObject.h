#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Transform.h"

namespace Engine {

class Asset;
class Behaviour;
class Cloning;
class Template;

// A named node of the scene with its components. The scene owns it; everyone else holds a Handle.
//
// Anything may be destroyed at any time, also from inside its own callback: handles go empty at once, and the memory
// stays until the frame's end. So a plain pointer or reference is good for the rest of the frame, never longer.
class SceneObject final : public Object {
public:
    enum class Search { ActiveOnly, IncludeInactive };

    // Active, with its local values at their defaults.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    static SceneObject& CreateRect(std::string name, Transform* parent = nullptr);

    // A copy of this object and all below it, under the same name, with its local values. The components get their
    // authored fields, with references inside the copied tree re-pointed, before the first of them wakes.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    // Copies of the children, as objects of the top level that may refer to each other: a scene.
    std::vector<Handle<SceneObject>> InstantiateChildren() const;

    // With its children and components. Throws for a template's object.
    void Destroy();
    // True from the moment that Destroy begins.
    bool IsDestroyed() const { return mDestroyed; }
    // A template's objects are outside the scene: never active, and kept by whoever has a Held or a Value of one.
    bool IsTemplate() const { return mTemplate != nullptr; }

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // From 0 to 31.
    int Layer() const { return mLayer; }
    void SetLayer(int layer);

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // Whether an object of the top level stays when another scene is loaded.
    bool IsPersistent() const { return mPersistent; }
    void SetPersistent(bool persistent) { mPersistent = persistent; }

    Transform& transform() const { return *mTransform; }
    // Replaces a plain transform, whose handles go empty, by a rectangle in the same place.
    RectTransform& RequireRectTransform();

    // On an active object the component wakes before this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    // The transform first, then in the order of adding.
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // T may be a base class or an interface. The searches below an object start with the object itself, active or
    // not, and go depth first. Lists are of handles, so that they can be walked while calling out.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !mTransform->Parent() ? own : mTransform->Parent()->sceneObject().GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        ForEachInTree(search, [&](const SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
        return found;
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        AppendComponents(found);
        return found;
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        ForEachInTree(search, [&](const SceneObject& object) { object.AppendComponents(found); });
        return found;
    }

    // Visits this object and those below it. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(Search search, const Visitor& visit) const {
        visit(mTransform->sceneObject());
        for (const Transform* child : mTransform->Children()) {
            const SceneObject& object = child->sceneObject();
            if (object.mActive || search == Search::IncludeInactive) object.ForEachInTree(search, visit);
        }
    }

    // Component::Call on every component, none of which needs to have the operation. Errors are logged.
    void SendMessage(std::string_view operation, const Value& argument = {});

    std::string ToString() const override { return mName + " (SceneObject)"; }
    Object* Keeper() override;
    ~SceneObject() override;

private:
    friend class Component;
    friend class RectTransform;
    friend class Template;
    friend class Transform;

    SceneObject(std::string name, bool isRect, Transform* parent, Template* owner);
    static SceneObject& CreateActive(std::string name, bool isRect, Transform* parent);

    template <class T>
    void AppendComponents(std::vector<Handle<T>>& list) const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) list.emplace_back(found);
        }
    }

    static std::vector<Handle<SceneObject>> Clone(const std::vector<Transform*>& originals, Transform* parent);
    void CloneInto(SceneObject& copy, Cloning& cloning) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    void Dismantle();
    void RequireInstance() const;
    void RequireAlive() const;
    void RefreshActivity();
    void UpdateActivity(std::vector<Behaviour*>& affected);
    void Notify(void (Behaviour::*callback)());

    std::string mName;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<Behaviour*> mBehaviours;
    Template* mTemplate;
    // An instance keeps the template that it came from, and so the other templates that its fields refer to.
    Ref<Object> mSource;
    int mLayer = 0;
    bool mActive = true;
    bool mActiveInHierarchy = false;
    bool mPersistent = false;
    bool mDestroyed = false;
};

template <class T>
T* Component::GetComponent() const {
    return sceneObject().GetComponent<T>();
}

}  // namespace Engine
