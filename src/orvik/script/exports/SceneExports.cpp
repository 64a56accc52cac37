/*
 * Makes the scene graph scriptable: objects, components, behaviours, transforms and rect
 * transforms. Objects and components share one set of members, added by WithObjectMembers, and
 * ObjectOf maps either kind to the object that the work is done on. Searches by script class
 * collect native components and then filter them with the class's own instance test; searches by
 * name go through ComponentType instead. The kScene lambda registers objects before transforms,
 * because Transform names Component as its base.
 */
#include "orvik/script/LuaBinder.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/InstanceID.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Scene.h"

namespace Orvik {
namespace {

using Binding::ClassBuilder;
using Search = SceneObject::Search;

// This and the overload below let the templates take an object or a component without knowing
// which. An object stands for itself.
SceneObject& ObjectOf(SceneObject& object) {
    return object;
}
// A component stands for the object it sits on, so a search from it also sees its siblings.
SceneObject& ObjectOf(Component& component) {
    return component.sceneObject();
}

// Returns the matches on this one object, in the order GetComponents gave them, or an empty list.
// The test is made by the script class, so it decides what counts as an instance.
template <class T>
std::vector<Handle<Component>> OfType(T& self, ScriptClass& type) {
    auto found = ObjectOf(self).template GetComponents<Component>();
    // The predicate says what to drop, hence the negation.
    std::erase_if(found, [&](Component* component) { return !type.IsInstance(component); });
    return found;
}

template <class T>
std::vector<Handle<Component>> OfTypeInChildren(T& self, ScriptClass& type, std::optional<bool> includeInactive) {
    // Leaving the flag out searches active objects only, the same as passing false.
    const Search search = includeInactive.value_or(false) ? Search::IncludeInactive : Search::ActiveOnly;
    auto found = ObjectOf(self).template GetComponentsInChildren<Component>(search);
    std::erase_if(found, [&](Component* component) { return !type.IsInstance(component); });
    return found;
}

// Turns a list into a single result, with null for an empty list. The raw pointer refers to the
// component, not to the list, so the caller may pass a temporary.
Component* First(const std::vector<Handle<Component>>& components) {
    return components.empty() ? nullptr : components.front().Get();
}

// The lookup behind GetComponent when it is given a string. A name that is not registered gives
// null, just as null is what scripts get from the class form when nothing matches.
template <class T>
Component* Named(T& self, std::string_view typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    return type ? type->FindOn(ObjectOf(self)) : nullptr;
}

// Climbs from the element's own transform to the root and returns the first match, or null. For a
// label inside a panel inside a root object it tests label, panel, root, so a match on the label
// itself wins over one further up.
template <class T>
Component* InParent(T& self, ScriptClass& type) {
    for (const Transform* at = &self.transform(); at; at = at->Parent()) {
        // The inner call works on a SceneObject at each level, even when the search began at a
        // component.
        if (Component* found = First(OfType(at->sceneObject(), type))) return found;
    }
    return nullptr;
}

Component& AddComponent(SceneObject& object, ScriptClass& type) {
    const ComponentType* component = ComponentType::Find(type.GetKind()->type);
    // Checked before Make, so a class that is not a registered component raises an error and
    // nothing is added to the object.
    if (!component) throw Error(type.Name() + " is no component");
    return object.AddComponent(component->Make());
}

// A component answers these for its object.
template <class T>
ClassBuilder<T> WithObjectMembers(ClassBuilder<T> type) {
    // Takes a builder and returns it, so callers can go on chaining their own members.
    // GetComponent is registered for a script class and for a type name. Assigning name through a
    // component renames its whole object, since the setter goes through ObjectOf. The template
    // keyword is required because the builder's type depends on T.
    return type
        .Property(
            "name", [](T& self) { return self.Name(); },
            [](T& self, std::string name) { ObjectOf(self).SetName(std::move(name)); })
        .template Property<&T::transform>("transform")
        .template Method<&T::Destroy>("Destroy")
        .Method("GetComponent", [](T& self, ScriptClass& type) { return First(OfType(self, type)); })
        .template Method<&Named<T>>("GetComponent")
        .template Method<&OfType<T>>("GetComponents")
        .Method("GetComponentInChildren",
                [](T& self, ScriptClass& type, std::optional<bool> includeInactive) {
                    // Builds the full list and keeps its front, so it agrees with the first entry
                    // of GetComponentsInChildren for the same flag.
                    return First(OfTypeInChildren(self, type, includeInactive));
                })
        .template Method<&OfTypeInChildren<T>>("GetComponentsInChildren")
        .template Method<&InParent<T>>("GetComponentInParent")
        .Method("SendMessage", [](T& self, std::string_view operation, const std::optional<Value>& argument) {
            // The receiver gets a default Value when the script sends no argument.
            ObjectOf(self).SendMessage(operation, argument.value_or(Value()));
        });
}

// SceneObject has no base here, while Component, Behaviour and ScriptComponent each build on the
// one before, which fixes their order. New without a name creates an object called "Object". The
// active property and the SetActive method share one setter, so they cannot drift apart.
void ExportObjects(const Module& engine) {
    WithObjectMembers(engine.Class<SceneObject>("SceneObject"))
        .Static("New",
                [](const std::optional<std::string>& name) { return &SceneObject::Create(name.value_or("Object")); })
        .Static<&Scene::Find>("Find")
        .Method("Instantiate",
                [](SceneObject& self, std::optional<Transform*> parent) {
                    // No parent and an explicit null parent end up the same: null is passed on.
                    return &self.Instantiate(parent.value_or(nullptr));
                })
        .Method<&AddComponent>("AddComponent")
        .Method("GetInstanceID", [](SceneObject& self) { return InstanceID(self); })
        .Method<&SceneObject::SetActive>("SetActive")
        .Property<&SceneObject::IsActive, &SceneObject::SetActive>("active")
        .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
        .Property<&SceneObject::IsPersistent, &SceneObject::SetPersistent>("persistent");

    WithObjectMembers(engine.Class<Component>("Component")).Property<&Component::sceneObject>("sceneObject");

    engine.Class<Behaviour, Component>("Behaviour")
        .Property<&Behaviour::Enabled, &Behaviour::SetEnabled>("enabled")
        .Property<&Behaviour::IsActiveAndEnabled>("isActiveAndEnabled");

    // StopAllRoutines is declared on Behaviour but bound only at this level, so scripts reach it
    // through ScriptComponent and its subclasses.
    engine.Class<ScriptComponent, Behaviour>("ScriptComponent").Method<&Behaviour::StopAllRoutines>("StopAllRoutines");
}

void ExportTransforms(const Module& engine) {
    // Several entries are computed here. TransformDirection applies rotation alone, without
    // position or scale. Translate turns the step by the object's rotation first: unrotated, a
    // step of (0, 0, 2) adds exactly that, while a turned object moves along its own axes. Rotate
    // multiplies on the right of the local rotation, so the angles also count in the object's own
    // axes. LookAt with a transform reads the target's position once and does not follow it.
    engine.Class<Transform, Component>("Transform")
        .Property<&Transform::Position, &Transform::SetPosition>("position")
        .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Property<&Transform::Rotation, &Transform::SetRotation>("rotation")
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
        .Property<&Transform::LossyScale>("lossyScale")
        .Property<&Transform::Forward>("forward")
        .Property<&Transform::Up>("up")
        .Property<&Transform::Right>("right")
        .Property(
            "parent", [](Transform& self) { return self.Parent(); },
            [](Transform& self, Transform* parent) { self.SetParent(parent); })
        .Property<&Transform::Root>("root")
        .Property<&Transform::ChildCount>("childCount")
        .Method("SetParent",
                [](Transform& self, Transform* parent, std::optional<bool> keepWorldPlace) {
                    // Keeps the world placement unless the script passes false. Assigning the
                    // parent property uses the C++ default instead.
                    self.SetParent(parent, keepWorldPlace.value_or(true));
                })
        .Method<&Transform::GetChild>("GetChild")
        .Method<&Transform::Find>("Find")
        .Method<&Transform::IsChildOf>("IsChildOf")
        .Method<&Transform::SiblingIndex>("GetSiblingIndex")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Method("TransformDirection", [](Transform& self, Vector3 direction) { return self.Rotation() * direction; })
        .Method("Translate",
                [](Transform& self, Vector3 step) { self.SetPosition(self.Position() + self.Rotation() * step); })
        .Method("Rotate", [](Transform& self,
                             Vector3 angles) { self.SetLocalRotation(self.LocalRotation() * FromEuler(angles)); })
        .Method("LookAt", [](Transform& self, Vector3 point) { self.LookAt(point); })
        .Method("LookAt", [](Transform& self, Transform& target) { self.LookAt(target.Position()); });

    // Adds the layout members to those of Transform. rect has no setter; scripts change it through
    // the anchors, offsets and size.
    engine.Class<RectTransform, Transform>("RectTransform")
        .Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Property<&RectTransform::GetRect>("rect")
        .Method<&RectTransform::SetSizeWithCurrentAnchors>("SetSizeWithCurrentAnchors")
        .Method<&RectTransform::WorldCorners>("GetWorldCorners");
}

const Exports kScene([](const ScriptModules& modules) {
    ExportObjects(modules.engine);
    ExportTransforms(modules.engine);
});

}  // namespace
}  // namespace Orvik
