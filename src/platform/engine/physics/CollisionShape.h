#pragma once

// For this folder's sources only: it is where the engine's types meet Bullet's.

#include <btBulletCollisionCommon.h>

#include "platform/engine/physics/Collider.h"

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
// For a matrix without scale.
btTransform ToBullet(const Matrix& place);

// A solid as Bullet has it. It never changes: a collider that does gets a new one.
class CollisionShape {
public:
    explicit CollisionShape(Solid solid);

    const Solid& GetSolid() const { return mSolid; }
    btCollisionShape& Get() const { return *mShape; }

    // In the solid's space, with the distance counted from `from`. Leaves the point and the collider to the caller.
    std::optional<RaycastHit> Cast(Vector3 from, Vector3 to) const;

private:
    std::unique_ptr<btCollisionShape> MakeTriangles();
    Vertex Corner(size_t triangle, size_t corner) const;
    Vector2 TextureCoordAt(Vector3 point, size_t triangle) const;

    Solid mSolid;
    std::unique_ptr<btTriangleMesh> mTriangles;
    std::unique_ptr<btCollisionShape> mShape;
};

}  // namespace Engine
