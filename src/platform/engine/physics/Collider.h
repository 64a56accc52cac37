#pragma once

#include <memory>

#include "platform/engine/graphics/Mesh.h"
#include "platform/engine/scene/Behaviour.h"

namespace Engine {

class Collider;
class CollisionShape;
class RigidBody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    // These two are a mesh collider's, unless it is convex.
    int triangleIndex = -1;
    Vector2 textureCoord;
    Handle<Collider> collider;
};

// What a collider fills, in the world's units, before it is turned and put in its place.
struct Solid {
    enum class Kind { Nothing, Box, Capsule, Triangles, Hull };

    Kind kind = Kind::Nothing;
    // Half a box's size, half the line inside a capsule, or a mesh's scale.
    Vector3 size;
    float radius = 0;
    Ref<Mesh> mesh;
    uint32_t meshVersion = 0;

    Bounds GetBounds() const;
    bool operator==(const Solid& other) const;
};

// A shape that rays hit and rigid bodies bump into while it is enabled. It is read afresh for every ray, so a change
// of its fields or of its object's place counts at once. It costs nothing until a ray or a body comes near.
class Collider : public Behaviour {
public:
    static void Describe(Fields<Collider>& fields);

    // The enabled ones, in no order. Do not hold on to this across anything that calls out.
    static std::span<Collider* const> All();

    // In the world.
    Bounds GetBounds() const { return GetSolid().GetBounds().Transformed(Place()); }
    // The nearest body on its object or above it.
    RigidBody* AttachedRigidBody() const;

    // As Physics::Raycast, against this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    // For the simulation. The place has no scale; the shape is null while the collider fills nothing.
    Matrix Place() const { return Compose(transform().TransformPoint(Center()), transform().Rotation(), Vector3(1)); }
    const std::shared_ptr<CollisionShape>& CurrentShape();

    // Rays hit a trigger, and bodies pass through it.
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Solid GetSolid() const = 0;
    virtual Vector3 Center() const { return {}; }

private:
    std::shared_ptr<CollisionShape> mShape;
    size_t mPlaceInAll = 0;
};

}  // namespace Engine
