#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/object/Component.h"

namespace Engine {

class PhysicsWorld;
struct RigidBodyRecord;

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,           // spread over the next step, divided by the mass
    Acceleration,    // spread over the next step, whatever the mass
    Impulse,         // at once, divided by the mass
    VelocityChange,  // at once, whatever the mass
};
BOOST_DESCRIBE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// Axes the simulation may not move or turn the body along; the values combine as bits.
enum class RigidBodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
BOOST_DESCRIBE_ENUM(RigidBodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
                    FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidBodyConstraints set, RigidBodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Puts its object under the simulation: the colliders on the object and its children (those
// without a nearer rigid body) move with it as one body. A kinematic body follows its transform
// and pushes dynamic ones; a dynamic body's pose is written to its transform after each step.
// The centre of mass is the object's origin.
class RigidBody : public Component {
public:
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;           // fraction of the velocity lost per second
    float m_AngularDrag = 0.05f;   // the same for the angular velocity
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidBodyConstraints m_Constraints = RigidBodyConstraints::None;

    ~RigidBody() override;

    glm::vec3 Velocity() const { return m_velocity; }
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const { return m_angularVelocity; }  // radians per second, world axes
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body to a world pose at the next step (a kinematic body sweeps there, a dynamic
    // one is placed there).
    void MovePosition(const glm::vec3& worldPosition) { m_movePosition = worldPosition; }
    void MoveRotation(const glm::quat& worldRotation) { m_moveRotation = worldRotation; }

    // Diagonal of the inertia tensor in the body's local axes (zero while not simulated).
    glm::vec3 InertiaTensor() const;

    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(RigidBody, (Component),
                         (m_Mass, m_Drag, m_AngularDrag, m_UseGravity, m_IsKinematic, m_Constraints), (), ())

private:
    friend class BulletScene;
    friend class PhysicsWorld;
    glm::vec3 Frozen(glm::vec3 v, RigidBodyConstraints x, RigidBodyConstraints y, RigidBodyConstraints z) const;

    PhysicsWorld* m_physics = nullptr;  // the world it is registered in
    RigidBodyRecord* m_record = nullptr;
    // The body's motion between steps: the simulation reads it before a step and writes it after.
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    bool m_velocityChanged = false;
    glm::vec3 m_force{0.0f};   // to spread over the next step
    glm::vec3 m_torque{0.0f};
    glm::vec3 m_angularAcceleration{0.0f};
    glm::vec3 m_angularImpulse{0.0f};  // applied just before the next step, through the inertia
    bool m_pushed = false;  // any of the four above is waiting for the next step
    std::optional<glm::vec3> m_movePosition;
    std::optional<glm::quat> m_moveRotation;
};

}  // namespace Engine
