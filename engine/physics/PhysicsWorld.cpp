#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BoxSweepScreen.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/CastPath.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/QueryBroadphase.h"
#include "engine/physics/SphereSweep.h"

namespace Engine {

namespace {

// Bullet needs an end to every cast; nothing in a level is this far away.
constexpr float kFarthest = 10000.0f;

// The layer and trigger rules every query applies.
class QueryFilter {
public:
    QueryFilter(const BulletScene& scene, LayerMask layers, QueryTriggers triggers, const Transform* ignoring = nullptr)
        : m_scene(scene), m_layers(layers), m_triggers(triggers), m_ignoring(ignoring) {}

    // Coarse test on a broadphase entry (a body's entry carries the layers of all its parts),
    // before Bullet works out any contact with it.
    bool Admits(const btBroadphaseProxy& proxy) const {
        if ((static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & m_layers.m_Value) == 0) return false;
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (m_triggers != QueryTriggers::Collide && BulletScene::IsTrigger(object) != (m_triggers == QueryTriggers::Only))
            return false;
        if (!m_ignoring) return true;
        const Transform* transform = BulletScene::TransformOf(object);
        return !transform || !transform->IsChildOf(*m_ignoring);
    }
    // The collider behind a hit, if this query reports it.
    const ColliderRecord* Resolve(const btCollisionObject& object, int childIndex) const {
        const ColliderRecord* record = m_scene.ColliderAt(object, childIndex);
        if (!record) return nullptr;
        const SceneObject& owner = record->collider->GetSceneObject();
        if (!m_layers.Contains(owner.Layer()) || BulletScene::IsBeingDestroyed(owner)) return nullptr;
        // A part of a body that is itself not left out.
        if (m_ignoring && owner.GetTransform().IsChildOf(*m_ignoring)) return nullptr;
        return record;
    }

private:
    const BulletScene& m_scene;
    LayerMask m_layers;
    QueryTriggers m_triggers;
    const Transform* m_ignoring;
};

// Keeps the nearest hit, or the nearest hit of every collider.
class HitList {
public:
    explicit HitList(bool all) : m_all(all) {}
    // Returns the fraction beyond which later hits no longer matter.
    float Add(const RaycastHit& hit, float fraction) {
        if (!m_all) {
            if (!m_nearest || hit.distance < m_nearest->distance) m_nearest = hit;
            return fraction;
        }
        auto same = std::find_if(m_hits.begin(), m_hits.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == m_hits.end())
            m_hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        return 1.0f;
    }
    std::vector<RaycastHit> Sorted() && {
        std::stable_sort(m_hits.begin(), m_hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return std::move(m_hits);
    }
    const std::optional<RaycastHit>& Nearest() const { return m_nearest; }

private:
    bool m_all;
    std::optional<RaycastHit> m_nearest;  // when only the nearest is kept
    std::vector<RaycastHit> m_hits;
};

// What a ray and a sweep share: the query's filter, and what they do with each hit Bullet reports.
template <class BulletCallback>
class CastCallback : public BulletCallback {
public:
    CastCallback(const QueryFilter& filter, HitList& hits, float length)
        : m_filter(filter), m_hits(hits), m_length(length) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.Admits(*proxy); }

protected:
    // Keeps the hit unless the cast starts inside the shape or the query does not report the
    // collider; returns the fraction beyond which later hits no longer matter.
    btScalar Take(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* shape, btScalar fraction,
                  const btVector3& point, const btVector3& normal, bool normalInWorldSpace) {
        if (fraction <= 0.0f) return this->m_closestHitFraction;
        const ColliderRecord* record = m_filter.Resolve(object, shape ? shape->m_triangleIndex : -1);
        if (!record) return this->m_closestHitFraction;
        const btVector3 worldNormal = normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
        const RaycastHit hit{record->collider, ToGlm(point), ToGlm(worldNormal.normalized()), fraction * m_length};
        this->m_closestHitFraction = m_hits.Add(hit, fraction);
        return this->m_closestHitFraction;
    }

private:
    const QueryFilter& m_filter;
    HitList& m_hits;
    float m_length;
};

class RayCallback : public CastCallback<btCollisionWorld::RayResultCallback> {
public:
    RayCallback(const QueryFilter& filter, HitList& hits, const btVector3& from, const btVector3& to, float length)
        : CastCallback(filter, hits, length), m_from(from), m_to(to) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        return Take(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction,
                    m_from.lerp(m_to, result.m_hitFraction), result.m_hitNormalLocal, normalInWorldSpace);
    }

private:
    btVector3 m_from, m_to;
};

class SweepCallback : public CastCallback<btCollisionWorld::ConvexResultCallback> {
public:
    using CastCallback::CastCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet calls the cast's contact point "local", but it is in world space.
        return Take(*result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction,
                    result.m_hitPointLocal, result.m_hitNormalLocal, normalInWorldSpace);
    }
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe) : m_filter(filter), m_probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.Admits(*proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        if (point.getDistance() > 0.0f) return 0.0f;
        const bool probeFirst = wrapper0->getCollisionObject() == &m_probe;
        const btCollisionObject& other = *(probeFirst ? wrapper1 : wrapper0)->getCollisionObject();
        const ColliderRecord* record = m_filter.Resolve(other, probeFirst ? index1 : index0);
        if (record && std::find(found.begin(), found.end(), record->collider) == found.end())
            found.push_back(record->collider);
        return 0.0f;
    }
    std::vector<Collider*> found;

private:
    const QueryFilter& m_filter;
    const btCollisionObject& m_probe;
};

// What Bullet's convexSweepTest does for a shape that keeps its orientation along the way, less
// the bounds of a turn it never makes: every broadphase entry the sweep may touch is swept
// against exactly as there, in the trees' order (the moving entries, then the still ones). A
// sweep that runs about along an axis (a bullet) walks the trees by the box of the whole sweep,
// which is then hardly larger than the sweep and costs a fraction of Bullet's ray walk per
// node; a long slanting one keeps the ray walk, whose box would take in much that the sweep
// passes by. Either way the sweeps against what they hand over decide the same hits.
class SweepCandidates : public btBroadphaseRayCallback {
public:
    SweepCandidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    btCollisionWorld::ConvexResultCallback& result)
        : m_shape(shape), m_from(from), m_to(to), m_result(result) {
        // A sphere keeps no orientation to turn: the plain shapes it meets are swept directly.
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
            m_sphere.emplace(static_cast<const btSphereShape&>(shape).getRadius(), from.getOrigin(), to.getOrigin());
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (m_result.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!m_result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        if (m_shape.getShapeType() == BOX_SHAPE_PROXYTYPE && shape.getShapeType() == BOX_SHAPE_PROXYTYPE &&
            !BoxSweepScreen::MayTouch(static_cast<const btBoxShape&>(m_shape), m_from,
                                      m_to.getOrigin() - m_from.getOrigin(), static_cast<const btBoxShape&>(shape),
                                      object->getWorldTransform()))
            return true;
        if (!m_sphere || !SphereSweep::Handles(shape)) {
            btCollisionWorld::objectQuerySingle(&m_shape, m_from, m_to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), m_result, 0.0f);
            return true;
        }
        // What Bullet's own cast would report of it, as objectQuerySingle hands it over.
        btConvexCast::CastResult touch;
        if (m_sphere->Against(shape, object->getWorldTransform(), touch) &&
            touch.m_fraction < m_result.m_closestHitFraction) {
            btCollisionWorld::LocalConvexResult hit(object, nullptr, touch.m_normal.normalized(), touch.m_hitPoint,
                                                    touch.m_fraction);
            m_result.addSingleResult(hit, true);
        }
        return true;
    }
    void Run(btBroadphaseInterface& broadphase) {
        btVector3 min, max;
        ShapeBox(min, max);
        // Along about one axis: the way across the other two is within a few widths of the shape.
        const btVector3 way = m_to.getOrigin() - m_from.getOrigin();
        btVector3 across = way.absolute();
        const btVector3 width = 4.0f * (max - min);
        across[across.maxAxis()] = 0.0f;
        if (across.x() > width.x() || across.y() > width.y() || across.z() > width.z()) {
            const btVector3 direction = way.normalized();
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
            }
            m_lambda_max = direction.dot(way);
            broadphase.rayTest(m_from.getOrigin(), m_to.getOrigin(), *this, min, max);
            return;
        }
        btVector3 low, high;
        SweepBox(min, max, low, high);
        broadphase.aabbTest(low, high, *this);
    }
private:
    // The shape's box about its centre, as it is turned.
    void ShapeBox(btVector3& min, btVector3& max) const {
        if (m_shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // A sphere's box, as Bullet's getAabb gives it about the origin whatever the turn.
            const btScalar radius = static_cast<const btSphereShape&>(m_shape).getRadius();
            max = btVector3(radius, radius, radius);
            min = -max;
            return;
        }
        btTransform turn = btTransform::getIdentity();
        turn.setBasis(m_from.getBasis());
        m_shape.getAabb(turn, min, max);
    }
    void SweepBox(const btVector3& min, const btVector3& max, btVector3& low, btVector3& high) const {
        low = m_from.getOrigin();
        high = m_from.getOrigin();
        low.setMin(m_to.getOrigin());
        high.setMax(m_to.getOrigin());
        low += min;
        high += max;
    }

    const btConvexShape& m_shape;
    const btTransform& m_from;
    const btTransform& m_to;
    btCollisionWorld::ConvexResultCallback& m_result;
    std::optional<SphereSweep> m_sphere;
};

struct Sweep {
    btVector3 direction;
    float length;
    bool valid;
};

inline Sweep MakeSweep(const glm::vec3& direction, float maxDistance) {
    const float norm = glm::length(direction);
    const float length = std::min(maxDistance, kFarthest);
    if (!(norm > 1e-6f) || !(length > 0.0f)) return {btVector3(0, 0, 0), 0.0f, false};
    return {ToBullet(direction / norm), length, true};
}

}  // namespace

PhysicsWorld::PhysicsWorld() : m_scene(std::make_unique<BulletScene>()), m_contacts(std::make_unique<ContactTracker>()) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(m_scene->World().getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { m_scene->World().setGravity(ToBullet(gravity)); }

void PhysicsWorld::Step(float seconds) {
    m_scene->Sync(true);
    m_scene->Simulate(seconds);
    m_scene->WriteBack();
    m_contacts->Update(*m_scene);
}

void PhysicsWorld::SyncTransforms() { m_scene->Sync(false); }

void PhysicsWorld::Register(Collider& collider) {
    if (collider.m_physics) return;
    collider.m_physics = this;
    m_scene->Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.m_physics != this) return;
    m_scene->Remove(collider);
    collider.m_physics = nullptr;
}

void PhysicsWorld::Register(RigidBody& body) {
    if (body.m_physics) return;
    body.m_physics = this;
    m_scene->Add(body);
}

void PhysicsWorld::Unregister(RigidBody& body) {
    if (body.m_physics != this) return;
    m_scene->Remove(body);
    body.m_physics = nullptr;
}

glm::vec3 PhysicsWorld::InertiaTensor(const RigidBody& body) const { return m_scene->InertiaTensor(body); }

// ---- queries ------------------------------------------------------------------------------

namespace {
HitList CastRay(BulletScene& scene, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                LayerMask layers, QueryTriggers triggers, bool all) {
    HitList hits(all);
    const Sweep sweep = MakeSweep(direction, maxDistance);
    if (!sweep.valid) return hits;
    scene.SyncIfChanged();
    const QueryFilter filter(scene, layers, triggers);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + sweep.direction * sweep.length;
    RayCallback callback(filter, hits, from, to, sweep.length);
    scene.World().rayTest(from, to, callback);
    return hits;
}

HitList CastShape(BulletScene& scene, const btConvexShape& shape, const glm::vec3& origin, const glm::quat& orientation,
                  const glm::vec3& direction, float maxDistance, LayerMask layers, QueryTriggers triggers, bool all,
                  const Transform* ignoring = nullptr) {
    HitList hits(all);
    const Sweep sweep = MakeSweep(direction, maxDistance);
    if (!sweep.valid) return hits;
    scene.SyncIfChanged();
    const QueryFilter filter(scene, layers, triggers, ignoring);
    // Unturned (every sphere) the basis is the identity the conversion would compute, to the bit.
    const btTransform from = orientation == glm::quat(1, 0, 0, 0)
                                 ? btTransform(btMatrix3x3::getIdentity(), ToBullet(origin))
                                 : ToBullet(origin, orientation);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + sweep.direction * sweep.length);
    SweepCallback callback(filter, hits, sweep.length);
    SweepCandidates candidates(shape, from, to, callback);
    candidates.Run(scene.Broadphase());
    return hits;
}

// A sphere cast along a kept path, whose sweep is set up only once the path hands it a
// candidate: most of a bullet's steps meet nothing, and then cost no more than the path's look.
class PathSweep : public btBroadphaseAabbCallback {
public:
    PathSweep(BulletScene& scene, CastPath& path, float radius, const btVector3& from, const btVector3& to,
              float length, LayerMask layers, QueryTriggers triggers)
        : m_scene(scene), m_path(path), m_radius(radius), m_fromPoint(from), m_toPoint(to), m_length(length),
          m_layers(layers), m_triggers(triggers) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (!m_sweep) m_sweep.emplace(*this);
        return m_sweep->candidates.process(proxy);
    }
    std::optional<RaycastHit> Nearest() const { return m_sweep ? m_sweep->hits.Nearest() : std::nullopt; }

private:
    // What the plain cast sets up: its filter, its hits, and the unturned sphere's way.
    struct Sweep {
        explicit Sweep(const PathSweep& path)
            : filter(path.m_scene, path.m_layers, path.m_triggers),
              from(btMatrix3x3::getIdentity(), path.m_fromPoint),
              to(btMatrix3x3::getIdentity(), path.m_toPoint),
              callback(filter, hits, path.m_length),
              candidates(path.m_path.Sphere(path.m_radius), from, to, callback) {}
        QueryFilter filter;
        HitList hits{false};
        btTransform from, to;
        SweepCallback callback;
        SweepCandidates candidates;
    };

    BulletScene& m_scene;
    CastPath& m_path;
    float m_radius;
    const btVector3& m_fromPoint;
    const btVector3& m_toPoint;
    float m_length;
    LayerMask m_layers;
    QueryTriggers m_triggers;
    std::optional<Sweep> m_sweep;
};
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                LayerMask layers, QueryTriggers triggers) {
    return CastRay(*m_scene, origin, direction, maxDistance, layers, triggers, false).Nearest();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layers, QueryTriggers triggers) {
    return CastRay(*m_scene, origin, direction, maxDistance, layers, triggers, true).Sorted();
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, LayerMask layers, QueryTriggers triggers) {
    const btSphereShape sphere(radius);
    return CastShape(*m_scene, sphere, origin, glm::quat(1, 0, 0, 0), direction, maxDistance, layers, triggers,
                           false).Nearest();
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(CastPath& path, const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance, LayerMask layers,
                                                   QueryTriggers triggers) {
    const Sweep sweep = MakeSweep(direction, maxDistance);
    if (!sweep.valid) return std::nullopt;
    m_scene->SyncIfChanged();
    const btVector3 from = ToBullet(origin);
    const btVector3 way = sweep.direction * sweep.length;
    const btVector3 to = from + way;
    // The box of the sweep, as the plain cast's walk of the trees takes it.
    const btVector3 reach(radius, radius, radius);
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    low -= reach;
    high += reach;
    PathSweep sweeping(*m_scene, path, radius, from, to, sweep.length, layers, triggers);
    path.Visit(m_scene->Broadphase(), low, high, way, layers.m_Value, sweeping);
    return sweeping.Nearest();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance, LayerMask layers,
                                                    QueryTriggers triggers) {
    const btSphereShape sphere(radius);
    return CastShape(*m_scene, sphere, origin, glm::quat(1, 0, 0, 0), direction, maxDistance, layers, triggers, true).Sorted();
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::vec3& direction, const glm::quat& orientation,
                                                float maxDistance, LayerMask layers, QueryTriggers triggers) {
    const btBoxShape box(ToBullet(glm::abs(halfExtents)));
    return CastShape(*m_scene, box, center, orientation, direction, maxDistance, layers, triggers, false).Nearest();
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                                 const glm::vec3& direction, const glm::quat& orientation,
                                                 float maxDistance, LayerMask layers, QueryTriggers triggers,
                                                 const Transform* ignoring) {
    const btBoxShape box(ToBullet(glm::abs(halfExtents)));
    return CastShape(*m_scene, box, center, orientation, direction, maxDistance, layers, triggers, true, ignoring).Sorted();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask layers,
                                                   QueryTriggers triggers, std::size_t maxResults) {
    if (maxResults == 0 || !(radius >= 0.0f)) return {};
    m_scene->SyncIfChanged();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    const QueryFilter filter(*m_scene, layers, triggers);
    OverlapCallback callback(filter, probe);
    m_scene->World().contactTest(&probe, callback);
    std::vector<Collider*> found = std::move(callback.found);
    // Nearest first, so that a capped query keeps what matters most.
    std::vector<std::pair<float, Collider*>> byDistance;
    byDistance.reserve(found.size());
    for (Collider* collider : found) byDistance.emplace_back(glm::distance(collider->WorldCenter(), center), collider);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    found.clear();
    for (std::size_t i = 0; i < byDistance.size() && i < maxResults; ++i) found.push_back(byDistance[i].second);
    return found;
}

}  // namespace Engine
