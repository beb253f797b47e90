#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    std::string title = "Mud Runner";
    // A phone held upright: 9:16.
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Waits for the display's refresh on every swap; without it (or where the driver ignores
    // it) frames are paced by a sleep to the display's rate instead.
    bool vsync = true;
    // Hidden windows still render; tests and screenshots use them.
    bool visible = true;
};

// Why no window could be opened: no display, or no OpenGL 3.3 context. The message says what
// to do (run headless, or start a display server).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A desktop window with an OpenGL 3.3 core context, current on the calling thread. SDL's video
// is initialised here and nowhere else, so headless runs never touch a display.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in pixels that OpenGL draws to (larger than the window's size on a HiDPI screen).
    glm::ivec2 DrawableSize() const;
    // The size in window coordinates, which mouse events use.
    glm::ivec2 WindowSize() const;
    bool CloseRequested() const { return m_closeRequested; }
    void RequestClose() { m_closeRequested = true; }

    // Shows the frame drawn to the default framebuffer, and keeps the frame rate to the
    // display's when the driver does not wait for it.
    void Present();

    // For libraries that draw into the window (the debug panel).
    SDL_Window* NativeWindow() const { return m_window; }
    void* GlContext() const { return m_context; }

    // Window events (close, resize); the input source hands them over while it polls.
    void HandleEvent(const SDL_Event& event);

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_closeRequested = false;
    bool m_driverPaces = false;
    double m_frameSeconds = 1.0 / 60.0;
    double m_lastPresent = 0.0;
};

}  // namespace Engine
