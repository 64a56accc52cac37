#include "platform/engine/physics/CollisionShape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Engine {
namespace {

// Bullet rounds edges by this much.
constexpr float kMargin = 0.004f;

std::unique_ptr<btCollisionShape> MakeBox(const Solid& solid) {
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(solid.size, kMargin)));
    box->setMargin(kMargin);
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Solid& solid) {
    const float radius = std::max(solid.radius, kMargin);
    if (solid.size.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * solid.size.x);
    if (solid.size.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * solid.size.y);
    if (solid.size.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * solid.size.z);
    return std::make_unique<btSphereShape>(radius);
}

std::unique_ptr<btCollisionShape> MakeHull(const Solid& solid) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : solid.mesh->Vertices()) hull->addPoint(ToBullet(vertex.position * solid.size), false);
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return hull;
}

struct NearestHit : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
        // A ray that starts inside touches at once.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        hit = RaycastHit{.normal = Normalized(FromBullet(result.m_hitNormalLocal))};
        if (result.m_localShapeInfo) hit->triangleIndex = result.m_localShapeInfo->m_triangleIndex;
        return m_closestHitFraction = result.m_hitFraction;
    }

    std::optional<RaycastHit> hit;
};

}  // namespace

btTransform ToBullet(const Matrix& place) {
    alignas(16) const Matrix aligned = place;
    btTransform transform;
    transform.setFromOpenGLMatrix(&aligned[0][0]);
    return transform;
}

CollisionShape::CollisionShape(Solid solid) : mSolid(std::move(solid)) {
    using enum Solid::Kind;
    mShape = mSolid.kind == Triangles ? MakeTriangles()
             : mSolid.kind == Hull    ? MakeHull(mSolid)
             : mSolid.kind == Capsule ? MakeCapsule(mSolid)
                                      : MakeBox(mSolid);
}

std::optional<RaycastHit> CollisionShape::Cast(Vector3 from, Vector3 to) const {
    NearestHit nearest;
    nearest.m_flags =
        btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject object;
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, ToBullet(from)), btTransform(unturned, ToBullet(to)), &object,
                                    mShape.get(), btTransform::getIdentity(), nearest);
    std::optional<RaycastHit>& hit = nearest.hit;
    if (!hit) return {};
    hit->distance = glm::distance(from, to) * nearest.m_closestHitFraction;
    if (mTriangles)
        hit->textureCoord = TextureCoordAt(Lerp(from, to, nearest.m_closestHitFraction), hit->triangleIndex);
    return hit;
}

std::unique_ptr<btCollisionShape> CollisionShape::MakeTriangles() {
    mTriangles = std::make_unique<btTriangleMesh>();
    const size_t count = mSolid.mesh->Indices().size() / 3;
    for (size_t i = 0; i < count; ++i) {
        mTriangles->addTriangle(ToBullet(Corner(i, 0).position), ToBullet(Corner(i, 1).position),
                                ToBullet(Corner(i, 2).position));
    }
    constexpr size_t kMostForACompressedTree = 1 << 20;
    return std::make_unique<btBvhTriangleMeshShape>(mTriangles.get(), count < kMostForACompressedTree);
}

Vertex CollisionShape::Corner(size_t triangle, size_t corner) const {
    // A mirror would turn the fronts inwards.
    const bool isMirrored = mSolid.size.x * mSolid.size.y * mSolid.size.z < 0;
    Vertex vertex = mSolid.mesh->Vertices()[mSolid.mesh->Indices()[3 * triangle + (isMirrored ? 2 - corner : corner)]];
    vertex.position *= mSolid.size;
    return vertex;
}

Vector2 CollisionShape::TextureCoordAt(Vector3 point, size_t triangle) const {
    Vector2 sum;
    float whole = 0;
    for (size_t i = 0; i < 3; ++i) {
        const float oppositeArea = glm::length(
            glm::cross(Corner(triangle, (i + 1) % 3).position - point, Corner(triangle, (i + 2) % 3).position - point));
        sum += Corner(triangle, i).uv * oppositeArea;
        whole += oppositeArea;
    }
    return whole > 0 ? sum / whole : sum;
}

}  // namespace Engine
