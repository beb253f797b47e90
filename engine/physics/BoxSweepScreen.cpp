#include "engine/physics/BoxSweepScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"

namespace Engine {

namespace {

btScalar Smallest(const btVector3& v) { return std::min({v.x(), v.y(), v.z()}); }

btScalar Largest(const btVector3& v) { return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}); }

bool Within(const btVector3& p, const btVector3& half) {
    return std::abs(p.x()) <= half.x() && std::abs(p.y()) <= half.y() && std::abs(p.z()) <= half.z();
}

btVector3 Clamped(const btVector3& p, const btVector3& half) {
    return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
            std::clamp(p.z(), -half.z(), half.z())};
}

// A point of one core that lies in the other: the two overlap, and Bullet's cast finds them
// touching from the start. Rounding of the poses leaves the gap far below its tolerance.
bool CoresShareAPoint(const btVector3& coreA, const btTransform& poseA, const btVector3& coreB, const btTransform& poseB) {
    const btVector3 inB = Clamped(poseB.invXform(poseA.getOrigin()), coreB);
    if (Within(poseA.invXform(poseB(inB)), coreA)) return true;
    const btVector3 inA = Clamped(poseA.invXform(poseB.getOrigin()), coreA);
    return Within(poseB.invXform(poseA(inA)), coreB);
}

// Narrows [low, high], the times of the way at which the boxes may meet, to those at which their
// extents along one axis overlap: the gap along it goes from `gap` to `gap - change` over the way.
void Narrow(btScalar gap, btScalar change, btScalar reach, btScalar& low, btScalar& high) {
    if (std::abs(change) <= SIMD_EPSILON) {
        if (std::abs(gap) > reach) high = -1.0f;  // apart all along
        return;
    }
    btScalar enter = (gap - reach) / change, leave = (gap + reach) / change;
    if (enter > leave) std::swap(enter, leave);
    low = std::max(low, enter);
    high = std::min(high, leave);
}

// Whether, along one of the fifteen axes that separate boxes, the outer boxes grown by `pad`
// stay apart all along the way: the box test of separating axes, the cast box moving by `way`.
bool ApartAllAlong(const btVector3& a, const btTransform& from, const btVector3& way, const btVector3& b,
                   const btTransform& pose, btScalar pad) {
    const btMatrix3x3& basis = from.getBasis();
    const btVector3 p = basis.transpose() * (pose.getOrigin() - from.getOrigin());  // in the cast box's axes
    const btVector3 v = basis.transpose() * way;  // the other box, seen from the cast box, comes by -v
    const btMatrix3x3 r = basis.transposeTimes(pose.getBasis());
    btMatrix3x3 q = r.absolute();
    // Against rounding in nearly parallel axes, whose products would otherwise vanish.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] += 1e-5f;
    btScalar low = 0.0f, high = 1.0f;
    for (int i = 0; i < 3; ++i) Narrow(p[i], v[i], a[i] + b.dot(q[i]) + pad, low, high);
    for (int j = 0; j < 3; ++j) {
        const btVector3 axis = r.getColumn(j);
        Narrow(axis.dot(p), axis.dot(v), a.dot(q.getColumn(j)) + b[j] + pad, low, high);
    }
    for (int i = 0; i < 3 && low <= high; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product of the two edges, unless they are parallel, is left unit-less.
            const btScalar length = std::sqrt(r[i1][j] * r[i1][j] + r[i2][j] * r[i2][j]);
            if (length <= 1e-4f) continue;
            const btScalar reach = a[i1] * q[i2][j] + a[i2] * q[i1][j] + b[j1] * q[i][j2] + b[j2] * q[i][j1];
            Narrow(p[i2] * r[i1][j] - p[i1] * r[i2][j], v[i2] * r[i1][j] - v[i1] * r[i2][j], reach + pad * length,
                   low, high);
        }
    }
    return low > high;
}

}  // namespace

bool BoxSweepScreen::MayTouch(const btBoxShape& cast, const btTransform& from, const btVector3& way,
                              const btBoxShape& box, const btTransform& pose) {
    const btVector3& coreA = cast.getHalfExtentsWithoutMargin();
    const btVector3& coreB = box.getHalfExtentsWithoutMargin();
    // A box thinner than the default margin keeps a core turned inside out: Bullet's to judge.
    if (Smallest(coreA) < 0.0f || Smallest(coreB) < 0.0f) return true;
    if (CoresShareAPoint(coreA, from, coreB, pose)) return false;
    const btVector3 a = cast.getHalfExtentsWithMargin(), b = box.getHalfExtentsWithMargin();
    // The tolerance, and room for the rounding of poses far from the origin.
    const btScalar far = std::max(Largest(from.getOrigin()), Largest(pose.getOrigin()));
    const btScalar pad = 2.0f * kCastContactTolerance + 1e-5f * (far + way.length() + a.length() + b.length());
    return !ApartAllAlong(a, from, way, b, pose, pad);
}

}  // namespace Engine
