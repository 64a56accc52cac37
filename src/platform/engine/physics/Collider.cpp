#include "platform/engine/physics/Collider.h"

#include "platform/engine/physics/CollisionShape.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {
namespace {

// Keeps the ends of a ray's stretch clear of the surface.
constexpr float kClearance = 0.05f;

auto& gEnabledColliders = *new std::vector<Collider*>;

struct Stretch {
    float from, to;
};

// The part of a ray that is inside a box. Testing only that keeps an endless ray exact.
std::optional<Stretch> Clip(const Ray& ray, float length, const Bounds& box) {
    Stretch inside{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - ray.origin[axis], reach = box.extents[axis] + kClearance;
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > reach) return {};
            continue;
        }
        const float a = (offset - reach) / ray.direction[axis], b = (offset + reach) / ray.direction[axis];
        inside = {std::max(inside.from, std::min(a, b)), std::min(inside.to, std::max(a, b))};
    }
    return inside.from < inside.to && std::isfinite(inside.to) ? std::optional(inside) : std::nullopt;
}

bool HasSubstance(const Solid& solid) {
    const Bounds bounds = solid.GetBounds();
    return solid.kind != Solid::Kind::Nothing && bounds.extents != Vector3() &&
           std::isfinite(glm::length(bounds.center) + glm::length(bounds.extents));
}

}  // namespace

Bounds Solid::GetBounds() const {
    if (!mesh) return {{}, size + radius};
    const Bounds unscaled = mesh->GetBounds();
    return {unscaled.center * size, unscaled.extents * glm::abs(size)};
}

bool Solid::operator==(const Solid& other) const {
    return kind == other.kind && size == other.size && radius == other.radius && mesh.Get() == other.mesh.Get() &&
           meshVersion == other.meshVersion;
}

const RegisterComponents<Collider> kCollider;

void Collider::Describe(Fields<Collider>& fields) {
    fields.Base<Behaviour>();
    fields("isTrigger", &Collider::isTrigger);
}

std::span<Collider* const> Collider::All() {
    return gEnabledColliders;
}

RigidBody* Collider::AttachedRigidBody() const {
    return sceneObject().GetComponentInParent<RigidBody>();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Vector3 direction = Normalized(ray.direction);
    if (!IsActiveAndEnabled() || !IsFinite(ray.origin) || !IsFinite(direction) || direction == Vector3()) return {};

    const Quaternion rotation = transform().Rotation(), back = Inverse(rotation);
    const Ray local{back * (ray.origin - transform().TransformPoint(Center())), back * direction};
    const std::optional<Stretch> near = Clip(local, maxDistance, GetSolid().GetBounds());
    if (!near || !CurrentShape()) return {};

    std::optional<RaycastHit> hit = mShape->Cast(local.PointAt(near->from), local.PointAt(near->to));
    if (!hit) return {};
    hit->distance += near->from;
    hit->point = ray.origin + direction * hit->distance;
    hit->normal = rotation * hit->normal;
    hit->collider = this;
    return hit;
}

const std::shared_ptr<CollisionShape>& Collider::CurrentShape() {
    const Solid solid = GetSolid();
    if (!HasSubstance(solid) || !IsFinite(transform().TransformPoint(Center()))) {
        mShape = nullptr;
    } else if (!mShape || mShape->GetSolid() != solid) {
        mShape = std::make_shared<CollisionShape>(solid);
    }
    return mShape;
}

void Collider::OnEnable() {
    mPlaceInAll = gEnabledColliders.size();
    gEnabledColliders.push_back(this);
}

void Collider::OnDisable() {
    gEnabledColliders[mPlaceInAll] = gEnabledColliders.back();
    gEnabledColliders[mPlaceInAll]->mPlaceInAll = mPlaceInAll;
    gEnabledColliders.pop_back();
}

}  // namespace Engine
