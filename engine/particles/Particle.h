#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Color.h"

namespace Engine {

// One live particle, in its emitter's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color = Color::White();
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;  // it dies when its age reaches this

    float RemainingLifetime() const { return lifetime - age; }
};

}  // namespace Engine
