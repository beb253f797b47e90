/*
 * Turns a capsule's radius, full height and axis into Bullet's terms at a world scale; key and
 * shape share one calculation, so they describe the same capsule.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::CapsuleCollider)

namespace Engine {

namespace {
struct ScaledCapsule {
    float radius;
    float cylinder;  // the straight part between the caps' centres
    int axis;
};

// The larger scale across the axis sets the radius. Default Y capsule at scale (1, 3, 2): radius
// 0.5 * 2 = 1, height 2 * 3 = 6, cylinder 6 - 2 = 4.
ScaledCapsule Scale(const CapsuleCollider& capsule, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    const int axis = std::clamp(static_cast<int>(capsule.m_Direction), 0, 2);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::abs(capsule.m_Radius) * across;
    const float height = std::abs(capsule.m_Height) * s[axis];
    // A height under two radii leaves no cylinder: the result is a sphere.
    return {radius, std::max(0.0f, height - 2.0f * radius), axis};
}
}  // namespace

Collider::ShapeKey CapsuleCollider::ShapeParameters(const glm::vec3& worldScale) const {
    const ScaledCapsule c = Scale(*this, worldScale);
    return {c.radius, c.cylinder, static_cast<float>(c.axis), 0.0f};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& worldScale) const {
    const ScaledCapsule c = Scale(*this, worldScale);
    // Bullet's capsules take the distance between the caps' centres, not the full height.
    switch (c.axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(c.radius, c.cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(c.radius, c.cylinder);
        default: return std::make_unique<btCapsuleShape>(c.radius, c.cylinder);
    }
}

}  // namespace Engine
