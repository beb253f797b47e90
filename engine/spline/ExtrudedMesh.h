#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Triangles made by extruding a cross-section along a spline, in the local space of the
// object that owns the extrusion. Each triangle (a, b, c) has cross(b - a, c - a) pointing
// the way its normals face. u runs across the cross-section, v is the distance along the
// spline in world units, so a material's tiling sets how often a texture repeats.
struct ExtrudedMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
