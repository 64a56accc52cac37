/*
 * Builds, copies, switches and takes apart objects with their transforms and components. Waking is
 * kept apart from building: UpdateActivity sets the state of a whole tree and collects the
 * affected behaviours, which are settled afterwards. Cloning makes and pairs all copies before it
 * copies any fields, so that references inside the tree can lead to the copies. Destroying unlinks
 * an object and empties its handles at once, but leaves its memory to Scene.
 */
#include "platform/engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Template.h"

namespace Engine {
namespace {

void CopyPlace(Transform& from, Transform& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // Comes last because a rectangle's layout decides x and y, while z stays as the position set
    // it. `to` has to be a rectangle if `from` is one.
    if (from.AsRect()) to.AsRect()->SetLayout(from.AsRect()->GetLayout());
}

}  // namespace

SceneObject::SceneObject(std::string name, bool isRect, Transform* parent, Template* owner)
    : mName(std::move(name)), mTemplate(owner) {
    std::unique_ptr<Transform> transform = isRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    mTransform = transform.get();
    // Attached before anything else, so the transform is at the front of mComponents, where
    // RequireRectTransform replaces it.
    Attach(std::move(transform));
    // Comes before Link, so that a throw here leaves the tree untouched.
    if (!owner) mTransform->RequireFitsUnder(parent);
    mTransform->Link(parent);
    mTransform->OnParentRectChanged();
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return CreateActive(std::move(name), false, parent);
}

SceneObject& SceneObject::CreateRect(std::string name, Transform* parent) {
    return CreateActive(std::move(name), true, parent);
}

SceneObject& SceneObject::CreateActive(std::string name, bool isRect, Transform* parent) {
    // No smart pointer owns a living object; Dismantle hands it to Scene for freeing.
    auto& object = *new SceneObject(std::move(name), isRect, parent, nullptr);
    object.RefreshActivity();
    if (parent) parent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
    return object;
}

SceneObject& SceneObject::Instantiate(Transform* parent) const {
    RequireAlive();
    // Under a parent inside the source, CloneInto would come upon the copy itself among the
    // children.
    if (parent && parent->IsChildOf(*mTransform))
        throw Error(fmt::format("\"{}\" cannot be copied into itself", mName));
    SceneObject& copy = *Clone({mTransform}, parent).front();
    copy.RefreshActivity();
    if (parent) parent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
    return copy;
}

std::vector<Handle<SceneObject>> SceneObject::InstantiateChildren() const {
    RequireAlive();
    // One Clone serves all the children, so a reference from one to another leads to the other's
    // copy.
    std::vector<Handle<SceneObject>> copies = Clone(mTransform->Children(), nullptr);
    // All of the scene is in place before anything in it wakes.
    std::vector<Behaviour*> affected;
    for (SceneObject* copy : copies) copy->UpdateActivity(affected);
    for (Behaviour* behaviour : affected) behaviour->Settle();
    return copies;
}

std::vector<Handle<SceneObject>> SceneObject::Clone(const std::vector<Transform*>& originals, Transform* parent) {
    Cloning cloning;
    std::vector<Handle<SceneObject>> copies;
    try {
        for (Transform* original : originals) {
            const SceneObject& source = original->sceneObject();
            auto& copy = *new SceneObject(source.mName, original->AsRect(), parent, nullptr);
            // Noted before its contents are copied, so that a failure in CloneInto destroys the
            // half-made copy too.
            copies.emplace_back(copy);
            // A copy of a template's object refers to the template, and a copy of that copy takes
            // over the same reference.
            copy.mSource = source.mTemplate ? Ref<Object>(source.mTemplate) : source.mSource;
            source.CloneInto(copy, cloning);
        }
        // Waits for the last tree, since a field may refer to an object that is copied later than
        // its own.
        cloning.CopyFields();
    } catch (const std::exception&) {
        for (SceneObject* copy : copies) copy->Destroy();
        throw;
    }
    return copies;
}

void SceneObject::CloneInto(SceneObject& copy, Cloning& cloning) const {
    copy.mLayer = mLayer;
    copy.mActive = mActive;
    CopyPlace(*mTransform, *copy.mTransform);
    cloning.Pair(*this, copy);
    for (const auto& component : mComponents) {
        const bool isTransform = component.get() == mTransform;
        // The constructor has already made the copy's transform, so that one is only paired. Other
        // components are made empty and not yet settled; their classes have to be registered, or
        // ComponentType::Of throws.
        cloning.Pair(*component, isTransform ? *copy.mTransform : copy.Attach(ComponentType::Of(*component).Make()));
    }
    for (Transform* child : mTransform->Children()) {
        SceneObject& childCopy = copy.mTemplate
                                     ? copy.mTemplate->AddObject(child->Name(), copy, child->AsRect())
                                     : *new SceneObject(child->Name(), child->AsRect(), copy.mTransform, nullptr);
        child->sceneObject().CloneInto(childCopy, cloning);
    }
}

void SceneObject::Destroy() {
    RequireInstance();
    Dismantle();
}

void SceneObject::Dismantle() {
    // Callbacks further down may destroy this object again; the second call ends here.
    if (std::exchange(mDestroyed, true)) return;
    // With mDestroyed set, the whole tree turns inactive, and its behaviours are settled while it
    // is still linked together.
    RefreshActivity();
    // Parents hear of it before their children, which they may still take to safety.
    for (Component* component : GetComponents<Component>()) {
        // A handle is empty by now if an earlier Retire ended that component, and mRetiring keeps
        // Retire from running twice.
        if (component && !std::exchange(component->mRetiring, true)) component->Retire();
    }
    // Looks at the live list afresh each time, because callbacks may add, move or destroy
    // children.
    for (const auto& children = mTransform->Children(); !children.empty();) {
        Transform& child = *children.back();
        // Dismantle returns at once for such a child, so it has to leave the list here or the loop
        // would not end.
        if (child.sceneObject().mDestroyed) {
            // Its own destruction is under way, further up the stack.
            child.Unlink();
            child.Link(nullptr);
        }
        child.sceneObject().Dismantle();
    }

    Transform* parent = mTransform->Parent();
    mTransform->Unlink();
    for (const auto& component : mComponents) component->Expire();
    Expire();
    mTemplate = nullptr;
    // Ownership passes to Scene, but the memory lasts until FreeDestroyed, so callers on the stack
    // can still return through this object.
    Scene::FreeAtFrameEnd(std::unique_ptr<Object>(this));
    if (parent) parent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw RangeError(fmt::format("Layers run from 0 to 31, not {}", layer));
    mLayer = layer;
}

void SceneObject::SetActive(bool active) {
    // Only the object's own flag. Under an inactive parent, setting it to true wakes nothing until
    // the parent becomes active.
    if (std::exchange(mActive, active) == active) return;
    RefreshActivity();
}

// Swaps a plain transform for a rectangle without rebuilding the object. Handles to the old
// transform go empty; the parent, the place among the siblings and the children carry over.
RectTransform& SceneObject::RequireRectTransform() {
    if (RectTransform* present = mTransform->AsRect()) return *present;
    RequireAlive();
    Transform& plain = *mTransform;
    auto made = std::make_unique<RectTransform>();
    RectTransform& rect = *made;
    rect.mObject = this;
    rect.mParent = plain.mParent;
    if (auto* siblings = plain.Siblings()) *std::ranges::find(*siblings, &plain) = &rect;
    rect.mChildren = std::exchange(plain.mChildren, {});
    for (Transform* child : rect.mChildren) {
        child->mParent = &rect;
        child->Invalidate();
    }
    mTransform = &rect;
    plain.Expire();
    // The old transform leaves mComponents but not memory, so CopyPlace can still read from it
    // below.
    Scene::FreeAtFrameEnd(std::exchange(mComponents.front(), std::move(made)));

    CopyPlace(plain, rect);
    // Derives the anchored position from the position taken over, so that the object stays where
    // it was. The call goes through the base class because the override is private.
    static_cast<Transform&>(rect).OnLocalPositionSet();
    // Handles, because a child's response may run callbacks that destroy its siblings.
    for (Transform* child : rect.ChildHandles()) {
        if (child) child->OnParentRectChanged();
    }
    return rect;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    RequireAlive();
    // An object has one transform, so a given one is dropped: a RectTransform converts the present
    // transform, a plain one changes nothing.
    if (As<RectTransform>(component.get())) return RequireRectTransform();
    if (As<Transform>(component.get())) return *mTransform;
    Component& added = Attach(std::move(component));
    if (auto* behaviour = As<Behaviour>(&added)) behaviour->Settle();
    return added;
}

void SceneObject::SendMessage(std::string_view operation, const Value& argument) {
    for (Component* component : GetComponents<Component>()) {
        // Guarded one by one, so that an error in one component does not keep the message from the
        // rest.
        if (component) Log::Guard([&] { component->Call(operation, argument); });
    }
}

Object* SceneObject::Keeper() {
    return mTemplate;
}

// Takes ownership but wakes nothing; AddComponent settles a behaviour itself, while a clone waits
// until its fields are copied.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->mObject = this;
    if (auto* behaviour = As<Behaviour>(component.get())) mBehaviours.push_back(behaviour);
    return *mComponents.emplace_back(std::move(component));
}

// `component` has to be attached to this object. It leaves both lists now and is freed later, so
// it may be released from its own callback.
void SceneObject::Release(Component& component) {
    std::erase(mBehaviours, &component);
    const auto owner = std::ranges::find(mComponents, &component, &std::unique_ptr<Component>::get);
    Scene::FreeAtFrameEnd(std::move(*owner));
    mComponents.erase(owner);
}

void SceneObject::RequireInstance() const {
    if (mTemplate) throw Error(fmt::format("\"{}\" belongs to a template, not to the scene", mName));
}

void SceneObject::RequireAlive() const {
    if (mDestroyed) ThrowNullReference();
}

void SceneObject::RefreshActivity() {
    // The whole tree has its new state before the first callback can look at it.
    std::vector<Behaviour*> affected;
    UpdateActivity(affected);
    // Destroyed behaviours stay in memory until Scene::FreeDestroyed, so these pointers hold even
    // if a callback destroys some of them.
    for (Behaviour* behaviour : affected) behaviour->Settle();
}

void SceneObject::UpdateActivity(std::vector<Behaviour*>& affected) {
    const Transform* parent = mTransform->Parent();
    // Reads the parent's state, which is why parents are updated before their children. Objects of
    // a template are inactive whatever their flag says.
    const bool active = mActive && !mDestroyed && !mTemplate && (!parent || parent->sceneObject().mActiveInHierarchy);
    // An unchanged state leaves everything below unchanged too, so the walk stops here.
    if (std::exchange(mActiveInHierarchy, active) == active) return;
    affected.insert(affected.end(), mBehaviours.begin(), mBehaviours.end());
    for (const Transform* child : mTransform->Children()) child->sceneObject().UpdateActivity(affected);
}

void SceneObject::Notify(void (Behaviour::*callback)()) {
    // Goes by index and reads the size each time, because a callback may add or remove behaviours.
    for (size_t i = 0; i < mBehaviours.size(); ++i) {  // NOLINT(*-loop-convert)
        if (mBehaviours[i]->IsActiveAndEnabled()) mBehaviours[i]->Invoke(callback);
    }
}

}  // namespace Engine
