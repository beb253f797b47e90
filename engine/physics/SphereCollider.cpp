/*
 * Gives a sphere collider its size and its Bullet shape; the world radius, shape key and shape
 * share one helper, so they agree for a given scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::SphereCollider)

namespace Engine {

namespace {
// The largest axis wins and signs drop out: radius 0.5 at scale (1, -3, 2) gives 1.5.
float ScaledRadius(float radius, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}
}  // namespace

float SphereCollider::WorldRadius() const { return ScaledRadius(m_Radius, GetTransform().LossyScale()); }

Collider::ShapeKey SphereCollider::ShapeParameters(const glm::vec3& worldScale) const {
    return {ScaledRadius(m_Radius, worldScale), 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& worldScale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(m_Radius, worldScale));
}

}  // namespace Engine
