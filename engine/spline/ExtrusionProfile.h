#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace Engine {

// The cross-section extruded along a spline, in the spline's frame: x to the right, y up.
// Edges run clockwise seen from ahead, so that their outward side is on their left.
class ExtrusionProfile {
public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 normal;
        float u;
    };
    using Edge = std::pair<std::uint32_t, std::uint32_t>;

    // A road surface `width` across whose top lies on the spline; with a thickness it is a
    // slab with flat sides and bottom, each face with its own vertices for sharp edges.
    static ExtrusionProfile Road(float width, float thickness);
    // A round tube about the spline with smooth normals; the seam vertex is doubled so that
    // u can run 0..1 round it.
    static ExtrusionProfile Cylinder(float radius, int sides);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Edge>& Edges() const { return m_edges; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<Edge> m_edges;
};

}  // namespace Engine
