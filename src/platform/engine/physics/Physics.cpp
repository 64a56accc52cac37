/*
 * Casts a ray against the colliders whose layer bit is set in the mask, keeping the nearest hit.
 */
#include "platform/engine/physics/Physics.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (!(layerMask >> collider->sceneObject().Layer() & 1)) continue;
        // Each hit becomes the reach for the colliders still to be tried.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

}  // namespace Engine
