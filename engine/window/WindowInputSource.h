#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/window/WindowEventTranslator.h"

namespace Engine {

class Window;

// The window as an input source: each frame it takes the window's events, hands the window
// its own (close, resize) and turns the rest into fingers and keys.
class WindowInputSource final : public InputSource {
public:
    explicit WindowInputSource(Window& window) : m_window(&window) {}

    // The size of the frame the game draws, which finger positions are given in.
    void SetFrameSize(glm::ivec2 frame) { m_frame = frame; }
    void Collect(double realTime, std::vector<InputEvent>& out) override;
    // Sees each event first; an event it takes (returns true for) is not the game's input.
    void SetEventTaker(std::function<bool(const SDL_Event&)> taker) { m_taker = std::move(taker); }

private:
    Window* m_window;
    glm::ivec2 m_frame{1};
    WindowEventTranslator m_translator;
    std::function<bool(const SDL_Event&)> m_taker;
};

}  // namespace Engine
