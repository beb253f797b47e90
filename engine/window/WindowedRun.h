#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/window/WindowFrontEnd.h"

namespace Engine {

class Runtime;

struct WindowedRunOptions {
    FrontEndOptions frontEnd;
    // Runs this many frames, then ends; none: until the window closes.
    std::optional<int> frames;
    // Asked before every frame; the run ends once it says no. Empty: runs on.
    std::function<bool()> keepRunning;
    // Written (as PNG) after the last frame; `frames` says when.
    std::optional<std::filesystem::path> screenshot;
};

// Plays the run in a window: what the game's executable does unless told to run headless.
// Returns the process's exit code; when no window can be opened, or the screenshot cannot be
// written, it says why on standard error (and suggests --headless) and returns 1.
int RunWindowed(Runtime& runtime, WindowedRunOptions options);

}  // namespace Engine
