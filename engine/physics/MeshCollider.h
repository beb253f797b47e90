#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

// A convex hull of its points, or (m_Convex off) a triangle mesh. A triangle mesh suits static
// and kinematic colliders only: dynamic bodies collide through convex shapes.
class MeshCollider : public Collider {
public:
    bool m_Convex = true;
    std::vector<glm::vec3> m_Points;       // in the object's local space
    std::vector<std::uint32_t> m_Triangles;  // three point indices per triangle, for a triangle mesh

    // Replaces the mesh; the physics world rebuilds the shape at its next step.
    void SetMesh(std::vector<glm::vec3> points, std::vector<std::uint32_t> triangles = {});
    void SetConvex(bool convex) { Change(m_Convex, convex); }

    ShapeKey ShapeParameters(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& worldScale) const override;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (m_Convex, m_Points, m_Triangles), (), ())

private:
    std::uint32_t m_meshVersion = 0;
};

}  // namespace Engine
