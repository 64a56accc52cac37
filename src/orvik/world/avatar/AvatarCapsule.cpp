/*
 * Keeps an avatar's measures in step with its size, and hands centre, radius and height on to a
 * trigger collider on its root. Resize works from the measures OnAwake recorded, not from the
 * current ones, so repeated scaling piles up no rounding error.
 */
#include "orvik/world/avatar/AvatarCapsule.h"

#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

void AvatarCapsule::Describe(Fields<AvatarCapsule>& fields) {
    fields("center", &AvatarCapsule::center)("radius", &AvatarCapsule::radius)("height", &AvatarCapsule::height);
    fields("boundRadius", &AvatarCapsule::boundRadius);
}

void AvatarCapsule::OnAwake(AvatarController& controller) {
    mSourceCenter = center;
    mSourceRadius = radius;
    mSourceHeight = height;
    mSourceBoundRadius = boundRadius;

    mCollider = controller.sceneObject().GetOrAddComponent<CapsuleCollider>();
    mCollider->isTrigger = true;
    ShapeCollider();
    SetActive(mIsActive);
}

void AvatarCapsule::SetActive(bool isActive) {
    mIsActive = isActive;
    // Before OnAwake there is no collider; the flag is kept, and OnAwake applies it.
    if (mCollider) mCollider->SetEnabled(isActive);
}

void AvatarCapsule::Resize(float size) {
    // An unchanged size ends here, so measures written by hand last until the size really changes.
    if (std::exchange(mSize, size) == size) return;
    center = mSourceCenter * size;
    radius = mSourceRadius * size;
    height = mSourceHeight * size;
    boundRadius = mSourceBoundRadius * size;
    if (mCollider) ShapeCollider();
}

void AvatarCapsule::ShapeCollider() {
    mCollider->center = center;
    mCollider->radius = radius;
    mCollider->height = height;
}

Ref<AvatarCapsule> AvatarCapsule::Copy() const {
    Ref<AvatarCapsule> copy = New<AvatarCapsule>();
    copy->center = center;
    copy->radius = radius;
    copy->height = height;
    copy->boundRadius = boundRadius;
    return copy;
}

}  // namespace Orvik
