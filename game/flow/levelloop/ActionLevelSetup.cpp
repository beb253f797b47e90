/*
 * Loads the scene of the saved level index, or the test scene in debug runs, while publishing the
 * load progress frame by frame. The scene is checked before it becomes active, and a rejected one
 * ends the level loop.
 */
#include "game/flow/levelloop/ActionLevelSetup.h"

#include <array>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "game/core/logger/Logger.h"
#include "game/flow/game/GameManager.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelSetup)

namespace Tarnel::LevelLoop {

namespace {
// Attribution tokens of the 10th, 20th, ... 50th level, issued by the attribution service.
constexpr std::array<const char*, 5> kMilestoneTokens{"pl10ev", "pl20ev", "pl30ev", "pl40ev", "pl50ev"};
constexpr const char* kLevelSetupTag = "LevelSetup";

// Searches the given scene root by root, so a component in another loaded scene does not count.
template <class T>
bool SceneHas(const Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.RootObjects())
        if (root->GetComponentInChildren<T>(true)) return true;
    return false;
}

// What keeps a loaded level scene from being played; empty when nothing does.
std::string MissingPart(const Engine::Scene& scene) {
    // Only the first problem is named: a scene with neither part is reported for its spline.
    if (!SceneHas<Engine::Spline>(scene)) return "has no spline (no Spline component)";
    if (!SceneHas<RunnerGenerator::Runner>(scene)) return "has no runner (no Runner component)";
    return {};
}
}  // namespace

Engine::Routine ActionLevelSetup::Action() {
    Managers::GameManager& game = *Managers::GameManager::Instance();
    game.m_State = Managers::GameManager::State::LevelSetingUp;
    const std::int32_t index = Managers::GameManager::CurrentLevelIndex();
    const std::string scene =
        game.IsDebug() && !game.m_DebugSceneName.empty() ? game.m_DebugSceneName : game.GetLevel(index);

    Engine::SceneManager& scenes = Engine::Runtime::Get().GetScenes();
    auto load = scenes.Load(scene);
    while (!load->IsDone()) {
        game.m_LevelLoadProgression = load->Progress();
        co_await Engine::NextFrame{};
    }
    // The loop above stops reading progress once the load is done, so the final value is set here,
    // for a failed load too.
    game.m_LevelLoadProgression = 1.0f;
    // A failed load counts as no scene, so MissingPart only sees one that is present.
    Engine::Scene* loaded = load->Failed() ? nullptr : scenes.Find(scene);
    const std::string problem = loaded ? MissingPart(*loaded) : "could not be loaded: " + load->Error();
    if (!problem.empty()) {
        Core::Logger::LogError(kLevelSetupTag, "Level scene '" + scene + "' " + problem + "; the level loop stops");
        if (loaded) scenes.Unload(*loaded);
        // The level loop runs only while this flag is true. Returning here also skips the
        // activation and the milestone report.
        game.m_IsGameReady = false;
        co_return;
    }
    scenes.SetActiveScene(*loaded);

    // The index counts from 0: index 9 is the tenth level and takes token 0, index 49 takes token
    // 4. The upper bound keeps the lookup inside the array, since index 59 would ask for token 5.
    // The saved index decides, even when the test scene was loaded.
    if (index >= 9 && index <= 49 && (index + 1) % 10 == 0)
        Engine::Runtime::Get().GetSdk().GetAttribution().TrackEvent(kMilestoneTokens[(index + 1) / 10 - 1]);
}

}  // namespace Tarnel::LevelLoop
