#pragma once

// For this folder's sources only.

#include <btBulletDynamicsCommon.h>

#include <list>
#include <unordered_map>

#include "platform/engine/physics/CollisionShape.h"
#include "platform/engine/physics/RigidBody.h"

namespace Engine {

// Moves the rigid bodies. The scene is the truth: each frame Bullet's world is brought into line with it, stepped,
// and read back. Started by the first body, and idle while none is simulated.
class Simulation {
public:
    static Simulation& Get();

    void Add(RigidBody& owner) { mBodyOf[&owner] = mBodies.emplace(mBodies.end(), owner); }
    void Remove(const RigidBody& owner);

private:
    struct Part {
        std::shared_ptr<CollisionShape> shape;
        // In the body's space.
        Matrix place;
    };

    struct Body {
        explicit Body(RigidBody& owner) : owner(owner) {}

        RigidBody& owner;
        // What it was built from, and what the scene has now.
        std::vector<Part> parts, found;
        std::unique_ptr<btCompoundShape> shape;
        std::unique_ptr<btRigidBody> mover;
    };

    struct Obstacle {
        std::shared_ptr<CollisionShape> shape;
        btCollisionObject object;
        bool isInScene = false;
    };

    Simulation();

    void Step();
    void ReadColliders();
    void AddPart(RigidBody& owner, Collider& collider);
    void PlaceObstacle(Collider& collider);
    void DropObstacles(bool all);
    void Build(Body& body);
    void Dismantle(Body& body);
    void Load(Body& body, float seconds);
    static void Store(const Body& body);

    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};

    std::list<Body> mBodies;
    std::unordered_map<const RigidBody*, std::list<Body>::iterator> mBodyOf;
    std::unordered_map<const CollisionShape*, Obstacle> mObstacles;
};

}  // namespace Engine
