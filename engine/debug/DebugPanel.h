#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

class DebugRegistry;

// The testers' panel in the game's window, drawn with Dear ImGui over the frame: every option of
// the registry by category, with sliders for ranges, step buttons, switches, colour pickers and
// action buttons. F1 opens and closes it while the registry allows the panel. While it is open,
// the mouse over it and the keys typed into it are the panel's, not the game's.
class DebugPanel {
public:
    DebugPanel(SDL_Window* window, void* glContext, DebugRegistry& registry);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    // True when the event is the panel's (the game must not see it).
    bool HandleEvent(const SDL_Event& event);
    // Draws the panel, when open, into the current framebuffer.
    void Draw();
    bool IsOpen() const { return m_open; }

private:
    void DrawOptions();

    DebugRegistry& m_registry;
    bool m_open = false;
};

}  // namespace Engine
