// The game: boots "LoaderScene" from the shipped content and runs the frame loop until the
// window closes, the process is asked to stop, or (with --levels) enough levels have ended.

#include <CLI/CLI.hpp>

#include <atomic>
#include <climits>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/game/GameOptions.h"
#include "app/game/LevelRunLimit.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/window/WindowFrontEnd.h"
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

}  // namespace

int main(int argc, char** argv) {
    MudRunner::GameOptions options;
    CLI::App app{"Mud Runner: steer your runner through the mud, wash your weapons, beat the boss."};
    app.add_flag("--headless", options.headless, "Run without a window (no rendering, no real-time pacing)");
    app.add_option("--levels", options.levels, "Quit after N levels have ended (0: play on)")
        ->check(CLI::Range(0, INT_MAX));
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and the analytics file");
    app.add_option("--seed", options.seed, "Seed of the run's random numbers, for repeatable runs");
    app.add_option("--fixed-dt", options.fixedDt, "Fixed frame time in seconds (headless default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    const std::filesystem::path contentRoot = MR_CONTENT_DIR;
    if (options.dataDir) Engine::DataFolder::Get().SetOverride(*options.dataDir);
    Engine::Runtime runtime(Engine::RuntimeOptions{options.FrameTime(), options.seed.value_or(0), contentRoot});
    runtime.GetSdk().Configure(ReadSdkSettings(contentRoot), Engine::DataFolder::Get().Path());

    // A window draws the frames and paces them to the display; headless frames run back to back.
    std::unique_ptr<Engine::WindowFrontEnd> window;
    if (!options.headless) {
        try {
            window = std::make_unique<Engine::WindowFrontEnd>(runtime, Engine::FrontEndOptions{{}, contentRoot, {}});
        } catch (const Engine::WindowError& e) {
            Engine::Log::Get().Error(e.what());  // says why, and how to play without a window
            return 1;
        }
    }

    // The boot scene refers to the data assets, so they are loaded first.
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    const auto boot = runtime.GetScenes().Load(kBootScene);
    MudRunner::LevelRunLimit limit(options.levels);
    bool listening = false;
    while (!g_stopRequested && !limit.Reached()) {
        if (!window)
            runtime.Frame();
        else if (!window->Frame())
            break;
        if (boot->Failed()) {
            Engine::Log::Get().Error("The game cannot start without its boot scene: " + boot->Error());
            return 1;
        }
        if (!listening && boot->IsDone()) {
            limit.Listen();
            listening = true;
        }
    }
    runtime.Quit();
    Engine::Log::Get().Info("Quit after " + std::to_string(limit.Ended()) + " levels");
    return 0;
}
