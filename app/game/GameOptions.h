#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include <glm/vec2.hpp>

namespace MudRunner {

// The game's command line.
struct GameOptions {
    bool headless = false;
    bool autoplay = false;  // the autoplay bot plays, through the same input a person's finger gives
    bool visitShop = false;  // the bot looks round the shop once before playing on
    int levels = 0;  // quit after this many levels have ended; 0 plays on until the window closes or a signal
    std::optional<int> frames;  // quit after this many frames
    std::optional<std::string> screenshot;  // a PNG of the last frame, written before quitting
    std::optional<glm::ivec2> windowSize;
    std::optional<float> renderScale;  // the share of the frame drawn; none: the front end's default
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;
    std::optional<std::string> settingsFile;      // replaces the settings file shipped with the content
    std::optional<std::string> remoteConfigFile;  // overrides the settings' remote configuration source
    std::optional<std::string> remoteConfigUrl;
    std::vector<std::string> debugOptions;  // "Category/Name=value" or "Category/Action", applied at boot

    // Headless runs and screenshots step a fixed frame time unless told otherwise, so a run
    // repeats to the frame (and the picture to the pixel) and finishes as fast as the machine allows.
    static constexpr float kRepeatableFrameTime = 1.0f / 60.0f;
    std::optional<float> FrameTime() const {
        if (fixedDt) return fixedDt;
        if (headless || screenshot) return kRepeatableFrameTime;
        return std::nullopt;
    }

    // "540x960" -> {540, 960}; none unless both are whole numbers from 1 to 16384.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

}  // namespace MudRunner
