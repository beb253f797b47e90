#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/spline/ExtrudedMesh.h"
#include "engine/spline/Spline.h"

namespace Engine {

// A mesh made by sweeping a road section or a tube along a spline, between two relative
// positions that may change every frame (a road that grows from nothing to the full spline).
// The mesh is rebuilt on demand when the spline, the settings or this object's placement
// changed; renderers draw it with this object's transform.
class SplineExtrusion : public Component {
public:
    enum class Shape { Road = 0, Cylinder = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Road, Cylinder)

    Handle<Spline> m_Spline;  // none: the spline on this object
    Shape m_Shape = Shape::Road;
    float m_Width = 8.0f;      // road
    float m_Thickness = 0.0f;  // road; 0 makes the top surface alone
    float m_Radius = 0.5f;     // cylinder
    int m_Sides = 12;          // cylinder
    glm::vec2 m_Offset{0.0f};  // where the section sits in the spline's frame: x right, y up
    float m_ClipStart = 0.0f;  // relative positions on the spline the mesh runs between
    float m_ClipEnd = 1.0f;
    float m_RingSpacing = 1.0f;  // arc length between cross-sections

    const ExtrudedMesh& Mesh() const;
    // Changes whenever the mesh is rebuilt, so that a renderer knows to upload it again.
    std::uint64_t MeshRevision() const {
        Mesh();
        return m_revision;
    }

    BOOST_DESCRIBE_CLASS(SplineExtrusion, (),
                         (m_Spline, m_Shape, m_Width, m_Thickness, m_Radius, m_Sides, m_Offset, m_ClipStart, m_ClipEnd,
                          m_RingSpacing),
                         (), ())

private:
    struct BuiltFrom {
        Handle<Spline> spline;
        std::uint64_t splineRevision;
        Shape shape;
        float width, thickness, radius;
        int sides;
        glm::vec2 offset;
        float clipStart, clipEnd, ringSpacing;
        glm::mat4 toWorld;
        bool operator==(const BuiltFrom&) const = default;
    };
    Spline* Source() const;
    std::string Problem() const;
    void Build(const Spline& spline, const glm::mat4& toWorld) const;

    mutable ExtrudedMesh m_mesh;
    mutable BuiltFrom m_builtFrom{};
    mutable std::uint64_t m_revision = 0;
    mutable std::string m_loggedProblem;
};

}  // namespace Engine
