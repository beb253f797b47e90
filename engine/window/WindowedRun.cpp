#include "engine/window/WindowedRun.h"

#include <cstdio>

namespace Engine {

int RunWindowed(Runtime& runtime, WindowedRunOptions options) {
    // Screenshots are for tests and for looking: draw as fast as possible, off screen.
    if (options.screenshot) {
        options.frontEnd.window.vsync = false;
        options.frontEnd.window.visible = false;
    }
    try {
        WindowFrontEnd front(runtime, std::move(options.frontEnd));
        front.Run(options.frames);
        if (options.screenshot) front.SaveScreenshot(*options.screenshot);
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}

}  // namespace Engine
