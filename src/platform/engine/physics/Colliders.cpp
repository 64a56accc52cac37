#include "platform/engine/physics/Colliders.h"

#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> kColliders;

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields("center", &BoxCollider::center)("size", &BoxCollider::size);
}

Solid BoxCollider::GetSolid() const {
    return {.kind = Solid::Kind::Box, .size = glm::abs(size * transform().LossyScale()) / 2.f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields("center", &SphereCollider::center)("radius", &SphereCollider::radius);
}

Solid SphereCollider::GetSolid() const {
    const Vector3 radii = glm::abs(radius * transform().LossyScale());
    return {.kind = Solid::Kind::Capsule, .radius = std::max({radii.x, radii.y, radii.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields("center", &CapsuleCollider::center)("radius", &CapsuleCollider::radius);
    fields("height", &CapsuleCollider::height)("direction", &CapsuleCollider::direction);
}

Solid CapsuleCollider::GetSolid() const {
    const Vector3 scale = glm::abs(transform().LossyScale());
    const int axis = Clamp(direction, 0, 2);
    Solid solid{.kind = Solid::Kind::Capsule,
                .radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    solid.size[axis] = std::max(0.f, height * scale[axis] / 2 - solid.radius);
    return solid;
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Base<Collider>();
    fields("mesh", &MeshCollider::mMesh)("convex", &MeshCollider::convex);
}

Mesh* MeshCollider::SharedMesh() const {
    if (Runtime::IsAlive(mMesh)) return mMesh;
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

Solid MeshCollider::GetSolid() const {
    Mesh* mesh = SharedMesh();
    if (!mesh || mesh->Indices().size() < 3) return {};
    return {.kind = convex ? Solid::Kind::Hull : Solid::Kind::Triangles,
            .size = transform().LossyScale(),
            .mesh = mesh,
            .meshVersion = mesh->Version()};
}

}  // namespace Engine
