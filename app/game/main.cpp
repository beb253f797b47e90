// The game: boots "LoaderScene" from the shipped content and runs the frame loop until the
// window closes, the process is asked to stop, or (with --levels or --frames) enough has run.

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/autoplay/AutoplayBot.h"
#include "app/game/GameOptions.h"
#include "app/game/GameSettings.h"
#include "app/game/LevelRunLimit.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/StopRequest.h"
#include "engine/window/WindowedRun.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/debug/AdsDebugOptions.h"
#include "game/debug/DebugOptions.h"
#include "game/debug/HapticDebugOptions.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"

namespace {

constexpr const char* kBootScene = "LoaderScene";
// Any bad input given at start (a flag or the settings file): nothing has been written yet.
constexpr int kBadInputExitCode = 2;
// Content that cannot be played (the boot scene, a level scene); the log names the file.
constexpr int kBadContentExitCode = 1;
// The game ran but its last save failed (a read-only folder, a full disk): progress was lost.
constexpr int kNotSavedExitCode = 3;

// The data folder, held for the whole run, and the save file checked before anything reads it.
// Empty when the game may go on; else what to tell the player.
std::string ClaimDataFolder(Engine::FolderLock& lock) {
    const std::filesystem::path& folder = Engine::DataFolder::Get().Path();
    std::string error;
    lock = Engine::FolderLock::Take(folder, error);
    if (!lock.Held()) return error + "; close the other game or choose another --data-dir";
    const std::filesystem::path save = Tarnel::Data::Local::PlayerData::FilePath();
    if (const std::string kind = Engine::Files::NotRegularReason(save); !kind.empty())
        return "the save file '" + save.string() + "': " + kind + "; the game neither reads nor replaces it";
    return {};
}

// Flag checks with messages in the player's terms (the library's own range check prints the
// limits of the value's type). Each answers the problem, or nothing when the value is fine.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string CheckLevelCount(const std::string& text) {
    if (const auto value = WholeNumber(text); value && *value >= 0) return {};
    return "expected a whole number of levels, 0 or more, got '" + text + "'";
}

std::string CheckFrameCount(const std::string& text) {
    if (const auto value = WholeNumber(text); value && *value >= 1) return {};
    return "expected a whole number of frames of at least 1, got '" + text + "'";
}

std::string CheckFrameTime(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size() && value > 0.0f && value <= 1.0f) return {};
    return "expected a frame time in seconds, above 0 and at most 1, got '" + text + "'";
}

std::string CheckRenderScale(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size() && value >= 0.25f && value <= 1.0f) return {};
    return "expected a render scale from 0.25 to 1, got '" + text + "'";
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
    auto* headless = app.add_flag("--headless", options.headless,
                                  "Run without a window: no rendering, frames run back to back at a fixed frame time.");
    auto* autoplay = app.add_flag("--autoplay", options.autoplay,
                 "Let the autoplay bot play: it taps the screens' buttons and steers with a finger, as a person "
                 "would (in a window, beside the mouse).");
    app.add_flag("--visit-shop", options.visitShop,
                 "With --autoplay: the bot opens the shop at the first tap-to-play screen, pages through its "
                 "skins, switches its groups and closes it before playing on.")
        ->needs(autoplay);
    auto* levels = app.add_option("--levels", options.levels,
                                  "Quit (saving) after this many levels have ended; 0, the default, plays on until "
                                  "closed. Headless, it needs --autoplay: nobody else taps to play.")
                       ->check(CLI::Validator(CheckLevelCount, "COUNT"));
    auto* frames = app.add_option("--frames", options.frames, "Quit (saving) after this many frames.")
                       ->check(CLI::Validator(CheckFrameCount, "N >= 1"));
    app.add_option("--screenshot", options.screenshot,
                   "Write the last frame to FILE as a PNG, then quit (with --frames; frames step 1/60 s).")
        ->check(CLI::Validator(CheckScreenshotPath, "FILE"))
        ->needs(frames)
        ->excludes(headless);
    std::string size;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 540x960).")
        ->check(CLI::Validator(CheckWindowSize, "WxH"))
        ->excludes(headless);
    app.add_option("--render-scale", options.renderScale,
                   "Share of the frame's width and height drawn, 0.25 to 1, scaled up to the window (default: 1 "
                   "up to 720x1280 pixels, a larger frame drawn at that many).")
        ->check(CLI::Validator(CheckRenderScale, "SCALE"))
        ->excludes(headless);
    std::string contentFolder = MR_CONTENT_DIR;
    app.add_option("--content", contentFolder,
                   "The content folder: scenes/, templates/, Programming/Assets/ and settings.json (default: the "
                   "shipped content).")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for the save file and the analytics file (default: $XDG_DATA_HOME/mudrunner).");
    app.add_option("--seed", options.seed, "Seed of the run's random numbers, so that a run can be repeated.");
    app.add_option("--fixed-dt", options.fixedDt,
                   "Fixed frame time in seconds, above 0 and at most 1 (headless default: 1/60).")
        ->check(CLI::Validator(CheckFrameTime, "SECONDS"));
    app.add_option("--settings", options.settingsFile,
                   "Settings file to use instead of the one shipped with the content (content/settings.json).")
        ->check(CLI::ExistingFile);
    auto* remoteFile = app.add_option("--remote-config", options.remoteConfigFile,
                                      "JSON file of remote-configuration keys, overriding the settings' source.")
                           ->check(CLI::ExistingFile);
    app.add_option("--remote-url", options.remoteConfigUrl,
                   "HTTP endpoint of the remote configuration, overriding the settings' source.")
        ->check(CLI::Validator(Engine::SdkSettings::UrlProblem, "URL"))
        ->excludes(remoteFile);
    app.add_option("--debug-option", options.debugOptions,
                   "Set a debug option once the game has booted, as a tester would in the debug panel: "
                   "\"Category/Name=VALUE\" (e.g. \"Game Settings/Coin Amount=50000\") or run an action "
                   "(\"Game Settings/Load Level\"); repeatable, applied in order.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help ends here too, with exit code 0.
        return app.exit(e) == 0 ? 0 : kBadInputExitCode;
    }
    if (!size.empty()) options.windowSize = MudRunner::GameOptions::ParseSize(size);
    // Without a window and without the bot the game waits at tap to play for ever, so a level
    // count could never be reached.
    if (options.headless && options.levels > 0 && !options.autoplay) {
        Engine::Log::Get().Error("--levels " + levels->as<std::string>() +
                                 ": a headless game waits at tap to play, so no level would end; add --autoplay to "
                                 "let the bot play (or --frames N to stop after N frames)");
        return kBadInputExitCode;
    }


    const std::filesystem::path contentRoot = contentFolder;
    Engine::SdkSettings sdkSettings;
    try {
        sdkSettings = MudRunner::ReadGameSettings(options, contentRoot / "settings.json");
    } catch (const std::invalid_argument& e) {
        Engine::Log::Get().Error(std::string("Bad settings: ") + e.what());
        return kBadInputExitCode;
    }

    Engine::StopRequest::Install();

    if (options.dataDir) Engine::DataFolder::Get().SetOverride(*options.dataDir);
    Engine::FolderLock dataLock;
    if (const std::string problem = ClaimDataFolder(dataLock); !problem.empty()) {
        Engine::Log::Get().Error("Bad data folder: " + problem);
        return kBadInputExitCode;
    }
    Engine::Runtime runtime(Engine::RuntimeOptions{options.FrameTime(), options.seed.value_or(0), contentRoot});
    runtime.GetSdk().Configure(sdkSettings, Engine::DataFolder::Get().Path(), options.seed.value_or(0));
    Tarnel::Debug::DebugOptions::Current().Register(runtime.GetDebugOptions());
    Tarnel::Debug::AdsDebugOptions::Register(runtime.GetDebugOptions());
    Tarnel::Debug::HapticDebugOptions::Register(runtime.GetDebugOptions());
    for (const std::string& assignment : options.debugOptions)
        if (const std::string problem = runtime.GetDebugOptions().Check(assignment); !problem.empty()) {
            Engine::Log::Get().Error("--debug-option: " + problem);
            return kBadInputExitCode;
        }
    runtime.GetDebugOptions().Queue(options.debugOptions);
    if (options.autoplay)
        runtime.GetInput().AddSource(
            std::make_shared<MudRunner::Autoplay::AutoplayBot>(runtime.GetWorld(), runtime.GetInput(),
                                                               options.seed.value_or(0), options.visitShop));

    // The boot scene refers to the data assets, so they are loaded first.
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    const auto boot = runtime.GetScenes().Load(kBootScene);
    MudRunner::LevelRunLimit limit(options.levels);
    // The level ends are heard on the boot scene's event bus, which a debug jump to a level replaces.
    Engine::Handle<Tarnel::Managers::EventManager> listeningTo;
    // The level loop stops on a level scene it cannot play, after logging which and why.
    const auto levelLoopStopped = [&] {
        const auto* game = boot->IsDone() ? Tarnel::Managers::GameManager::Instance() : nullptr;
        return game && !game->m_IsGameReady;
    };
    const auto keepRunning = [&] {
        if (boot->Failed()) return false;
        auto* events = boot->IsDone() ? Tarnel::Managers::EventManager::Instance() : nullptr;
        if (events && listeningTo.Get() != events) {
            limit.Listen();
            listeningTo = *events;
        }
        return !Engine::StopRequest::Requested() && !limit.Reached() && !levelLoopStopped();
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
        run.frontEnd.renderScale = options.renderScale;
        run.frames = options.frames;
        run.keepRunning = keepRunning;
        exitCode = Engine::RunWindowed(runtime, std::move(run));
    }
    if (boot->Failed()) {
        Engine::Log::Get().Error("The game cannot start without its boot scene: " + boot->Error());
        return kBadContentExitCode;
    }
    if (levelLoopStopped()) exitCode = kBadContentExitCode;
    if (Engine::StopRequest::Requested())
        Engine::Log::Get().Info("Asked to stop by signal " + std::to_string(Engine::StopRequest::Signal()));
    runtime.Quit();
    Engine::Log::Get().Info("Quit after " + std::to_string(limit.Ended()) + " levels");
    const auto* playerData = Tarnel::Data::Local::PlayerData::Instance();
    if (playerData && !playerData->LastSaveError().empty()) {
        Engine::Log::Get().Error("The progress could not be saved: " + playerData->LastSaveError());
        if (exitCode == 0) exitCode = kNotSavedExitCode;
    }
    return exitCode;
}
