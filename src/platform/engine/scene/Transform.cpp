#include "platform/engine/scene/Transform.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"

namespace Engine {
namespace {

// An axis that the divisor flattens cannot be recovered.
Vector3 Divide(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

bool Accepts(const Transform& transform, const char* what, Vector3 value) {
    if (!IsFinite(value)) Log::Error(fmt::format("The {} given to \"{}\" is not finite", what, transform.Name()));
    return IsFinite(value);
}

}  // namespace

const RegisterComponents<Transform> kTransform;

void Transform::SetLocalPosition(Vector3 position) {
    if (position == mLocalPosition || !Accepts(*this, "position", position)) return;
    Place(position);
    OnLocalPositionSet();
}

void Transform::Place(Vector3 localPosition) {
    if (std::exchange(mLocalPosition, localPosition) != localPosition) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == mLocalRotation) return;
    mLocalRotation = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (Accepts(*this, "scale", scale) && std::exchange(mLocalScale, scale) != scale) Invalidate();
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3(1));
}

Quaternion Transform::Rotation() const {
    return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation;
}

Vector3 Transform::LossyScale() const {
    return mParent ? mParent->LossyScale() * mLocalScale : mLocalScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(mParent ? Inverse(mParent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

const Matrix& Transform::LocalToWorld() const {
    if (std::exchange(mStale, false)) {
        mLocalToWorld = Compose(mLocalPosition, mLocalRotation, mLocalScale);
        if (mParent) mLocalToWorld = mParent->LocalToWorld() * mLocalToWorld;
        ++mWorldVersion;
    }
    return mLocalToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = mParent ? mParent->InverseTransformPoint(world) : world;
    return Divide(Inverse(mLocalRotation) * (inParent - mLocalPosition), mLocalScale);
}

uint32_t Transform::WorldVersion() const {
    LocalToWorld();
    return mWorldVersion;
}

Transform& Transform::Root() {
    return mParent ? mParent->Root() : *this;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlace) {
    if (parent == mParent) return;
    RequireFitsUnder(parent);
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();
    const Handle<Transform> formerParent = mParent;

    Unlink();
    Link(parent);
    OnParentRectChanged();
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(mParent ? Divide(scale, mParent->LossyScale()) : scale);
    }

    sceneObject().RefreshActivity();
    NotifyParentChanged();
    if (formerParent) formerParent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
    if (mParent) mParent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError(fmt::format("\"{}\" has no child {}", Name(), index));
    return *mChildren[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    for (Transform* child : mChildren) {
        if (Transform* found = child->Name() == name ? child->Find(path) : nullptr) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int from = SiblingIndex(), to = Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, this);
    ++Scene::sReorderings;
    if (mParent) mParent->sceneObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void Transform::Destroy() {
    throw Error(fmt::format("The transform of \"{}\" can only be destroyed with its object", Name()));
}

void Transform::RequireFitsUnder(const Transform* parent) const {
    if (!IsAlive() || sceneObject().IsDestroyed()) ThrowNullReference();
    sceneObject().RequireInstance();
    if (!parent) return;
    if (!parent->IsAlive() || parent->sceneObject().IsDestroyed()) ThrowNullReference();
    parent->sceneObject().RequireInstance();

    int depth = Height();
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->mParent, ++depth) {
        if (ancestor == this) throw Error(fmt::format("\"{}\" cannot become a child of itself", Name()));
    }
    if (depth > kMaxDepth) throw RangeError(fmt::format("Objects nest at most {} deep", kMaxDepth));
}

void Transform::Link(Transform* parent) {
    mParent = parent;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    Invalidate();
}

void Transform::Unlink() {
    // From the back, where the short-lived are.
    if (auto* siblings = Siblings()) siblings->erase(std::find(siblings->rbegin(), siblings->rend(), this).base() - 1);
    mParent = nullptr;
}

std::vector<Transform*>* Transform::Siblings() const {
    if (!IsAlive()) return nullptr;
    if (mParent) return &mParent->mChildren;
    return sceneObject().IsTemplate() ? nullptr : &Scene::sRoots;
}

void Transform::NotifyParentChanged() {
    if (!sceneObject().IsActiveInHierarchy()) return;
    sceneObject().Notify(&Behaviour::OnTransformParentChanged);
    for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->NotifyParentChanged();  // NOLINT(*-loop-convert)
}

void Transform::Invalidate() {
    if (std::exchange(mStale, true)) return;
    for (Transform* child : mChildren) child->Invalidate();
}

int Transform::Height() const {
    int below = 0;
    for (const Transform* child : mChildren) below = std::max(below, child->Height());
    return below + 1;
}

}  // namespace Engine
