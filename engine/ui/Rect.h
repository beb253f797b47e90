#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle. A point on the left or bottom edge is inside, one on the right or
// top edge is not, so two rectangles sharing an edge never both contain a point.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
