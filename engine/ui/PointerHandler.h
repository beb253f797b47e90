#pragma once

#include <glm/vec2.hpp>

namespace Engine {

struct PointerEvent {
    int finger = 0;
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 pressPosition{0.0f};  // where the finger went down
};

// Implemented by components that take pointer events. The pointer input sends them to the
// first handler found from the graphic under the finger up through its parents.
//   down:  the finger went down over this handler;
//   up:    the finger that went down over this handler lifted (wherever it is now);
//   click: it lifted over the same handler it went down on.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace Engine
