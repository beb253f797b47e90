#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// One finger on the screen (the mouse is finger 0). Screen positions are in pixels with the
// origin at the bottom-left corner and y pointing up, so dragging up gives a positive delta.
struct Finger {
    int index = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};  // where it touched down
    glm::vec2 screenDelta{0.0f};          // movement since the previous frame
    glm::vec2 delta{0.0f};                // the same in the interface's reference pixels (Input::CanvasScale)
    double downTime = 0.0;                // real time at which it touched down
    bool down = false;                    // touched down this frame
    bool up = false;                      // lifted this frame
    bool touching = false;                // on the screen now (also in the frame it went down)
};

}  // namespace Engine
