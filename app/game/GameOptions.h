#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace MudRunner {

// The game's command line.
struct GameOptions {
    bool headless = false;
    int levels = 0;  // quit after this many levels have ended; 0 plays on until the window closes or a signal
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;

    // Headless runs step a fixed frame time unless told otherwise, so a run repeats to the frame
    // and finishes as fast as the machine allows.
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    std::optional<float> FrameTime() const {
        if (fixedDt) return fixedDt;
        if (headless) return kHeadlessFrameTime;
        return std::nullopt;
    }
};

}  // namespace MudRunner
