#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"

namespace Engine {

// An object's place: in the tree of objects, and in its parent's space. A position or scale that is not finite is
// refused with a logged error, so nothing that reads a transform has to check.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return mLocalPosition; }
    Quaternion LocalRotation() const { return mLocalRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(mLocalRotation); }
    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vector3 scale);
    // Position and rotation zero, scale one.
    void ResetLocal();

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    // The product of the scales up to the root; exact only while no scaled ancestor has a turned child.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Right() const { return Rotation() * kRight; }
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Changes whenever LocalToWorld may have, for those who keep something computed from it.
    uint32_t WorldVersion() const;

    Transform* Parent() const { return mParent; }
    Transform& Root();
    // Becomes the parent's last child, or an object of the top level. Without `keepWorldPlace` the local values stay.
    // Throws for a parent that is the object itself or below it, and for a tree deeper than kMaxDepth.
    void SetParent(Transform* parent, bool keepWorldPlace = true);
    // True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    // Do not hold on to this across anything that calls out; ChildHandles is for that.
    const std::vector<Transform*>& Children() const { return mChildren; }
    std::vector<Handle<Transform>> ChildHandles() const { return {mChildren.begin(), mChildren.end()}; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Transform& GetChild(int index) const;
    // By a path of names such as "body/hand", active or not; the empty path is the transform itself.
    Transform* Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    virtual RectTransform* AsRect() { return nullptr; }

    void Destroy() override;

    static constexpr int kMaxDepth = 256;

protected:
    void Place(Vector3 localPosition);

private:
    friend class RectTransform;
    friend class SceneObject;

    virtual void OnLocalPositionSet() {}
    virtual void OnParentRectChanged() {}

    void RequireFitsUnder(const Transform* parent) const;
    void Link(Transform* parent);
    void Unlink();
    std::vector<Transform*>* Siblings() const;
    void NotifyParentChanged();
    void Invalidate();
    int Height() const;

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    // A stale transform has only stale descendants. The flag sits between the children and the local values, which
    // are what a frame of animation touches, so that a moved bone costs one line of cache and not two.
    mutable bool mStale = true;
    Quaternion mLocalRotation;
    Vector3 mLocalPosition;
    Vector3 mLocalScale{1};
    mutable uint32_t mWorldVersion = 0;
    mutable Matrix mLocalToWorld;
};

}  // namespace Engine
