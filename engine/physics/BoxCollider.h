/*
 * Supplies the physics scene with a box sized m_Size times the world scale, signs dropped.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 m_Size{1.0f};  // full size in the object's local space

    void SetSize(const glm::vec3& size) { Change(m_Size, size); }

    // Must reflect everything CreateShape reads, since an equal key keeps the old shape.
    ShapeKey ShapeParameters(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& worldScale) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (m_Size), (), ())
};

}  // namespace Engine
