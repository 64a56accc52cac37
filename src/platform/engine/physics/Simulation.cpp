/*
 * Mirrors enabled bodies and solid colliders into a Bullet world, steps it and writes the motion
 * back to the transforms. Step first sorts the colliders into parts of simulated bodies and
 * obstacles, then loads each body, and only then advances the world and stores the result. Bullet
 * keeps raw pointers to shapes and objects, so whatever owns them here must take them out of the
 * world before letting go.
 */
#include "platform/engine/physics/Simulation.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
constexpr float kLongestStep = 1.f / 50;
// Together the two limits cap a frame at 20 / 50 = 0.4 seconds of motion; the rest of a longer
// frame is dropped.
constexpr int kMostSteps = 20;

// Leaves out the object's scale, so that a body's space is only moved and turned.
Matrix PlaceOf(const RigidBody& body) {
    return Compose(body.transform().Position(), body.transform().Rotation(), Vector3(1));
}

// Rounding shifts a part a little whenever its body moves.
bool IsSamePlace(const Matrix& a, const Matrix& b) {
    float difference = 0;
    for (int column = 0; column < 4; ++column) difference += glm::distance(a[column], b[column]);
    return difference < 1e-3f;
}

// Bullet keeps (1 - damping) of the speed after a second, which makes the decay e^-drag: a drag of
// 1 gives a damping of 0.63 and leaves 37%.
float Damping(float drag) {
    return Clamp01(1 - std::exp(-drag));
}

}  // namespace

Simulation& Simulation::Get() {
    static Simulation& simulation = *new Simulation;
    return simulation;
}

Simulation::Simulation() {
    Frame::Subscribe(FrameStage::Physics, [] { Get().Step(); });
}

void Simulation::Remove(const RigidBody& owner) {
    // The body must have been added before, since an unknown one would give an empty node without
    // a mapped value.
    const auto body = mBodyOf.extract(&owner).mapped();
    Dismantle(*body);
    mBodies.erase(body);
    // Lets go of the obstacles' meshes.
    if (mBodies.empty()) DropObstacles(true);
}

void Simulation::Step() {
    const float seconds = std::min(Time::DeltaTime(), kLongestStep * kMostSteps);
    // Returning here also leaves pending forces on their bodies until a frame that does step.
    if (seconds <= 0 || std::ranges::none_of(mBodies, [](const Body& body) { return body.owner.IsSimulated(); }))
        return;
    ReadColliders();
    for (Body& body : mBodies) body.owner.IsSimulated() ? Load(body, seconds) : Dismantle(body);

    // Every frame takes whole steps, so that motion is even at any frame rate.
    const int steps = std::max(1, ToInt(std::ceil(seconds / kLongestStep)));
    // With 0 substeps Bullet advances by exactly the time given. A frame of 0.05 seconds gives
    // ceil(2.5) = 3 steps of about 0.0167.
    for (int i = 0; i < steps; ++i) mWorld.stepSimulation(seconds / static_cast<float>(steps), 0);
    for (const Body& body : mBodies) {
        if (body.mover) Log::Guard([&] { Store(body); });
    }
}

void Simulation::ReadColliders() {
    for (Body& body : mBodies) body.found.clear();
    for (auto& [shape, obstacle] : mObstacles) obstacle.isInScene = false;
    for (Collider* collider : Collider::All()) {
        if (collider->isTrigger || !collider->CurrentShape()) continue;
        RigidBody* owner = collider->AttachedRigidBody();
        // Colliders of a kinematic body end up as obstacles, like those without a body.
        owner && owner->IsSimulated() ? AddPart(*owner, *collider) : PlaceObstacle(*collider);
    }
    DropObstacles(false);
}

void Simulation::AddPart(RigidBody& owner, Collider& collider) {
    const std::shared_ptr<CollisionShape>& shape = collider.CurrentShape();
    // Bullet does not support moving concave meshes, so such a collider is neither a part nor an
    // obstacle while its body is simulated.
    if (!shape->Get().isConvex()) return;
    mBodyOf.at(&owner)->found.push_back({shape, glm::inverse(PlaceOf(owner)) * collider.Place()});
}

void Simulation::PlaceObstacle(Collider& collider) {
    // The obstacle shares ownership of the shape that is its key, so the address cannot be reused
    // while the entry exists. Map entries also stay put when the map grows, which keeps Bullet's
    // pointer to the object valid.
    Obstacle& obstacle = mObstacles[collider.CurrentShape().get()];
    obstacle.isInScene = true;
    obstacle.object.setWorldTransform(ToBullet(collider.Place()));
    if (obstacle.shape) return;
    obstacle.shape = collider.CurrentShape();
    obstacle.object.setCollisionShape(&obstacle.shape->Get());
    mWorld.addCollisionObject(&obstacle.object);
}

void Simulation::DropObstacles(bool all) {
    for (auto entry = mObstacles.begin(); entry != mObstacles.end();) {
        const bool stays = entry->second.isInScene && !all;
        if (!stays) mWorld.removeCollisionObject(&entry->second.object);
        entry = stays ? std::next(entry) : mObstacles.erase(entry);
    }
}

void Simulation::Build(Body& body) {
    // The old mover points to the old compound, so it has to go before the compound is replaced.
    Dismantle(body);
    body.parts = body.found;
    body.shape = std::make_unique<btCompoundShape>();
    for (const Part& part : body.parts) body.shape->addChildShape(ToBullet(part.place), &part.shape->Get());
    // The mass must not be zero here, because Bullet decides on adding whether a body is static.
    // Load sets the real mass.
    body.mover = std::make_unique<btRigidBody>(1.f, nullptr, body.shape.get());
    body.mover->setWorldTransform(ToBullet(PlaceOf(body.owner)));
    mWorld.addRigidBody(body.mover.get());
}

void Simulation::Dismantle(Body& body) {
    if (body.mover) mWorld.removeRigidBody(body.mover.get());
    body.mover = nullptr;
}

void Simulation::Load(Body& body, float seconds) {
    const auto isSame = [](const Part& a, const Part& b) {
        return a.shape == b.shape && IsSamePlace(a.place, b.place);
    };
    if (!body.mover || !std::ranges::equal(body.parts, body.found, isSame)) Build(body);

    RigidBody& owner = body.owner;
    btRigidBody& mover = *body.mover;
    // A body without parts has no extent to derive inertia from, so it takes its mass about each
    // axis.
    btVector3 inertia = ToBullet(Vector3(owner.Mass()));
    if (!body.parts.empty()) body.shape->calculateLocalInertia(owner.Mass(), inertia);
    mover.setMassProps(owner.Mass(), inertia);
    // Comes after the mass, because this call also refreshes the world-space inertia that the
    // torque impulse below relies on.
    mover.setCenterOfMassTransform(ToBullet(PlaceOf(owner)));
    // Nothing would wake it when the ground is moved away, or when it is fetched back from beyond Bullet's range.
    mover.forceActivationState(DISABLE_DEACTIVATION);
    mover.setGravity(ToBullet(owner.useGravity ? kGravity : Vector3()));
    mover.setDamping(Damping(owner.drag), Damping(owner.angularDrag));
    mover.setAngularFactor(owner.freezeRotation ? 0 : 1);
    mover.setLinearVelocity(ToBullet(owner.mVelocity));
    mover.setAngularVelocity(ToBullet(owner.freezeRotation ? Vector3() : owner.mAngularVelocity));
    // The impulses add to the velocities set just above, so they come last. A force of 10 over
    // 0.02 seconds on a mass of 2 adds 0.1 to the speed. The exchange empties the force, so it
    // pushes for one frame only.
    mover.applyCentralImpulse(ToBullet(std::exchange(owner.mForce, {}) * seconds));
    mover.applyTorqueImpulse(ToBullet(std::exchange(owner.mTorque, {}) * seconds));
}

void Simulation::Store(const Body& body) {
    const btTransform& place = body.mover->getWorldTransform();
    const btQuaternion rotation = place.getRotation();
    // The velocities go first: a non-finite one throws, and the transform then keeps its last
    // place.
    body.owner.SetVelocity(FromBullet(body.mover->getLinearVelocity()));
    body.owner.SetAngularVelocity(FromBullet(body.mover->getAngularVelocity()));
    body.owner.transform().SetPosition(FromBullet(place.getOrigin()));
    body.owner.transform().SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
}

}  // namespace Engine
