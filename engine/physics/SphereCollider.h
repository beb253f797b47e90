#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float m_Radius = 0.5f;  // scaled by the largest axis of the world scale

    void SetRadius(float radius) { Change(m_Radius, radius); }

    // The radius in world units.
    float WorldRadius() const;

    ShapeKey ShapeParameters(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& worldScale) const override;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (m_Radius), (), ())
};

}  // namespace Engine
