#include "game/flow/levelloop/ActionLevelSetup.h"

#include <array>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelSetup)

namespace Tarnel::LevelLoop {

namespace {
// Attribution tokens of the 10th, 20th, ... 50th level, issued by the attribution service.
constexpr std::array<const char*, 5> kMilestoneTokens{"pl10ev", "pl20ev", "pl30ev", "pl40ev", "pl50ev"};
}  // namespace

Engine::Routine ActionLevelSetup::Action() {
    Managers::GameManager& game = *Managers::GameManager::Instance();
    game.m_State = Managers::GameManager::State::LevelSetingUp;
    const std::int32_t index = Managers::GameManager::m_CurrentLevelIndex();
    const std::string scene =
        game.m_IsDebug() && !game.m_DebugSceneName.empty() ? game.m_DebugSceneName : game.GetLevel(index);

    Engine::SceneManager& scenes = Engine::Runtime::Get().GetScenes();
    auto load = scenes.Load(scene);
    while (!load->IsDone()) {
        game.m_LevelLoadProgression = load->Progress();
        co_await Engine::NextFrame{};
    }
    game.m_LevelLoadProgression = 1.0f;
    if (Engine::Scene* loaded = scenes.Find(scene)) scenes.SetActiveScene(*loaded);

    if (index >= 9 && index <= 49 && (index + 1) % 10 == 0)
        Engine::Runtime::Get().GetSdk().GetAttribution().TrackEvent(kMilestoneTokens[(index + 1) / 10 - 1]);
}

}  // namespace Tarnel::LevelLoop
