#include "app/scene-run/SceneRunner.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "app/game/GameSettings.h"
#include "app/scene-run/LogTally.h"
#include "app/scene-run/ScratchDataFolder.h"
#include "engine/loop/Runtime.h"
#include "game/core/singleton/AssetFolder.h"

namespace SceneRun {

namespace {

// A load that has not finished after this many frames is stuck, not slow.
constexpr int kMaxLoadFrames = 10000;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

}  // namespace

int SceneRunner::Run(std::ostream& out, std::ostream& err) {
    // The outside services as the game has them: the content's settings (the ad network's key)
    // over a data folder of the run's own.
    Engine::SdkSettings settings;
    try {
        settings = MudRunner::ReadGameSettings({}, m_options.content / "settings.json");
    } catch (const std::invalid_argument& e) {
        err << "mudrunner-scene: " << e.what() << "\n";
        return 1;
    }
    const ScratchDataFolder dataFolder;
    if (dataFolder.Path().empty()) {
        err << "mudrunner-scene: " << dataFolder.Problem() << "\n";
        return 1;
    }
    LogTally tally;
    Engine::Runtime runtime({m_options.frameTime, m_options.seed, m_options.content});
    runtime.GetSdk().Configure(settings, dataFolder.Path(), m_options.seed);
    Engine::SceneManager& scenes = runtime.GetScenes();
    if (!scenes.Exists(m_options.scene)) {
        err << "mudrunner-scene: no scene named '" << m_options.scene << "' (looked for "
            << (m_options.content / "scenes" / (m_options.scene + ".json")).string() << ")\n";
        return 1;
    }
    // A content folder may have no data assets (a designer's test scene); a bad asset file stops the run.
    const char* assetFolder = Tarnel::Core::Utilities::AssetFolder::kPath;
    std::error_code ignored;
    if (std::filesystem::is_directory(m_options.content / assetFolder, ignored) &&
        !runtime.GetAssets().LoadFolder(assetFolder)) {
        err << "mudrunner-scene: the data assets under " << (m_options.content / assetFolder).string()
            << " have errors (each is logged above)\n";
        return 1;
    }

    const auto load = scenes.Load(m_options.scene);
    int loadFrames = 0;
    while (!load->IsDone() && loadFrames < kMaxLoadFrames) {
        runtime.Frame();
        ++loadFrames;
    }
    if (load->Failed()) {
        err << "mudrunner-scene: " << load->Error() << "\n";
        return 1;
    }
    if (!load->IsDone()) {
        err << "mudrunner-scene: the scene '" << m_options.scene << "' was still loading after " << kMaxLoadFrames << " frames\n";
        return 1;
    }
    const double loadedAt = runtime.GetTime().GameTime();
    runtime.RunFrames(m_options.frames);

    out << "scene " << m_options.scene << ": " << m_options.frames << " frames (after " << loadFrames
        << " loading), " << Seconds(runtime.GetTime().GameTime() - loadedAt) << " s of game time, "
        << runtime.GetWorld().ObjectCount() << " objects alive, " << tally.Warnings() << " warnings, "
        << tally.Errors() << " errors\n";
    return 0;
}

}  // namespace SceneRun
