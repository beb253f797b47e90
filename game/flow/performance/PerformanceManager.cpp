/*
 * Switches the frame-rate label and debug panel by a remote flag, and restarts the game at a
 * chosen level by rewriting the saved level index and loading the boot scene.
 */
#include "game/flow/performance/PerformanceManager.h"

#include <algorithm>

#include "engine/debug/DebugRegistry.h"
#include "engine/loop/Runtime.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::PerformanceManager)

namespace Tarnel::Managers {

void PerformanceManager::Setup() {
    const bool console = Data::Remote::RemoteVariables::Instance()->m_Parameters.m_DebugConsole;
    if (Engine::SceneObject* counter = m_FPSCounter.Get()) counter->SetActive(console);
    GetWorld().GetDebugOptions().AllowPanel(console);
}

void PerformanceManager::LoadLevel(std::int32_t level) {
    auto* playerData = Data::Local::PlayerData::Instance();
    if (!playerData) return;
    // Level 1 becomes index 0, and so does level 0; a number past the end stops at kMaxLevelIndex.
    playerData->m_Data.m_CurrentLevelIndex = std::clamp(level - 1, 0, Data::Local::PlayerData::kMaxLevelIndex);
    playerData->SaveData();
    Engine::Runtime::Get().GetScenes().LoadAlone(kBootScene);
}

}  // namespace Tarnel::Managers
