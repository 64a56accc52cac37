/*
 * Describes the physics classes to the engine script module, so that scripts can read and change
 * colliders and bodies. The kPhysics lambda registers the collider family first and the rigid body
 * second. Members bound through Property go by way of accessor functions, while those bound
 * through Field name the member itself.
 */
#include "orvik/script/LuaBinder.h"
#include "platform/binding/HitRecord.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/RigidBody.h"

namespace Orvik {
namespace {

// Bound as a method of Collider, with the collider as its first parameter. The result is optional,
// so a caller has to test it before reading a hit.
std::optional<RaycastHit> Raycast(Collider& collider, Ray ray, std::optional<float> maxDistance) {
    // Only a missing distance becomes endless: passing 5 casts 5 units, and passing 0 casts 0.
    return collider.Raycast(ray, maxDistance.value_or(Physics::kEndless));
}

// Collider goes first because the four shapes below name it as their base and take isTrigger,
// bounds and Raycast from it.
void ExportColliders(const Module& engine) {
    engine.Class<Collider, Behaviour>("Collider")
        .Field<&Collider::isTrigger>("isTrigger")
        .Property<&Collider::GetBounds>("bounds")
        .Property<&Collider::AttachedRigidBody>("attachedRigidBody")
        .Method<&Raycast>("Raycast");

    engine.Class<BoxCollider, Collider>("BoxCollider")
        .Field<&BoxCollider::center>("center")
        .Field<&BoxCollider::size>("size");

    // sharedMesh is replaced through its setter; convex has no accessor in between.
    engine.Class<MeshCollider, Collider>("MeshCollider")
        .Property<&MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh>("sharedMesh")
        .Field<&MeshCollider::convex>("convex");

    engine.Class<SphereCollider, Collider>("SphereCollider")
        .Field<&SphereCollider::center>("center")
        .Field<&SphereCollider::radius>("radius");

    engine.Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Field<&CapsuleCollider::center>("center")
        .Field<&CapsuleCollider::radius>("radius")
        .Field<&CapsuleCollider::height>("height")
        .Field<&CapsuleCollider::direction>("direction");
}

void ExportRigidBody(const Module& engine) {
    // A new member with a setter belongs under Property, as with mass, so that the setter runs on
    // assignment.
    engine.Class<RigidBody, Behaviour>("RigidBody")
        .Property<&RigidBody::Velocity, &RigidBody::SetVelocity>("velocity")
        .Property<&RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity>("angularVelocity")
        .Property<&RigidBody::Mass, &RigidBody::SetMass>("mass")
        .Field<&RigidBody::useGravity>("useGravity")
        .Field<&RigidBody::isKinematic>("isKinematic")
        .Field<&RigidBody::freezeRotation>("freezeRotation")
        .Field<&RigidBody::drag>("drag")
        .Field<&RigidBody::angularDrag>("angularDrag")
        .Method<&RigidBody::AddForce>("AddForce")
        .Method<&RigidBody::AddTorque>("AddTorque")
        .Method<&RigidBody::AddImpulse>("AddImpulse");
}

const Exports kPhysics([](const ScriptModules& modules) {
    ExportColliders(modules.engine);
    ExportRigidBody(modules.engine);
});

}  // namespace
}  // namespace Orvik
