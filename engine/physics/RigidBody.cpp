/*
 * Queues pushes on a body between physics steps and ties its registration to being enabled.
 * Forces, torques and angular impulses add up in fields marked by m_pushed, while direct velocity
 * changes land in the stored velocities and set m_velocityChanged. Nothing here moves the object;
 * the simulation picks these fields up at the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::RigidBody)

namespace Engine {

RigidBody::~RigidBody() {
    if (m_physics) m_physics->Unregister(*this);
}

void RigidBody::OnEnabled() { GetWorld().GetPhysics().Register(*this); }

void RigidBody::OnDisabled() {
    if (m_physics) m_physics->Unregister(*this);
}

glm::vec3 RigidBody::Frozen(glm::vec3 v, RigidBodyConstraints x, RigidBodyConstraints y,
                            RigidBodyConstraints z) const {
    // HasFlag wants every bit of the flag, so a combined value works per axis: FreezePosition is
    // 14, and 14 & 4 == 4 freezes y.
    if (HasFlag(m_Constraints, x)) v.x = 0.0f;
    if (HasFlag(m_Constraints, y)) v.y = 0.0f;
    if (HasFlag(m_Constraints, z)) v.z = 0.0f;
    return v;
}

void RigidBody::SetVelocity(const glm::vec3& velocity) {
    // Stored as given: constraints are applied only by the callers that add a change through
    // Frozen.
    m_velocity = velocity;
    m_velocityChanged = true;
}

void RigidBody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    m_angularVelocity = radiansPerSecond;
    m_velocityChanged = true;
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    // A zero or negative mass counts as 1, which keeps the impulse division finite.
    const float mass = m_Mass > 0.0f ? m_Mass : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            m_force += force;
            m_pushed = true;
            break;
        case ForceMode::Acceleration:
            // Scaled by mass to share m_force: 3 at mass 2 adds 6.
            m_force += force * mass;
            m_pushed = true;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: {
            const glm::vec3 change = mode == ForceMode::Impulse ? force / mass : force;
            if (m_IsKinematic) return;
            SetVelocity(m_velocity + Frozen(change, RigidBodyConstraints::FreezePositionX,
                                            RigidBodyConstraints::FreezePositionY,
                                            RigidBodyConstraints::FreezePositionZ));
            break;
        }
    }
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (mode != ForceMode::VelocityChange) m_pushed = true;
    switch (mode) {
        case ForceMode::Force: m_torque += torque; break;
        // Kept apart from m_torque, since turning it into a torque would need the inertia tensor,
        // not just the mass.
        case ForceMode::Acceleration: m_angularAcceleration += torque; break;
        case ForceMode::Impulse: m_angularImpulse += torque; break;
        case ForceMode::VelocityChange:
            if (m_IsKinematic) return;
            SetAngularVelocity(m_angularVelocity + Frozen(torque, RigidBodyConstraints::FreezeRotationX,
                                                          RigidBodyConstraints::FreezeRotationY,
                                                          RigidBodyConstraints::FreezeRotationZ));
            break;
    }
}

glm::vec3 RigidBody::InertiaTensor() const { return m_physics ? m_physics->InertiaTensor(*this) : glm::vec3(0.0f); }

}  // namespace Engine
