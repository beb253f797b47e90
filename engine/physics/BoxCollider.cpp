#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::BoxCollider)

namespace Engine {

Collider::ShapeKey BoxCollider::ShapeParameters(const glm::vec3& worldScale) const {
    const glm::vec3 size = glm::abs(m_Size * worldScale);
    return {size.x, size.y, size.z, 0.0f};
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& worldScale) const {
    const glm::vec3 half = glm::abs(m_Size * worldScale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace Engine
