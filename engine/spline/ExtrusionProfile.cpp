/*
 * Builds the vertices and edges of a flat slab's or a round tube's cross-section. Edges name
 * vertices by index, so they depend on the order in which vertices are pushed. Width and side
 * count are divisors here and must be above 0.
 */
#include "engine/spline/ExtrusionProfile.h"

#include <cmath>
#include <numbers>

namespace Engine {

ExtrusionProfile ExtrusionProfile::Road(float width, float thickness) {
    const float half = width * 0.5f;
    std::vector<glm::vec2> corners{{-half, 0.0f}, {half, 0.0f}};
    if (thickness > 0.0f) {
        corners.push_back({half, -thickness});
        corners.push_back({-half, -thickness});
        corners.push_back(corners.front());
    }
    ExtrusionProfile profile;
    float along = 0.0f;  // u: distance round the section in road widths, 0..1 across the top
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const glm::vec2 edge = corners[i + 1] - corners[i];
        // A quarter turn to the left gives the outward side: the top edge (width, 0) turns to (0,
        // width), which is up.
        const glm::vec2 outward = glm::normalize(glm::vec2(-edge.y, edge.x));
        const auto first = static_cast<std::uint32_t>(profile.m_vertices.size());
        // Width 8 and thickness 1 give u 0..1 on top, 1..1.125 on the right, 1.125..2.125 below
        // and 2.125..2.25 on the left.
        const float length = glm::length(edge) / width;
        profile.m_vertices.push_back({corners[i], outward, along});
        profile.m_vertices.push_back({corners[i + 1], outward, along + length});
        profile.m_edges.emplace_back(first, first + 1);
        along += length;
    }
    return profile;
}

ExtrusionProfile ExtrusionProfile::Cylinder(float radius, int sides) {
    ExtrusionProfile profile;
    for (int k = 0; k <= sides; ++k) {
        // From the top towards the right: clockwise seen from ahead.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sides);
        const glm::vec2 normal(std::sin(angle), std::cos(angle));
        profile.m_vertices.push_back({normal * radius, normal, static_cast<float>(k) / static_cast<float>(sides)});
        if (k > 0) profile.m_edges.emplace_back(static_cast<std::uint32_t>(k - 1), static_cast<std::uint32_t>(k));
    }
    return profile;
}

}  // namespace Engine
