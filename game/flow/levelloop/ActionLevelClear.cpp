/*
 * Takes the previous level's scene down and holds the loop until the unload is done, with the load
 * progress back at zero for the next level.
 */
#include "game/flow/levelloop/ActionLevelClear.h"

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelClear)

namespace Tarnel::LevelLoop {

Engine::Routine ActionLevelClear::Action() {
    Managers::GameManager& game = *Managers::GameManager::Instance();
    game.m_State = Managers::GameManager::State::ClearingLevel;
    game.m_LevelLoadProgression = 0.0f;
    Engine::SceneManager& scenes = Engine::Runtime::Get().GetScenes();
    // With fewer than three scenes there is no level to unload, and index 2 would be out of range.
    if (scenes.SceneCount() >= 3) {
        const std::string scene = game.IsDebug() && !game.m_DebugSceneName.empty() ? game.m_DebugSceneName
                                                                                      : scenes.SceneAt(2)->Name();
        // The debug name is used without knowing that its scene is loaded; if it is not, nothing
        // is unloaded.
        if (scenes.Find(scene)) {
            auto unload = scenes.Unload(scene);
            Core::Utilities::WaitWhileHolds waiting{[unload] { return !unload->IsDone(); }};
            co_await waiting;
        }
    }
    co_await Engine::NextFrame{};
}

}  // namespace Tarnel::LevelLoop
