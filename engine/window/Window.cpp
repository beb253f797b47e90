#include "engine/window/Window.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

std::string NoDisplayMessage(const std::string& reason) {
    std::string message = "cannot open a window: " + reason + ".";
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) message += " No display is set (DISPLAY is empty).";
    message += " Run with --headless to play without a window, or start a display (xvfb-run ./run).";
    return message;
}

double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(NoDisplayMessage(SDL_GetError()));
    // Without a display SDL falls back to drivers that show nothing; a player would stare at
    // no window. They serve only when asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(NoDisplayMessage("no video device (SDL found only its '" + driver + "' driver)"));
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Scenes are drawn into the renderer's own frame with its own depth buffer; the window only
    // receives the finished picture and the debug panel, so a window-sized depth buffer (8 MB at
    // 1080x1920 in a software driver) would never be read.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!m_window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(NoDisplayMessage(reason));
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot create an OpenGL 3.3 core context: " + reason +
                          ". Update the graphics driver, or run with --headless.");
    }
    m_driverPaces = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);

    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0 && mode.refresh_rate > 0)
        m_frameSeconds = 1.0 / mode.refresh_rate;
    if (!options.vsync) m_frameSeconds = 0.0;

    Log::Get().Info(std::string("window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

Window::~Window() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
    // Some drivers (a virtual display, say) return from a synchronised swap at once.
    const double now = Seconds();
    if (!m_driverPaces || now - m_lastPresent < m_frameSeconds * 0.5) {
        const double wait = m_lastPresent + m_frameSeconds - now;
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    m_lastPresent = Seconds();
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_closeRequested = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(m_window))
        m_closeRequested = true;
}

}  // namespace Engine
