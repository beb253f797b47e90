#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;

// One hit of a ray, sphere or box cast.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world position of the contact
    glm::vec3 normal{0.0f};  // surface normal at the contact, facing the cast
    float distance = 0.0f;   // how far the cast travelled before it touched
};

}  // namespace Engine
