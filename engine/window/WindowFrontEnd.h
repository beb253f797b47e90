#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/render/PixelImage.h"
#include "engine/window/Window.h"

namespace Engine {

class Runtime;
class GlRenderBackend;
class LocalAdNetwork;
class WindowInputSource;
class DebugPanel;

struct FrontEndOptions {
    WindowOptions window;
    // Textures, sprites, fonts and sounds are read from under it.
    std::filesystem::path contentRoot;
    // The size of the frame; none: the window's drawable size, following its resizes.
    std::optional<glm::ivec2> frameSize;
    // The share of the frame's width and height drawn (0.25 to 1), the copy to the window scaling
    // it up; none: the whole frame up to kDefaultDrawnPixels, a larger one scaled down to that
    // many pixels (a 1080x1920 frame is drawn at 720x1280, two thirds of its width and height).
    std::optional<float> renderScale;
    static constexpr int kDefaultDrawnPixels = 720 * 1280;
    // Plays sound on the default device (clips from contentRoot/sounds); without one, or
    // when false, the run stays silent.
    bool audio = true;
};

// The game as a desktop program: a window whose frames the run draws with OpenGL, whose mouse,
// touches and keys are the run's input, and whose sound plays on the sound device. While it exists the runtime renders through it; it
// gives the runtime back its headless backends when it goes.
class WindowFrontEnd {
public:
    // Throws WindowError when no window can be opened (no display).
    WindowFrontEnd(Runtime& runtime, FrontEndOptions options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // One frame of the run, drawn and shown; false once the window was asked to close.
    bool Frame();
    // Frames until the window closes, or `frames` of them when given, or until `keepRunning`
    // (asked before each frame) says no; returns the frames run.
    int Run(std::optional<int> frames = std::nullopt, const std::function<bool()>& keepRunning = {});
    // Real seconds the frames of the last Run took, on average and at the slowest.
    double MeanFrameSeconds() const { return m_framesRun ? m_frameSeconds / m_framesRun : 0.0; }
    double SlowestFrameSeconds() const { return m_slowestFrame; }

    // The last frame drawn, rows from the top.
    PixelImage ReadFrame() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& path) const;

    Window& GetWindow() { return m_window; }
    glm::ivec2 FrameSize() const;
    // The pixels actually drawn, and their share of the frame's width and height.
    glm::ivec2 DrawnSize() const;
    float RenderScale() const;

private:
    void FollowWindowSize();

    Runtime& m_runtime;
    FrontEndOptions m_options;
    Window m_window;
    GlRenderBackend* m_backend = nullptr;  // owned by the runtime while the front end lives
    std::shared_ptr<WindowInputSource> m_input;
    std::unique_ptr<DebugPanel> m_debugPanel;  // drawn over each frame while open
    LocalAdNetwork* m_ads = nullptr;  // the run's local ad network, drawn by the ad panel
    Handle<SceneObject> m_adPanel;
    int m_framesRun = 0;
    double m_frameSeconds = 0.0;
    double m_slowestFrame = 0.0;
};

}  // namespace Engine
