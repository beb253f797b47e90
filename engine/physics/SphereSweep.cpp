#include "engine/physics/SphereSweep.h"

#include "engine/physics/BulletMath.h"

namespace Engine {

namespace {

// Bullet's convex cast gives up after this many steps.
constexpr int kMaxSteps = 64;

// The gap between the sphere about `centre` and the shape, its normal (from the shape towards the
// sphere) and the point of the shape's surface facing the sphere. No normal when the centre is
// inside the core: the sphere is then deep inside the shape.
struct Gap {
    btScalar distance;
    btVector3 normal;
    btVector3 point;
    bool hasNormal;
};

// The point of the shape's core nearest `p`, both in the shape's frame.
btVector3 NearestOnCore(const btCollisionShape& shape, const btVector3& p) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3& half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
        return {btMax(-half.x(), btMin(p.x(), half.x())), btMax(-half.y(), btMin(p.y(), half.y())),
                btMax(-half.z(), btMin(p.z(), half.z()))};
    }
    btVector3 nearest(0.0f, 0.0f, 0.0f);
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const int axis = capsule.getUpAxis();
        const btScalar half = capsule.getHalfHeight();
        nearest[axis] = btMax(-half, btMin(p[axis], half));
    }
    return nearest;
}

Gap Measure(const btCollisionShape& shape, const btTransform& pose, const btVector3& centre, btScalar radius) {
    const btVector3 local = pose.invXform(centre);
    const btVector3 core = NearestOnCore(shape, local);
    const btVector3 offset = local - core;
    const btScalar length = offset.length();
    const btScalar margin = shape.getMargin();
    if (!(length > SIMD_EPSILON)) return {-(radius + margin), btVector3(0, 0, 0), pose(core), false};
    const btVector3 normal = offset / length;
    return {length - radius - margin, pose.getBasis() * normal, pose(core + normal * margin), true};
}

}  // namespace

SphereSweep::SphereSweep(btScalar radius, const btVector3& from, const btVector3& to)
    : m_radius(radius), m_from(from), m_way(to - from) {}

bool SphereSweep::Handles(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool SphereSweep::Against(const btCollisionShape& shape, const btTransform& pose,
                          btConvexCast::CastResult& result) const {
    Gap gap = Measure(shape, pose, m_from, m_radius);
    // Touching at the start: Bullet's cast reports it at fraction 0, which no query keeps.
    if (gap.distance <= kCastContactTolerance) return false;
    btScalar fraction = 0.0f;
    for (int step = 0; gap.distance > kCastContactTolerance; ++step) {
        const btScalar approach = -m_way.dot(gap.normal);
        if (approach <= SIMD_EPSILON || step == kMaxSteps) return false;
        const btScalar next = fraction + gap.distance / approach;
        if (next > 1.0f || !(next > fraction)) return false;
        fraction = next;
        const Gap there = Measure(shape, pose, m_from + m_way * fraction, m_radius);
        // Deep inside after a step it cannot overshoot by: touching there, facing as before.
        gap = there.hasNormal ? there : Gap{there.distance, gap.normal, there.point, true};
    }
    result.m_fraction = fraction;
    result.m_normal = gap.normal;
    result.m_hitPoint = gap.point;
    return true;
}

}  // namespace Engine
