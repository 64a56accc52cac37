#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Engine {

class RectTransform;
class SceneObject;
class Transform;
template <class T>
class Fields;

// A part of a scene object, which owns it. Made by SceneObject::AddComponent or from a template; a constructor only
// sets defaults, since the component has no object yet.
//
// The accessors stay usable until the end of the frame in which the component was destroyed, so a method whose
// callback destroys its own object runs to its end.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    // A class without authored fields of its own needs no Describe. See Fields.h.
    static void Describe(Fields<Component>& fields);

    SceneObject& sceneObject() const { return *mObject; }
    Transform& transform() const;
    // Throws when the object's transform is a plain one.
    RectTransform& rectTransform() const;
    // The object's name.
    const std::string& Name() const;

    // Shows or hides the whole object.
    void SetObjectActive(bool active);

    // Defined in SceneObject.h.
    template <class T>
    T* GetComponent() const;

    // Calls an operation that the class's Describe lists with `Call`; false when there is none of that name.
    bool Call(std::string_view operation, const Value& argument = {});

    // Takes the component off its object at once. A transform goes only with its object.
    virtual void Destroy();

    std::string ToString() const override;
    Object* Keeper() override;

protected:
    // A template's components never wake. This is called on them once, when all of the template's fields are read,
    // for what follows from the authored data; what it stores in listed fields is cloned with the rest.
    virtual void OnTemplateLoaded() {}

private:
    friend class SceneObject;
    friend class Template;

    // The component is about to be destroyed, by itself or with its object.
    virtual void Retire() {}
    void Remove();

    SceneObject* mObject = nullptr;
    bool mRetiring = false;
};

}  // namespace Engine
