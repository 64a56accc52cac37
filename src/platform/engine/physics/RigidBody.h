#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Engine {

// Lets gravity, forces and collisions move its object, in scaled time, before each frame's Update. Its shape is the
// solid colliders on the object and below it; its centre of mass is the object's origin. The object may still be put
// somewhere else at any time. What is not finite is refused with a RangeError.
class RigidBody : public Behaviour {
public:
    static void Describe(Fields<RigidBody>& fields);

    Vector3 Velocity() const { return mVelocity; }
    void SetVelocity(Vector3 velocity) { mVelocity = Checked(velocity); }
    // In radians a second.
    Vector3 AngularVelocity() const { return mAngularVelocity; }
    void SetAngularVelocity(Vector3 velocity) { mAngularVelocity = Checked(velocity); }

    float Mass() const { return Clamp(mMass, 1e-4f, 1e9f); }
    void SetMass(float mass) { mMass = mass; }

    // These push for the length of the next frame.
    void AddForce(Vector3 force) { mForce = Checked(mForce + force); }
    void AddTorque(Vector3 torque) { mTorque = Checked(mTorque + torque); }
    void AddImpulse(Vector3 impulse) { SetVelocity(mVelocity + impulse / Mass()); }

    bool IsSimulated() const { return IsActiveAndEnabled() && !isKinematic; }

    bool useGravity = true;
    // Only its transform moves it, and its colliders are obstacles like any other.
    bool isKinematic = false;
    bool freezeRotation = false;
    // How fast it slows down: by about this fraction of its speed a second.
    float drag = 0;
    float angularDrag = 0.05f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;

    Vector3 Checked(Vector3 vector) const;

    float mMass = 1;
    Vector3 mVelocity;
    Vector3 mAngularVelocity;
    Vector3 mForce;
    Vector3 mTorque;
};

}  // namespace Engine
