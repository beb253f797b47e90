#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/TransformWatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapDispatcher.h"
#include "engine/physics/QueryBroadphase.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

class BulletScene;
class SceneObject;
class Transform;
struct RigidBodyRecord;

// A registered collider as the simulation holds it. It watches its collider's transform: a sync
// looks only at the records that moved or were touched since the last one.
struct ColliderRecord final : TransformWatcher {
    void OnTransformChanged() override { Touch(); }
    // Lists it for the next sync (once).
    void Touch();

    BulletScene* scene = nullptr;
    bool queued = false;  // listed for the next sync
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order: sorts callbacks the same way every run
    std::unique_ptr<btCollisionShape> shape;
    Collider::ShapeKey shapeKey{};
    RigidBodyRecord* owner = nullptr;  // the body it moves with; null when static
    bool part = false;                 // one of the owner's solid shapes rather than an object of its own
    std::unique_ptr<btCollisionObject> object;  // its own object: static, or a trigger following its owner
    // The pose last pushed to its own object, or its pose in the owner's frame when a part.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool trigger = false;
    int layer = 0;
    std::size_t slot = 0;             // its place in the scene's list
    std::uint64_t poseStamp = 0;       // the world stamp its own object's pose was last taken at
    glm::vec3 poseCenter{0.0f};        // and the collider's centre then
};

struct BodySettings {
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool useGravity = false;
    bool kinematic = false;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    bool operator==(const BodySettings&) const = default;
};

// A registered rigid body: one Bullet body whose shape is its solid colliders.
struct RigidBodyRecord {
    RigidBody* body = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCompoundShape> compound;  // when the parts are several or offset
    btEmptyShape noShape;                       // when it has no solid collider
    std::vector<ColliderRecord*> parts;         // by serial; compound child i is parts[i]
    std::vector<ColliderRecord*> attached;      // every collider it owns: its parts and its triggers
    std::size_t slot = 0;                       // its place in the scene's list
    bool rebuild = true;
    BodySettings applied;
    // The pose written to (dynamic) or read from (kinematic) the transform at the last step.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 stepVelocity{0.0f};  // during the last step, for collision reports
    bool straight = false;         // moved outside the Bullet world without turning in the last step
    bool Dynamic() const { return !applied.kinematic; }
};

// The Bullet side of the physics world: owns the Bullet world and keeps it in step with the
// registered colliders and rigid bodies.
class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& World() { return *m_world; }
    const btDiscreteDynamicsWorld& World() const { return *m_world; }
    QueryBroadphase& Broadphase() { return *m_broadphase; }
    // The pairs with a trigger that overlapped in the last step without Bullet's contact points
    // (the others are in the dispatcher's manifolds).
    const std::vector<OverlapDispatcher::Overlap>& TriggerOverlaps() const { return m_dispatcher->Overlaps(); }

    void Add(Collider& collider);
    // A record that moved or was touched: the next sync refreshes it.
    void Queue(ColliderRecord& record) { m_queued.push_back(&record); }
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    // Brings the Bullet world up to date with the scene: membership (new, removed, re-parented,
    // trigger flag), shapes (size, scale), body settings, and the poses of static and kinematic
    // colliders. Before a step it also hands over velocities and forces.
    void Sync(bool beforeStep);
    // What a query needs: the colliders and bodies that joined since the last sync, at their
    // current pose. Poses of the others stay as the last sync left them.
    void SyncIfChanged() {
        if (m_changed) SyncJoined();
    }
    void Simulate(float seconds);
    // Dynamic poses to their transforms, velocities to their rigid bodies.
    void WriteBack();

    // The collider a Bullet object (and compound child) stands for.
    const ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) const;
    static const RigidBodyRecord* BodyOf(const btCollisionObject& object);
    // Where a Bullet object sits in the scene: its collider's transform, or its body's.
    static const Transform* TransformOf(const btCollisionObject& object);
    static bool IsTrigger(const btCollisionObject& object) {
        return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    }
    // Still registered under the same serial (not disabled, destroyed or re-registered since).
    static bool IsLive(const Collider* collider, std::uint64_t serial);
    // Destroyed at the end of this frame, itself or with a parent: already out of the game.
    static bool IsBeingDestroyed(const SceneObject& object);
    glm::vec3 InertiaTensor(const RigidBody& body) const;

private:
    RigidBodyRecord* FindOwner(const Transform& transform) const;
    void SyncJoined();
    const std::vector<ColliderRecord*>& TakeJoined();
    void Compact();
    void AddObject(btCollisionObject& object, int group, bool still);
    void RemoveObject(btCollisionObject& object);
    void SetOwner(ColliderRecord& record, RigidBodyRecord* owner);
    void ResolveOwner(ColliderRecord& record, bool lookAgain = false);
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void EnsureShape(ColliderRecord& record);
    void RefreshShape(ColliderRecord& record);
    void RefreshOwnObject(ColliderRecord& record, bool beforeStep);
    void RefreshBody(RigidBodyRecord& body, bool beforeStep);
    bool RefreshPartPoses(RigidBodyRecord& body);
    void Rebuild(RigidBodyRecord& body);
    void Readd(btCollisionObject& object, int group);
    bool HasDynamicBodyInWorld() const;
    void DetectCollisions(float seconds);
    void MoveFreeBodies(float seconds);
    bool MoveStraight(RigidBodyRecord& body, float seconds);
    void RebalanceStaticTree();

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<OverlapDispatcher> m_dispatcher;
    std::unique_ptr<QueryBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btOverlapFilterCallback> m_pairFilter;

    // Colliders in no particular order (a removal moves the last one into the gap); bodies in
    // registration order, a removal leaving an empty slot until the next sync closes the gaps, so
    // that removing one costs the same however many there are.
    std::vector<std::unique_ptr<ColliderRecord>> m_colliders;
    std::vector<std::unique_ptr<RigidBodyRecord>> m_bodies;
    bool m_gaps = false;
    // Moved or touched since the last sync, and those the sync is visiting.
    std::vector<ColliderRecord*> m_queued;
    std::vector<ColliderRecord*> m_visiting;
    std::uint64_t m_parentChanges = 0;  // Transform::ParentChanges() at the last sync
    // Registered since the last sync: what a query brings in before it runs.
    std::vector<ColliderRecord*> m_joinedColliders;
    std::vector<RigidBodyRecord*> m_joinedBodies;
    std::vector<ColliderRecord*> m_joining;  // what TakeJoined hands over
    std::vector<const Transform*> m_below;    // and the transforms it has still to look under
    std::unordered_multimap<const SceneObject*, RigidBodyRecord*> m_bodyByObject;
    // Shapes replaced since the last sync: Bullet may still point at them until then.
    std::vector<std::unique_ptr<btCollisionShape>> m_retired;
    std::uint64_t m_nextSerial = 1;
    int m_staticLeaves = 0;  // the still boxes' tree size when it was last looked at
    bool m_changed = false;
};

}  // namespace Engine
