// The game: boots "LoaderScene" from the shipped content and runs the frame loop until the
// window closes, the process is asked to stop, or (with --levels or --frames) enough has run.

#include <CLI/CLI.hpp>

#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/game/GameOptions.h"
#include "app/game/LevelRunLimit.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/window/WindowedRun.h"
#include "game/core/singleton/AssetFolder.h"

namespace {

constexpr const char* kBootScene = "LoaderScene";

std::atomic<bool> g_stopRequested{false};
extern "C" void RequestStop(int) { g_stopRequested = true; }

// The settings file beside the content names the outside services; without it the game runs
// offline. A broken file is reported and the defaults are used, so the game still starts.
Engine::SdkSettings ReadSdkSettings(const std::filesystem::path& contentRoot) {
    const std::filesystem::path path = contentRoot / "settings.json";
    if (!std::filesystem::exists(path)) return {};
    try {
        std::ifstream file(path);
        const nlohmann::json settings = nlohmann::json::parse(file);
        if (!settings.contains("sdk")) return {};
        return Engine::SdkSettings::FromJson(settings.at("sdk"), path.string(), contentRoot);
    } catch (const std::exception& e) {
        Engine::Log::Get().Error(std::string("Settings ignored, running offline: ") + e.what());
        return {};
    }
}

std::string CheckFrameCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1)
        return "expected a whole number of frames of at least 1, got '" + text + "'";
    return {};
}

std::string CheckWindowSize(const std::string& text) {
    if (MudRunner::GameOptions::ParseSize(text)) return {};
    return "expected WIDTHxHEIGHT in pixels (e.g. 1080x1920), got '" + text + "'";
}

// Checked before the run, so that a typo does not cost the frames drawn before it is found.
std::string CheckScreenshotPath(const std::string& text) {
    const std::filesystem::path path(text);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "'" + text + "' is a folder; name the PNG file to write";
    if (!std::filesystem::is_directory(folder, error))
        return "cannot write '" + text + "': there is no folder '" + folder.string() + "'";
    if (::access(folder.c_str(), W_OK) != 0)
        return "cannot write '" + text + "': the folder '" + folder.string() + "' is not writable";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    MudRunner::GameOptions options;
    CLI::App app{"Mud Runner: steer your runner through the mud, wash your weapons, beat the boss."};
    auto* headless =
        app.add_flag("--headless", options.headless, "Run without a window (no rendering, no real-time pacing)");
    app.add_option("--levels", options.levels, "Quit after N levels have ended (0: play on)")
        ->check(CLI::Range(0, INT_MAX));
    auto* frames = app.add_option("--frames", options.frames, "Quit after N frames")
                       ->check(CLI::Validator(CheckFrameCount, "N >= 1"));
    app.add_option("--screenshot", options.screenshot,
                   "Write the last frame to FILE as a PNG, then quit (with --frames; frames step 1/60 s)")
        ->check(CLI::Validator(CheckScreenshotPath, "FILE"))
        ->needs(frames)
        ->excludes(headless);
    std::string size;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 540x960)")
        ->check(CLI::Validator(CheckWindowSize, "WxH"))
        ->excludes(headless);
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and the analytics file");
    app.add_option("--seed", options.seed, "Seed of the run's random numbers, for repeatable runs");
    app.add_option("--fixed-dt", options.fixedDt, "Fixed frame time in seconds (headless default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    CLI11_PARSE(app, argc, argv);
    if (!size.empty()) options.windowSize = MudRunner::GameOptions::ParseSize(size);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    const std::filesystem::path contentRoot = MR_CONTENT_DIR;
    if (options.dataDir) Engine::DataFolder::Get().SetOverride(*options.dataDir);
    Engine::Runtime runtime(Engine::RuntimeOptions{options.FrameTime(), options.seed.value_or(0), contentRoot});
    runtime.GetSdk().Configure(ReadSdkSettings(contentRoot), Engine::DataFolder::Get().Path());

    // The boot scene refers to the data assets, so they are loaded first.
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    const auto boot = runtime.GetScenes().Load(kBootScene);
    MudRunner::LevelRunLimit limit(options.levels);
    bool listening = false;
    const auto keepRunning = [&] {
        if (boot->Failed()) return false;
        if (!listening && boot->IsDone()) {
            limit.Listen();
            listening = true;
        }
        return !g_stopRequested && !limit.Reached();
    };

    int exitCode = 0;
    if (options.headless) {
        for (int frame = 0; keepRunning() && (!options.frames || frame < *options.frames); ++frame) runtime.Frame();
    } else {
        // A window draws the frames and paces them to the display (a screenshot run draws them
        // off screen, as fast as it can).
        Engine::WindowedRunOptions run;
        run.frontEnd.contentRoot = contentRoot;
        if (options.windowSize) {
            run.frontEnd.window.width = options.windowSize->x;
            run.frontEnd.window.height = options.windowSize->y;
        }
        if (options.screenshot) {
            run.screenshot = *options.screenshot;
            // The picture has the asked size whatever the screen's pixel density.
            run.frontEnd.frameSize = glm::ivec2(run.frontEnd.window.width, run.frontEnd.window.height);
        }
        run.frames = options.frames;
        run.keepRunning = keepRunning;
        exitCode = Engine::RunWindowed(runtime, std::move(run));
    }
    if (boot->Failed()) {
        Engine::Log::Get().Error("The game cannot start without its boot scene: " + boot->Error());
        return 1;
    }
    runtime.Quit();
    Engine::Log::Get().Info("Quit after " + std::to_string(limit.Ended()) + " levels");
    return exitCode;
}
