/*
 * Describes the body's authored fields and enters the body in the simulation only while it is
 * enabled.
 */
#include "platform/engine/physics/RigidBody.h"

#include <fmt/core.h>

#include "platform/engine/physics/Simulation.h"
#include "platform/engine/scene/Fields.h"

namespace Engine {

const RegisterComponents<RigidBody> kRigidBody;

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Base<Behaviour>();
    fields("mass", &RigidBody::mMass)("useGravity", &RigidBody::useGravity)("isKinematic", &RigidBody::isKinematic);
    fields("freezeRotation", &RigidBody::freezeRotation);
    fields("drag", &RigidBody::drag)("angularDrag", &RigidBody::angularDrag);
}

void RigidBody::OnEnable() {
    Simulation::Get().Add(*this);
}

void RigidBody::OnDisable() {
    Simulation::Get().Remove(*this);
}

// Infinity or NaN in one component makes the length non-finite. The setters assign only what this
// returns, so a refused vector leaves the old value in place.
Vector3 RigidBody::Checked(Vector3 vector) const {
    if (std::isfinite(glm::length(vector))) return vector;
    throw RangeError(fmt::format("The motion given to \"{}\" is not finite", Name()));
}

}  // namespace Engine
