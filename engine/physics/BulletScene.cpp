#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

int LayerBit(int layer) { return static_cast<int>(1u << std::clamp(layer, 0, 31)); }

// Bullet damps by (1 - d)^dt; the engine's drag removes drag x dt of the velocity per step.
float Damping(float drag) {
    const float dt = Time::kFixedStep;
    const float kept = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    return std::clamp(1.0f - std::pow(kept, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 Factors(RigidBodyConstraints set, RigidBodyConstraints x, RigidBodyConstraints y, RigidBodyConstraints z) {
    return {HasFlag(set, x) ? 0.0f : 1.0f, HasFlag(set, y) ? 0.0f : 1.0f, HasFlag(set, z) ? 0.0f : 1.0f};
}

BodySettings SettingsOf(const RigidBody& body) {
    return {body.m_Mass, body.m_Drag, body.m_AngularDrag, body.m_UseGravity, body.m_IsKinematic, body.m_Constraints};
}

// Inertia of the shape's bounding box: what Bullet does for compounds, and the only sensible
// answer for shapes that have none of their own.
btVector3 BoxInertia(const btCollisionShape& shape, float mass) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 e = max - min;
    return mass / 12.0f * btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(),
                                    e.x() * e.x() + e.y() * e.y());
}

bool IsIdentity(const glm::vec3& p, const glm::quat& q) {
    return glm::dot(p, p) < 1e-12f && std::abs(std::abs(q.w) - 1.0f) < 1e-7f;
}

// Which pairs Bullet looks at: static colliders never meet each other, triggers meet anything
// that has a rigid body (kinematic included, which Bullet's default filter skips), solid shapes
// meet when at least one side is dynamic. A body never meets its own triggers.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        if (proxy0->m_collisionFilterGroup == 0 || proxy1->m_collisionFilterGroup == 0) return false;
        const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const RigidBodyRecord* bodyA = BulletScene::BodyOf(a);
        const RigidBodyRecord* bodyB = BulletScene::BodyOf(b);
        if (bodyA && bodyA == bodyB) return false;
        if (BulletScene::IsTrigger(a) || BulletScene::IsTrigger(b)) return bodyA || bodyB;
        return (bodyA && bodyA->Dynamic()) || (bodyB && bodyB->Dynamic());
    }
};

// Bullet's default preallocates room for 4,096 contact manifolds and as many pair algorithms
// (3.6 MB); a level touches a few dozen at a time, and past the pool Bullet allocates as it goes.
std::unique_ptr<btDefaultCollisionConfiguration> SmallPoolConfiguration() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

BulletScene::BulletScene()
    : m_configuration(SmallPoolConfiguration()),
      m_dispatcher(std::make_unique<OverlapDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<QueryBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_configuration.get())),
      m_pairFilter(std::make_unique<PairFilter>()) {
    m_world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    m_world->getPairCache()->setOverlapFilterCallback(m_pairFilter.get());
    // Only what is awake has its box refreshed by a step (see Attach).
    m_world->setForceUpdateAllAabbs(false);
    // A box that leaves its entry in the broadphase's moving tree is filed again and paired again
    // against both trees (some 900 instructions), and the runner's triggers outran Bullet's slack
    // of 5 cm every step. An entry stretched ahead of its move by its own half size is filed again
    // only every few steps; the pairs it meets early are tested exactly all the same.
    m_broadphase->setVelocityPrediction(1.0f);
}

BulletScene::~BulletScene() {
    for (auto& body : m_bodies)
        if (body && body->object && body->object->isInWorld()) m_world->removeRigidBody(body->object.get());
    for (auto& record : m_colliders) {
        if (record->object) RemoveObject(*record->object);
        record->collider->GetTransform().Unwatch(*record);
    }
}

void ColliderRecord::Touch() {
    if (queued) return;
    queued = true;
    scene->Queue(*this);
}

// ---- registration -------------------------------------------------------------------------

void BulletScene::Add(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->scene = this;
    record->collider = &collider;
    record->serial = m_nextSerial++;
    collider.m_record = record.get();
    collider.GetTransform().Watch(*record);
    record->slot = m_colliders.size();
    m_joinedColliders.push_back(record.get());
    m_colliders.push_back(std::move(record));
    m_changed = true;
}

void BulletScene::Remove(Collider& collider) {
    ColliderRecord* record = collider.m_record;
    if (!record) return;
    Detach(*record);
    // A compound may still hold the shape until its owner is rebuilt.
    if (record->shape) m_retired.push_back(std::move(record->shape));
    if (record->owner) std::erase(record->owner->attached, record);
    std::erase(m_joinedColliders, record);
    if (record->queued) std::erase(m_queued, record);
    collider.GetTransform().Unwatch(*record);
    collider.m_record = nullptr;
    // The last record takes its slot.
    const std::unique_ptr<ColliderRecord> removed = std::move(m_colliders[record->slot]);
    if (removed->slot + 1 != m_colliders.size()) {
        m_colliders[removed->slot] = std::move(m_colliders.back());
        m_colliders[removed->slot]->slot = removed->slot;
    }
    m_colliders.pop_back();
    m_changed = true;
}

void BulletScene::Add(RigidBody& body) {
    auto record = std::make_unique<RigidBodyRecord>();
    record->body = &body;
    record->serial = m_nextSerial++;
    body.m_record = record.get();
    m_bodyByObject.emplace(&body.GetSceneObject(), record.get());
    record->slot = m_bodies.size();
    m_joinedBodies.push_back(record.get());
    m_bodies.push_back(std::move(record));
    m_changed = true;
}

void BulletScene::Remove(RigidBody& body) {
    RigidBodyRecord* record = body.m_record;
    if (!record) return;
    // Its colliders become unattached; the next sync finds them a new owner or makes them static.
    for (ColliderRecord* collider : record->attached) {
        Detach(*collider);
        collider->owner = nullptr;
        m_joinedColliders.push_back(collider);
    }
    if (record->object && record->object->isInWorld()) m_world->removeRigidBody(record->object.get());
    if (record->compound) m_retired.push_back(std::move(record->compound));
    body.m_record = nullptr;
    std::erase(m_joinedBodies, record);
    for (auto [it, end] = m_bodyByObject.equal_range(&body.GetSceneObject()); it != end; ++it)
        if (it->second == record) {
            m_bodyByObject.erase(it);
            break;
        }
    m_bodies[record->slot].reset();
    m_gaps = true;
    m_changed = true;
}

bool BulletScene::IsLive(const Collider* collider, std::uint64_t serial) {
    return collider && collider->m_record && collider->m_record->serial == serial &&
           !IsBeingDestroyed(collider->GetSceneObject());
}

bool BulletScene::IsBeingDestroyed(const SceneObject& object) {
    // A destroy takes the children along, but only marks the object it was asked for.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->Owner().IsDestroyPending()) return true;
    return false;
}

// ---- lookups ------------------------------------------------------------------------------

const ColliderRecord* BulletScene::ColliderAt(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == kColliderObject) return static_cast<const ColliderRecord*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto& parts = static_cast<const RigidBodyRecord*>(object.getUserPointer())->parts;
    if (parts.size() == 1) return parts.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= parts.size()) return nullptr;
    return parts[static_cast<std::size_t>(childIndex)];
}

const RigidBodyRecord* BulletScene::BodyOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject) return static_cast<const RigidBodyRecord*>(object.getUserPointer());
    if (object.getUserIndex() == kColliderObject) return static_cast<const ColliderRecord*>(object.getUserPointer())->owner;
    return nullptr;
}

const Transform* BulletScene::TransformOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject)
        return &static_cast<const RigidBodyRecord*>(object.getUserPointer())->body->GetTransform();
    if (object.getUserIndex() == kColliderObject)
        return &static_cast<const ColliderRecord*>(object.getUserPointer())->collider->GetTransform();
    return nullptr;
}

glm::vec3 BulletScene::InertiaTensor(const RigidBody& body) const {
    if (!body.m_record || !body.m_record->object) return glm::vec3(0.0f);
    const btVector3 inverse = body.m_record->object->getInvInertiaDiagLocal();
    const auto invert = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

RigidBodyRecord* BulletScene::FindOwner(const Transform& transform) const {
    if (m_bodyByObject.empty()) return nullptr;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        // Of several bodies on one object, the one registered first.
        RigidBodyRecord* found = nullptr;
        for (auto [it, end] = m_bodyByObject.equal_range(&t->Owner()); it != end; ++it)
            if (!found || it->second->serial < found->serial) found = it->second;
        if (found) return found;
    }
    return nullptr;
}

// ---- sync ---------------------------------------------------------------------------------

void BulletScene::Compact() {
    std::erase(m_bodies, nullptr);
    for (std::size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->slot = i;
    m_gaps = false;
}

void BulletScene::Sync(bool beforeStep) {
    m_changed = false;
    if (m_gaps) Compact();
    for (ColliderRecord* record : TakeJoined()) {
        ResolveOwner(*record, true);
        record->Touch();
    }
    // Only what moved or was touched; in registration order, as Bullet files new objects.
    m_visiting.swap(m_queued);
    std::sort(m_visiting.begin(), m_visiting.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    for (ColliderRecord* record : m_visiting) record->queued = false;
    // A collider changes owner only when something was moved under another parent.
    const bool reparented = Transform::ParentChanges() != m_parentChanges;
    m_parentChanges = Transform::ParentChanges();
    for (ColliderRecord* record : m_visiting) ResolveOwner(*record, reparented);
    for (ColliderRecord* record : m_visiting) RefreshShape(*record);
    for (auto& body : m_bodies) RefreshBody(*body, beforeStep);
    for (ColliderRecord* record : m_visiting)
        if (record->object) RefreshOwnObject(*record, beforeStep);
    // Bodies placed just now took their triggers along: those follow at once (and are looked at
    // again next time).
    for (ColliderRecord* record : m_queued)
        if (record->object) RefreshOwnObject(*record, beforeStep);
    m_visiting.clear();
    m_retired.clear();
}

const std::vector<ColliderRecord*>& BulletScene::TakeJoined() {
    // A body that joined takes over the colliders below it; those of a body that left are
    // already listed. The lists keep their room from step to step (bullets join every few).
    m_joining.clear();
    m_joining.swap(m_joinedColliders);
    for (const RigidBodyRecord* body : m_joinedBodies) {
        m_below.assign(1, &body->body->GetTransform());
        while (!m_below.empty()) {
            const Transform* t = m_below.back();
            m_below.pop_back();
            for (const auto& component : t->Owner().Components())
                if (const auto* collider = ComponentCast<Collider>(component.get()); collider && collider->m_record)
                    m_joining.push_back(collider->m_record);
            m_below.insert(m_below.end(), t->Children().begin(), t->Children().end());
        }
    }
    m_joinedBodies.clear();
    return m_joining;
}

void BulletScene::SyncJoined() {
    m_changed = false;
    const std::vector<ColliderRecord*>& joined = TakeJoined();
    for (ColliderRecord* record : joined) ResolveOwner(*record, true);
    for (ColliderRecord* record : joined) {
        RefreshShape(*record);
        record->Touch();  // the next step looks at it whole
    }
    for (auto& body : m_bodies)
        if (body && (body->rebuild || !body->object)) RefreshBody(*body, false);
}

void BulletScene::SetOwner(ColliderRecord& record, RigidBodyRecord* owner) {
    if (record.owner == owner) return;
    if (record.owner) std::erase(record.owner->attached, &record);
    record.owner = owner;
    if (owner) owner->attached.push_back(&record);
}

void BulletScene::ResolveOwner(ColliderRecord& record, bool lookAgain) {
    const Collider& collider = *record.collider;
    // The owner changes only when a body joins or leaves, or something moves under another
    // parent: then the caller asks to look again.
    RigidBodyRecord* const owner = lookAgain ? FindOwner(collider.GetTransform()) : record.owner;
    const bool part = owner && !collider.m_IsTrigger;
    if (owner == record.owner && part == record.part && (part || record.object)) return;
    Detach(record);
    SetOwner(record, owner);
    record.part = part;
    Attach(record);
}

void BulletScene::Attach(ColliderRecord& record) {
    EnsureShape(record);
    if (record.part) {
        auto& parts = record.owner->parts;
        parts.insert(std::upper_bound(parts.begin(), parts.end(), &record,
                                      [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; }),
                     &record);
        record.owner->rebuild = true;
        return;
    }
    const Collider& collider = *record.collider;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    object->setUserPointer(&record);
    object->setUserIndex(kColliderObject);
    record.trigger = collider.m_IsTrigger;
    object->setCollisionFlags((record.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                              (record.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Static colliders sleep: Bullet skips their boxes, and the sync refreshes one only when its
    // collider moved. A trigger following a body stays awake, as a pair needs one awake side.
    object->forceActivationState(record.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    record.position = collider.WorldCenter();
    record.rotation = collider.GetTransform().Rotation();
    object->setWorldTransform(ToBullet(record.position, record.rotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    record.layer = collider.GetSceneObject().Layer();
    AddObject(*object, LayerBit(record.layer), !record.owner);
    record.object = std::move(object);
}

void BulletScene::Detach(ColliderRecord& record) {
    if (record.part && record.owner) {
        std::erase(record.owner->parts, &record);
        record.owner->rebuild = true;
    }
    if (record.object) {
        RemoveObject(*record.object);
        record.object.reset();
    }
    record.part = false;
}

void BulletScene::EnsureShape(ColliderRecord& record) {
    if (record.shape) return;
    const glm::vec3 scale = record.collider->GetTransform().LossyScale();
    record.shapeKey = record.collider->ShapeParameters(scale);
    record.shape = record.collider->CreateShape(scale);
}

void BulletScene::RefreshShape(ColliderRecord& record) {
    const glm::vec3 scale = record.collider->GetTransform().LossyScale();
    const Collider::ShapeKey key = record.collider->ShapeParameters(scale);
    if (key == record.shapeKey) return;
    record.shapeKey = key;
    m_retired.push_back(std::move(record.shape));
    record.shape = record.collider->CreateShape(scale);
    if (record.part) {
        record.owner->rebuild = true;
    } else if (record.object) {
        record.object->setCollisionShape(record.shape.get());
        Readd(*record.object, LayerBit(record.layer));
    }
}

void BulletScene::Readd(btCollisionObject& object, int group) {
    // Cached pairs and algorithms belong to the old shape and flags: start afresh.
    const bool still = object.getWorldArrayIndex() < 0;
    RemoveObject(object);
    AddObject(object, group, still);
}

void BulletScene::AddObject(btCollisionObject& object, int group, bool still) {
    if (!still) {
        m_world->addCollisionObject(&object, group, -1);
        return;
    }
    // A static collider stays out of Bullet's list of objects, which every step walks whole
    // (boxes, islands, kinematic states): the broadphase alone knows it, which is all its pairs
    // and the queries need. Its box is what Bullet's own add would give it.
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(m_broadphase->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                         group, -1, m_dispatcher.get()));
}

void BulletScene::RemoveObject(btCollisionObject& object) {
    if (object.getWorldArrayIndex() >= 0) {
        m_world->removeCollisionObject(&object);
        return;
    }
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher.get());
    m_broadphase->destroyProxy(proxy, m_dispatcher.get());
    object.setBroadphaseHandle(nullptr);
}

void BulletScene::RefreshOwnObject(ColliderRecord& record, bool beforeStep) {
    const Collider& collider = *record.collider;
    btCollisionObject& object = *record.object;
    const int layer = collider.GetSceneObject().Layer();
    if (layer != record.layer) {
        record.layer = layer;
        object.getBroadphaseHandle()->m_collisionFilterGroup = LayerBit(layer);
    }
    if (collider.m_IsTrigger != record.trigger) {
        record.trigger = collider.m_IsTrigger;
        object.setCollisionFlags(record.trigger ? object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                : object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
        Readd(object, LayerBit(layer));
    }
    // Idle scenery costs a comparison: its transform has not changed since the last look.
    const std::uint64_t stamp = collider.GetTransform().WorldStamp();
    if (stamp == record.poseStamp && collider.m_Center == record.poseCenter) return;
    record.poseStamp = stamp;
    record.poseCenter = collider.m_Center;
    const glm::vec3 position = collider.WorldCenter();
    const glm::quat rotation = collider.GetTransform().Rotation();
    if (position == record.position && rotation == record.rotation) return;
    record.position = position;
    record.rotation = rotation;
    object.setWorldTransform(ToBullet(position, rotation));
    // A step boxes only what is awake and in Bullet's list of objects; the others are boxed here
    // and only here, and queries between steps need their boxes now.
    if (!beforeStep || !object.isActive() || object.getWorldArrayIndex() < 0) m_world->updateSingleAabb(&object);
}

bool BulletScene::RefreshPartPoses(RigidBodyRecord& body) {
    if (body.parts.empty()) return false;  // a bullet: nothing to place
    const Transform& transform = body.body->GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat inverse = glm::inverse(transform.Rotation());
    bool changed = false;
    for (ColliderRecord* part : body.parts) {
        const glm::vec3 position = inverse * (part->collider->WorldCenter() - origin);
        const glm::quat rotation = glm::normalize(inverse * part->collider->GetTransform().Rotation());
        if (position == part->position && rotation == part->rotation) continue;
        part->position = position;
        part->rotation = rotation;
        changed = true;
    }
    return changed;
}

void BulletScene::RefreshBody(RigidBodyRecord& body, bool beforeStep) {
    RigidBody& component = *body.body;
    Transform& transform = component.GetTransform();
    if (component.m_movePosition) transform.SetPosition(*component.m_movePosition);
    if (component.m_moveRotation) transform.SetRotation(*component.m_moveRotation);
    component.m_movePosition.reset();
    component.m_moveRotation.reset();

    if (SettingsOf(component) != body.applied) body.rebuild = true;
    const bool posesChanged = RefreshPartPoses(body);
    const bool wantDirect = body.parts.size() == 1 && IsIdentity(body.parts[0]->position, body.parts[0]->rotation);
    const bool haveDirect = body.object && !body.compound && !body.parts.empty();
    if (!body.object || wantDirect != haveDirect) body.rebuild = true;
    if (body.rebuild) {
        Rebuild(body);
    } else if (posesChanged && body.compound) {
        for (std::size_t i = 0; i < body.parts.size(); ++i)
            body.compound->updateChildTransform(static_cast<int>(i), ToBullet(body.parts[i]->position, body.parts[i]->rotation),
                                                false);
        body.compound->recalculateLocalAabb();
    }

    btRigidBody& object = *body.object;
    if (object.isInWorld()) {
        int group = 0;
        for (const ColliderRecord* part : body.parts) group |= LayerBit(part->collider->GetSceneObject().Layer());
        object.getBroadphaseHandle()->m_collisionFilterGroup = group;
    }

    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const bool moved = position != body.position || rotation != body.rotation;
    body.position = position;
    body.rotation = rotation;
    if (body.applied.kinematic) {
        // Only the pose: Bullet derives the kinematic velocity from where the body was.
        if (moved) object.setWorldTransform(ToBullet(position, rotation));
    } else if (moved) {
        // The game placed a dynamic body: take it there.
        object.setCenterOfMassTransform(ToBullet(position, rotation));
    }
    if (!beforeStep && (moved || posesChanged) && object.isInWorld()) m_world->updateSingleAabb(&object);

    if (!beforeStep || body.applied.kinematic) return;
    if (component.m_velocityChanged) {
        object.setLinearVelocity(ToBullet(component.m_velocity));
        object.setAngularVelocity(ToBullet(component.m_angularVelocity));
        component.m_velocityChanged = false;
    }
    body.stepVelocity = ToGlm(object.getLinearVelocity());
    // Most bodies are pushed and turned by nothing most steps (bullets never): adding nothing is
    // left out.
    if (!component.m_pushed) return;
    component.m_pushed = false;
    const glm::vec3 none(0.0f);
    if (component.m_force != none) object.applyCentralForce(ToBullet(component.m_force));
    if (component.m_torque != none || component.m_angularAcceleration != none) {
        // Torque that accelerates whatever the mass: through the inertia, in world axes.
        const btMatrix3x3& basis = object.getWorldTransform().getBasis();
        const btVector3 inverseInertia = object.getInvInertiaDiagLocal();
        btVector3 local = basis.transpose() * ToBullet(component.m_angularAcceleration);
        for (int i = 0; i < 3; ++i) local[i] = inverseInertia[i] != 0.0f ? local[i] / inverseInertia[i] : 0.0f;
        object.applyTorque(ToBullet(component.m_torque) + basis * local);
    }
    if (component.m_angularImpulse != none) object.applyTorqueImpulse(ToBullet(component.m_angularImpulse));
    component.m_force = component.m_torque = component.m_angularAcceleration = component.m_angularImpulse = none;
}

void BulletScene::Rebuild(RigidBodyRecord& body) {
    RigidBody& component = *body.body;
    if (body.object && body.object->isInWorld()) m_world->removeRigidBody(body.object.get());
    if (body.compound) m_retired.push_back(std::move(body.compound));

    btCollisionShape* shape = &body.noShape;
    if (body.parts.size() == 1 && IsIdentity(body.parts[0]->position, body.parts[0]->rotation)) {
        shape = body.parts[0]->shape.get();
    } else if (!body.parts.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
        for (const ColliderRecord* part : body.parts)
            body.compound->addChildShape(ToBullet(part->position, part->rotation), part->shape.get());
        shape = body.compound.get();
    }

    body.applied = SettingsOf(component);
    const BodySettings& s = body.applied;
    const float mass = s.kinematic ? 0.0f : std::max(s.mass, 1e-4f);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!s.kinematic) {
        if (body.parts.empty())
            inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;  // a ball of radius 0.5
        else if (shape->isConvex())
            shape->calculateLocalInertia(mass, inertia);
        else
            inertia = BoxInertia(*shape, mass);
    }

    const Transform& transform = component.GetTransform();
    if (!body.object) {
        body.object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body.object->setUserPointer(&body);
        body.object->setUserIndex(kBodyObject);
        body.position = transform.Position();
        body.rotation = transform.Rotation();
        body.object->setCenterOfMassTransform(ToBullet(body.position, body.rotation));
    } else {
        body.object->setCollisionShape(shape);
        body.object->setMassProps(mass, inertia);
    }
    btRigidBody& object = *body.object;
    object.setCollisionFlags(s.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    object.forceActivationState(DISABLE_DEACTIVATION);
    object.setDamping(Damping(s.drag), Damping(s.angularDrag));
    object.setLinearFactor(Factors(s.constraints, RigidBodyConstraints::FreezePositionX,
                                   RigidBodyConstraints::FreezePositionY, RigidBodyConstraints::FreezePositionZ));
    object.setAngularFactor(Factors(s.constraints, RigidBodyConstraints::FreezeRotationX,
                                    RigidBodyConstraints::FreezeRotationY, RigidBodyConstraints::FreezeRotationZ));
    object.setFlags(s.useGravity ? object.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.updateInertiaTensor();
    // A body without a solid shape touches nothing: it moves outside the Bullet world (see
    // MoveFreeBodies), which then neither boxes nor pairs it. Its triggers follow it as they would.
    if (!body.parts.empty()) {
        int group = 0;
        for (const ColliderRecord* part : body.parts) group |= LayerBit(part->collider->GetSceneObject().Layer());
        m_world->addRigidBody(&object, group, -1);
    }
    object.setGravity(s.useGravity ? m_world->getGravity() : btVector3(0.0f, 0.0f, 0.0f));
    if (s.kinematic) {
        object.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        object.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        object.setLinearVelocity(ToBullet(component.m_velocity));
        object.setAngularVelocity(ToBullet(component.m_angularVelocity));
    }
    component.m_velocityChanged = false;
    body.rebuild = false;
}

void BulletScene::Simulate(float seconds) {
    // Bullet keeps contact points from step to step and drops one only once it has drifted
    // apart; a point made while a shape sat deep inside a trigger can outlive the overlap. No
    // solver needs trigger points, so those of the triggers that still get them (against meshes
    // and compound bodies) are found afresh every step.
    for (int i = 0; i < m_dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *m_dispatcher->getManifoldByIndexInternal(i);
        if (IsTrigger(*manifold.getBody0()) || IsTrigger(*manifold.getBody1())) manifold.clearManifold();
    }
    // One step of exactly `seconds`: the frame loop already cut time into fixed steps.
    if (HasDynamicBodyInWorld())
        m_world->stepSimulation(seconds, 0, seconds);
    else
        DetectCollisions(seconds);
    MoveFreeBodies(seconds);
    RebalanceStaticTree();
}

bool BulletScene::HasDynamicBodyInWorld() const {
    const auto& bodies = m_world->getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        if (!bodies[i]->isKinematicObject()) return true;
    return false;
}

void BulletScene::DetectCollisions(float seconds) {
    // With nothing in the Bullet world for the solver to move (a level runs mostly on triggers
    // and kinematic bodies), a step is the part of Bullet's that finds the touching pairs, and
    // the kinematic bodies' velocities taken from their moves, without its islands and solver.
    const auto& bodies = m_world->getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        if (bodies[i]->getActivationState() != ISLAND_SLEEPING) bodies[i]->saveKinematicState(seconds);
    btDispatcherInfo& info = m_world->getDispatchInfo();
    info.m_timeStep = seconds;
    info.m_stepCount = 0;
    m_world->performDiscreteCollisionDetection();
}

void BulletScene::RebalanceStaticTree() {
    // Bullet files a sleeping collider into its tree of still boxes one by one, and scenery laid
    // out row by row grows it into a chain that every cast walks down (a level's 31 boxes stood
    // 20 deep, a big scene's over a hundred). Whenever that tree has changed and stands more than
    // twice as deep as a balanced one, it is rebuilt balanced.
    btDbvt& tree = m_broadphase->m_sets[QueryBroadphase::FIXED_SET];
    if (tree.m_leaves == m_staticLeaves) return;
    m_staticLeaves = tree.m_leaves;
    if (!tree.m_root) return;
    const int balanced = std::bit_width(static_cast<unsigned>(tree.m_leaves));
    if (btDbvt::maxdepth(tree.m_root) <= 2 * balanced + 1) return;
    // Split by halves all the way down: Bullet's default pairs up the last 128 boxes of each
    // part bottom-up, which takes a quarter of a second for 2,000 boxes.
    tree.optimizeTopDown(2);
}

bool BulletScene::MoveStraight(RigidBodyRecord& body, float seconds) {
    // A body that neither falls, is pushed nor turns (a bullet) only slides: Bullet's own
    // damping, velocity and position steps, done here in the same float operations, and its
    // rotation left exactly as the game set it (Bullet's step would round it through a matrix).
    btRigidBody& object = *body.object;
    const btVector3 zero(0.0f, 0.0f, 0.0f);
    if (body.applied.useGravity || object.getTotalForce() != zero || object.getTotalTorque() != zero ||
        object.getAngularVelocity() != zero)
        return false;
    btVector3 velocity = object.getLinearVelocity();
    if (object.getLinearDamping() != 0.0f) velocity *= std::pow(1.0f - object.getLinearDamping(), seconds);
    velocity += object.getTotalForce() * (object.getInvMass() * seconds);
    object.setLinearVelocity(velocity);
    btTransform& pose = object.getWorldTransform();
    pose.setOrigin(pose.getOrigin() + velocity * seconds);
    object.setInterpolationWorldTransform(pose);
    object.setInterpolationLinearVelocity(velocity);
    return true;
}

void BulletScene::MoveFreeBodies(float seconds) {
    // The same stages a step takes a lone body through: gravity, damping, forces, then the pose.
    for (auto& body : m_bodies) {
        body->straight = false;
        if (!body->object || body->object->isInWorld()) continue;
        btRigidBody& object = *body->object;
        if (body->applied.kinematic) {
            object.saveKinematicState(seconds);
            continue;
        }
        body->straight = MoveStraight(*body, seconds);
        if (body->straight) continue;
        if (body->applied.useGravity) object.setGravity(m_world->getGravity());
        object.applyGravity();
        object.applyDamping(seconds);
        object.integrateVelocities(seconds);
        btTransform pose;
        object.predictIntegratedTransform(seconds, pose);
        object.proceedToTransform(pose);
        object.updateInertiaTensor();
        object.clearForces();
    }
}

void BulletScene::WriteBack() {
    for (auto& body : m_bodies) {
        if (!body->object) continue;
        RigidBody& component = *body->body;
        const btRigidBody& object = *body->object;
        component.m_velocity = ToGlm(object.getLinearVelocity());
        component.m_angularVelocity = ToGlm(object.getAngularVelocity());
        if (body->applied.kinematic) {
            body->stepVelocity = component.m_velocity;
            continue;
        }
        Transform& transform = component.GetTransform();
        const btTransform& pose = object.getWorldTransform();
        transform.SetPosition(ToGlm(pose.getOrigin()));
        if (!body->straight) transform.SetRotation(ToGlm(pose.getRotation()));
        // Read back what the transform holds, so that the next sync sees "unchanged".
        body->position = transform.Position();
        body->rotation = transform.Rotation();
    }
}

}  // namespace Engine
