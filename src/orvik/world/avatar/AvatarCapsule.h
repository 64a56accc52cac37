#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/physics/Colliders.h"

namespace Orvik {

class AvatarController;

// An avatar's measures, and the trigger on its root by which rays find it.
class AvatarCapsule : public Object {
public:
    static void Describe(Fields<AvatarCapsule>& fields);

    // Takes the measures as they are now for those of size 1.
    void OnAwake(AvatarController& controller);
    void Reset() { SetActive(true); }
    void Release() { mCollider = nullptr; }

    void SetActive(bool isActive);
    void Resize(float size);
    // The measures, and nothing else.
    Ref<AvatarCapsule> Copy() const;

    float TopHeight() const { return height / 2 + center.y; }
    float CenterHeight() const { return center.y; }
    CapsuleCollider* ColliderCapsule() const { return mCollider; }

    // Writing these does not reach the collider.
    Vector3 center;
    float radius = 0.5f;
    float height = 1;
    // How near others come when they approach the avatar.
    float boundRadius = 0.5f;

private:
    void ShapeCollider();

    Handle<CapsuleCollider> mCollider;
    bool mIsActive = true;
    float mSize = 1;
    Vector3 mSourceCenter = center;
    float mSourceRadius = radius;
    float mSourceHeight = height;
    float mSourceBoundRadius = boundRadius;
};

}  // namespace Orvik
