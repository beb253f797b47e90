#pragma once

#include <btBulletCollisionCommon.h>

namespace Engine {

// Tells, for a box cast along a straight way against a box, whether Bullet's cast could report a
// touch at all, by tests that cost a few hundred instructions where its sweep costs thousands.
// No touch is kept when the two start with their cores overlapping (Bullet reports those at the
// start, which no query keeps), nor when a separating axis keeps them further apart than its
// contact tolerance all along the way. Every answer "no" is certain; the others go to Bullet.
class BoxSweepScreen {
public:
    static bool MayTouch(const btBoxShape& cast, const btTransform& from, const btVector3& way, const btBoxShape& box,
                         const btTransform& pose);
};

}  // namespace Engine
