#pragma once

#include <SDL_events.h>
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"

namespace Engine {

// Turns the window's events into input: the left mouse button is finger 0, touches are
// fingers too (each takes the lowest free index), and keys feed the debug keys. Positions
// become pixels of the frame the game draws, with y pointing up, wherever the window shows it.
class WindowEventTranslator {
public:
    // Where the frame sits in the window: the window's size in its own units (mouse events
    // use them), its size in pixels, and the frame's size, shown centred and scaled to fit.
    struct Mapping {
        glm::ivec2 window{1};
        glm::ivec2 drawable{1};
        glm::ivec2 frame{1};

        glm::vec2 ToFrame(glm::vec2 windowPoint) const;
    };

    // Nothing for events that are not input.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Mapping& mapping);

private:
    int FingerFor(SDL_FingerID id, bool touchingDown);

    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_touches;  // SDL's finger id to our finger index
};

}  // namespace Engine
