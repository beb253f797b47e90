#pragma once

#include <BulletCollision/NarrowPhaseCollision/btConvexCast.h>
#include <btBulletCollisionCommon.h>

namespace Engine {

// Bullet's cast of a sphere that keeps its orientation along a straight way, against a box, a
// sphere or a capsule: the same steps as Bullet's (advance by the gap over the approach speed
// until within its contact tolerance), with the gap to the shape worked out directly rather than
// by GJK, which costs a bullet thousands of instructions a candidate. Both see the shape as its
// core (a box's without the margin, a capsule's segment, a sphere's centre) grown by its margin,
// so they report the same touch to float rounding.
class SphereSweep {
public:
    SphereSweep(btScalar radius, const btVector3& from, const btVector3& to);

    // The shapes Against takes; the others go to Bullet's own cast.
    static bool Handles(const btCollisionShape& shape);

    // Where the sphere first touches `shape` (one it Handles) standing at `pose`: true with the
    // fraction of the way, the point on the shape and its normal there (towards the sphere) in
    // `result`; false when it starts touching it, moves away from it or passes it by.
    bool Against(const btCollisionShape& shape, const btTransform& pose, btConvexCast::CastResult& result) const;

private:
    btScalar m_radius;
    btVector3 m_from;
    btVector3 m_way;
};

}  // namespace Engine
