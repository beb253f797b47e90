#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class BulletScene;
class CastPath;
class Collider;
class ContactTracker;
class RigidBody;
class Transform;

// The simulation of one run, over Bullet. Colliders and rigid bodies join it when enabled and
// leave it when disabled or destroyed. Each step pushes the poses of static and kinematic
// colliders, simulates one fixed step, writes dynamic poses back to their transforms, then sends
// the trigger and collision callbacks.
//
// Queries see the simulation as the last step left it, plus colliders enabled since then at their
// current pose (SyncTransforms pushes every pose now). Objects whose destroy is pending are not
// reported.
class PhysicsWorld {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr std::size_t kNoCap = std::numeric_limits<std::size_t>::max();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    void Step(float seconds);
    void SyncTransforms();

    // First hit along the way, or none. A cast ignores colliders it starts inside of.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Collide);
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // The same cast made again each step along one straight way (a bullet's): `path` keeps, from
    // one step to the next, what it found about the stretch of way ahead. Hits as above.
    std::optional<RaycastHit> SphereCast(CastPath& path, const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance = kUnlimited,
                                         LayerMask layers = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::Collide);
    std::optional<RaycastHit> BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::vec3& direction, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                      float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the way, one hit each, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                       QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                          QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders on `ignoring` or below it are left out: a body's sweep past its own shapes.
    std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                       const glm::vec3& direction, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                       float maxDistance = kUnlimited, LayerMask layers = LayerMask::Everything(),
                                       QueryTriggers triggers = QueryTriggers::Collide,
                                       const Transform* ignoring = nullptr);
    // Colliders touching the sphere, nearest centre first, at most maxResults of them.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask layers = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::Collide,
                                         std::size_t maxResults = kNoCap);

    // Called by colliders and rigid bodies as they are enabled, disabled and destroyed.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    glm::vec3 InertiaTensor(const RigidBody& body) const;

    // The Bullet world underneath, for benchmarks that compare against it.
    BulletScene& Scene() { return *m_scene; }

private:
    std::unique_ptr<BulletScene> m_scene;
    std::unique_ptr<ContactTracker> m_contacts;
};

}  // namespace Engine
