#pragma once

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

private:
    Window* m_window;
    glm::ivec2 m_frame{1};
    WindowEventTranslator m_translator;
};

}  // namespace Engine
