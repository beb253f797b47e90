/*
 * Wraps one windowed run from opening the front end to its exit code, with an optional screenshot
 * and a logged timing summary.
 */
#include "engine/window/WindowedRun.h"

#include <cstdio>

#include "engine/platform/Log.h"

namespace Engine {

int RunWindowed(Runtime& runtime, WindowedRunOptions options) {
    // Screenshots are for tests and for looking: draw as fast as possible, off screen.
    if (options.screenshot) {
        options.frontEnd.window.vsync = false;
        options.frontEnd.window.visible = false;
    }
    try {
        // Lives inside the try block, so its destructor has given the runtime back its headless
        // backends before this function returns, also when a later step throws.
        WindowFrontEnd front(runtime, std::move(options.frontEnd));
        const int frames = front.Run(options.frames, options.keepRunning);
        if (options.screenshot) front.SaveScreenshot(*options.screenshot);
        const glm::ivec2 size = front.FrameSize();
        const glm::ivec2 drawn = front.DrawnSize();
        char summary[200];
        // The front end measures in seconds and the summary prints milliseconds: a mean of 0.0167
        // is shown as 16.70 ms.
        std::snprintf(summary, sizeof summary,
                      "window: %d frames of %dx%d drawn at %dx%d (render scale %.2f), %.2f ms a frame on average, "
                      "%.2f ms at the slowest",
                      frames, size.x, size.y, drawn.x, drawn.y, static_cast<double>(front.RenderScale()),
                      front.MeanFrameSeconds() * 1000.0, front.SlowestFrameSeconds() * 1000.0);
        Log::Get().Info(summary);
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}

}  // namespace Engine
