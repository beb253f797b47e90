/*
 * Describes a capsule by its unscaled radius, height and axis, and supplies the shape key and
 * Bullet shape for it at a world scale.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/physics/Collider.h"

namespace Engine {

// The values index the components of the world scale, so X, Y and Z must stay 0, 1 and 2.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };
BOOST_DESCRIBE_ENUM(CapsuleAxis, X, Y, Z)

class CapsuleCollider : public Collider {
public:
    float m_Radius = 0.5f;
    // At unit scale the defaults leave a straight part of 2 - 2 * 0.5 = 1.
    float m_Height = 2.0f;  // end to end, caps included
    CapsuleAxis m_Direction = CapsuleAxis::Y;

    void SetRadius(float radius) { Change(m_Radius, radius); }
    void SetHeight(float height) { Change(m_Height, height); }
    void SetDirection(CapsuleAxis direction) { Change(m_Direction, direction); }

    ShapeKey ShapeParameters(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& worldScale) const override;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (m_Radius, m_Height, m_Direction), (), ())
};

}  // namespace Engine
