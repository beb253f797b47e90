#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// A place on a spline in world space, with the spline's frame there: forward along the
// travel direction, up away from the ground the spline lies on, right across it.
struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    double percent = 0.0;   // relative position along the spline's length, 0..1
    float distance = 0.0f;  // arc length from the spline's start

    // The rotation that turns an object's +Z along `forward` and its +Y along `up`.
    glm::quat Rotation() const { return glm::quat_cast(glm::mat3(right, up, forward)); }
};

}  // namespace Engine
