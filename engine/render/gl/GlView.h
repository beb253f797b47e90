#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

// What every pass of one camera's drawing shares: where the camera is and how the scene is lit.
struct GlView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    glm::ivec2 size{1};
    std::uint32_t cullingMask = ~0u;  // the layers drawn, one bit each

    bool Draws(int layer) const { return (cullingMask >> layer) & 1u; }

    glm::vec3 lightDirection{0, -1, 0};  // the way the light travels
    glm::vec3 lightColor{1.0f};          // colour times intensity
    glm::vec3 ambient{0.4f};
    int fogMode = 0;                     // 0 none, 1 linear, 2 exponential, 3 exponential squared
    glm::vec3 fogColor{0.5f};
    glm::vec3 fogParameters{0.0f, 300.0f, 0.01f};  // start, end, density
};

}  // namespace Engine
