/*
 * Answers a component's questions through the object that owns it, calls described operations by
 * name and takes the component through its removal.
 */
#include "platform/engine/scene/Component.h"

#include <fmt/core.h>

#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/RectTransform.h"

namespace Engine {

const RegisterComponents<Component> kComponent;

void Component::Describe(Fields<Component>& fields) {
    fields.Call("SetObjectActive", &Component::SetObjectActive);
}

Transform& Component::transform() const {
    return mObject->transform();
}

RectTransform& Component::rectTransform() const {
    if (RectTransform* rect = transform().AsRect()) return *rect;
    throw Error(fmt::format("\"{}\" has a plain Transform, not a RectTransform", Name()));
}

const std::string& Component::Name() const {
    return mObject->Name();
}

void Component::SetObjectActive(bool active) {
    mObject->SetActive(active);
}

bool Component::Call(std::string_view operation, const Value& argument) {
    FieldWalk walk{.operation = operation, .argument = &argument};
    // A type that is not registered is not walked, so it reports the operation as not found.
    ComponentType::Walk(*this, nullptr, walk);
    return walk.found;
}

void Component::Destroy() {
    mObject->RequireInstance();
    Remove();
}

void Component::Remove() {
    // Set before Retire, whose callbacks may destroy the component again; that second request ends
    // here.
    if (std::exchange(mRetiring, true)) return;
    // Retire goes first, while the component is still on its object, so that OnDisable and
    // OnDestroy can use both. Release comes last, because the steps before it work on this
    // component.
    Retire();
    Expire();
    mObject->Release(*this);
}

std::string Component::ToString() const {
    return Name() + " (" + TypeName() + ")";
}

Object* Component::Keeper() {
    return mObject ? mObject->Keeper() : nullptr;
}

}  // namespace Engine
