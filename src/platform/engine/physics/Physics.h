#pragma once

#include <limits>

#include "platform/engine/physics/Collider.h"

namespace Engine::Physics {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr int kAllLayers = -1;

// The nearest enabled collider along the ray, triggers included, as the scene stands at this moment. A collider that
// the ray starts inside is not hit. `layerMask` has one bit a layer.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless, int layerMask = kAllLayers);

}  // namespace Engine::Physics

namespace Engine {

// A hit on its way through a Value.
struct RaycastHitObject : Object {
    explicit RaycastHitObject(const RaycastHit& hit) : hit(hit) {}

    RaycastHit hit;
};

}  // namespace Engine
