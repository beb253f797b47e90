#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Triangles in an object's local space, as the backends upload them. Each triangle (a, b, c)
// has cross(b - a, c - a) pointing the way its surface faces, like the spline extrusions.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
