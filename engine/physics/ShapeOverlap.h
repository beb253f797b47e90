#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace Engine {

// Whether two shapes at their poses overlap, decided as Bullet's own contact algorithms for the
// pair would decide it, without building contact points: boxes against boxes by their separating
// axes, spheres and capsules (a point or a segment with a radius) against boxes rounded by their
// margin and against each other. Empty where Bullet's algorithms must answer: for the shapes it
// does not know (meshes, compounds), and for shapes that just touch, within float noise.
std::optional<bool> ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                                  const btTransform& poseB);

}  // namespace Engine
