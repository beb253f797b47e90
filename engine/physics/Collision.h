#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

class Collider;
class RigidBody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other collider towards the receiver
    float separation = 0.0f;  // negative while the shapes overlap
};

// What a collision callback receives, seen from the receiving collider.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidBody = nullptr;  // the other collider's rigid body; null when it is static
    std::vector<ContactPoint> contacts;
    // Velocity of the other body relative to the receiver's, as they were before the step.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace Engine
