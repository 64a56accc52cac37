/*
 * Keeps the registry of component types and uses it to resolve authored references and event calls
 * and to copy fields into clones. References finds an asset, or an object by its path from the
 * root, and then picks the part that the caller's test accepts. Cloning records pairs of original
 * and copy first and copies fields afterwards. The field walks find a component's description by
 * its dynamic type, so a derived class needs its own registration.
 */
#include "platform/engine/scene/Fields.h"

#include <fmt/core.h>

#include <typeindex>

#include "platform/engine/scene/Template.h"

namespace Engine {
namespace {

std::unordered_map<std::type_index, ComponentType>& Types() {
    // Created on first use, so types can be registered during static initialization in whatever
    // order the source files come, and never freed.
    static auto& types = *new std::unordered_map<std::type_index, ComponentType>;
    return types;
}

// The object itself, else the first of its components that will do.
Object* Pick(SceneObject& object, References::Test accepts) {
    if (accepts(object)) return &object;
    for (const auto& component : object.Components()) {
        if (accepts(*component)) return component.get();
    }
    return nullptr;
}

// A template stands for its root.
Object* Pick(Asset& asset, References::Test accepts) {
    auto* objects = As<Template>(&asset);
    // A part of the template's root wins over the template itself, which is tried only when no
    // part will do.
    if (Object* part = objects ? Pick(objects->Root(), accepts) : nullptr) return part;
    return accepts(asset) ? &asset : nullptr;
}

Component* WithOperation(Component& named, std::string_view operation, bool orAnotherOnItsObject) {
    for (const auto& component : named.sceneObject().Components()) {
        // A new walk for each component, so that `found` speaks for that one alone.
        FieldWalk walk{.operation = operation};
        if (orAnotherOnItsObject || component.get() == &named) ComponentType::Walk(*component, nullptr, walk);
        if (walk.found) return component.get();
    }
    return nullptr;
}

}  // namespace

Object* References::Resolve(const Data& reference, Test accepts, const std::type_info& type) {
    if (reference.IsNull()) return nullptr;
    const Data* asset = reference.Find("asset");
    Object* found = asset ? ResolveAsset(*asset, accepts) : ResolveObject(reference, accepts);
    // Only an object reference fails here; an asset without a result is passed on as null.
    if (!found && !asset) reference.Fail(fmt::format("the object has no {}", TypeName(type)));
    // Has to follow the lookups, since they are what reads the keys.
    reference.RejectUnread();
    return found;
}

Object* References::ResolveAsset(const Data& name, Test accepts) {
    // The caller's test is about the part wanted, while the lookup offers whole assets. This
    // wrapper therefore accepts a template whose root holds a fitting part.
    const AssetTest holdsOne = [accepts](Asset& candidate) { return Pick(candidate, accepts) != nullptr; };
    const Ref<Asset> asset = name.Blame([&] { return mAssets(name.Text(), holdsOne); });
    return asset ? Pick(*mFound.emplace_back(asset), accepts) : nullptr;
}

Object* References::ResolveObject(const Data& reference, Test accepts) {
    const Data* path = reference.Find("object");
    // Without a root there is nothing to follow a path from, so even a given "object" is refused
    // and the message asks for an asset.
    if (!path || !mRoot) reference.Fail(mRoot ? R"(expected "object" or "asset")" : R"(expected "asset")");
    const Transform* transform = mRoot->transform().Find(path->Text());
    if (!transform) path->Fail(fmt::format("there is no object \"{}\"", path->Text()));

    const Data* typeName = reference.Find("component");
    if (!typeName) return Pick(transform->sceneObject(), accepts);
    const ComponentType* type = ComponentType::Find(typeName->Text());
    Component* component = type ? type->FindOn(transform->sceneObject()) : nullptr;
    if (!component) typeName->Fail(fmt::format("the object has no {}", typeName->Text()));
    // A component of the wrong type gives null, and Resolve then reports the type that was wanted.
    // One that is missing has already failed above under its authored name.
    return accepts(*component) ? component : nullptr;
}

std::vector<AuthoredCall> References::ResolveCalls(const Data& calls) {
    std::vector<AuthoredCall> resolved;
    for (const Data& entry : calls.Items()) {
        const Data& operation = entry["call"];
        // Both keys are read before Resolve, which rejects whatever is unread when it ends. A
        // missing argument stays null, which makes the event pass its own.
        const Value argument = entry.Get<Value>("argument", {});
        auto* target = Resolve<Component>(entry);
        // Without a "component" key the target is merely the first component of the object, so the
        // operation is looked for on all of them and the first that has it becomes the target.
        // With the key, only the named component counts.
        if (target) target = WithOperation(*target, operation.Text(), entry.Find("component") == nullptr);
        if (!target) operation.Fail(fmt::format("there is no operation \"{}\" to call", operation.Text()));
        resolved.push_back({target, operation.Text(), argument});
    }
    return resolved;
}

void Cloning::Pair(const Object& original, Object& copy) {
    mCopies.emplace(&original, &copy);
}

void Cloning::CopyFields() const {
    // The walk carries this object along, so the pairs should be complete before the first field
    // is copied.
    FieldWalk walk{.cloning = this};
    for (const auto& [original, copy] : mCopies) {
        if (auto* component = As<Component>(copy)) {
            // The cast relies on Pair having been given two objects of the same kind. Pairs that
            // are not components are passed over.
            ComponentType::Walk(*component, static_cast<const Component*>(original), walk);
        }
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    // Goes through the whole registry, as it is keyed by type and not by name.
    for (const auto& [index, type] : Types()) {
        if (type.mName == name) return &type;
    }
    return nullptr;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().find(type);
    return found == Types().end() ? nullptr : &found->second;
}

// Throws for an unregistered type, whereas Walk passes over one silently.
const ComponentType& ComponentType::Of(const Component& component) {
    const ComponentType* type = Find(typeid(component));
    if (!type) throw Error(fmt::format("The component type {} is not registered", component.TypeName()));
    return *type;
}

void ComponentType::Walk(Component& target, const Component* original, FieldWalk& walk) {
    if (const ComponentType* type = Find(typeid(target))) type->mWalk(target, original, walk);
}

std::unique_ptr<Component> ComponentType::Make() const {
    // A type registered without a maker can be found and searched for, but not created.
    if (!mMake) throw Error(fmt::format("{} is only a base of other components", mName));
    return mMake();
}

Component* ComponentType::FindOn(const SceneObject& object) const {
    for (const auto& component : object.Components()) {
        if (mIsInstance(component.get())) return component.get();
    }
    return nullptr;
}

void ComponentType::Add(const std::type_info& type, ComponentType description) {
    description.mName = TypeName(type);
    // Registering a type again changes nothing, since emplace keeps the entry that is there.
    Types().emplace(type, std::move(description));
}

}  // namespace Engine
