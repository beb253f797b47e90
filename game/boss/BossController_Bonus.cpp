/*
 * Replaces the walk and the case opening of the common boss and adds a feedback to its hits. As
 * StartFight starts no Walk, no arrival can end this fight.
 */
#include "game/boss/BossController_Bonus.h"

#include "game/flow/level/LevelManager.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Bonus)

namespace Tarnel::Game {

void BossController_Bonus::StartFight() {
    if (m_BossSpawned) m_BossSpawned->Play();
}

void BossController_Bonus::Damage(std::int32_t _damage) {
    BossController::Damage(_damage);
    if (m_DamagedFeedback) m_DamagedFeedback->Play();
}

// Replaces the base version, so FinishControllerV2::ChestOpen isn't called from here.
void BossController_Bonus::ChestSpawn() {
    if (auto* level = Managers::LevelManager::Instance()) level->SelectCamera(m_ChestCamBonus, 2.0f, 0.0f);
}

}  // namespace Tarnel::Game
