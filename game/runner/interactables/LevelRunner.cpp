/*
 * Gives track objects null-checked access to the level's weapon statistics and transform, looked
 * up through the level manager on each call.
 */
#include "game/runner/interactables/LevelRunner.h"

#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"

namespace Tarnel::RunnerGenerator {

// The pointer leads into the controller itself, so fetch it again rather than keep it beyond the
// controller's life.
Game::WeaponController2::ShootData* LevelShootData() {
    Runner* runner = Managers::LevelManager::LevelRunner();
    return runner && runner->m_WeaponController2 ? &runner->m_WeaponController2->m_ShootData : nullptr;
}

Engine::Transform* LevelTransform() {
    auto* levelManager = Managers::LevelManager::Instance();
    return levelManager ? &levelManager->GetTransform() : nullptr;
}

}  // namespace Tarnel::RunnerGenerator
