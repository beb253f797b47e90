/*
 * Builds a row of enemies and multiplier walls at start, places the boss behind it, and later
 * switches the runner into the run along that row. CreateSoloLevelEnemy fills m_EnemyList, which
 * SetHealthEnemies reads when SoloLevelFinish begins the run, so the row must be built first. The
 * finish controller gets the boss position from the first step and the LerpPosition routine from
 * the second.
 */
#include "game/finish/SoloLevelController.h"

#include "engine/data/Instantiate.h"
#include "engine/reflect/Registration.h"
#include "game/endgame/EnemyFinishScript.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"
#include "game/obstacles/NumberText.h"
#include "game/obstacles/kinds/WallScript.h"
#include "game/runner/Runner.h"
#include "game/runner/movement/BaseMovementSystem.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::SoloLevelController)

namespace Tarnel::Game {

namespace {
constexpr float kBossBehindRow = 20.0f;
constexpr float kUnbeatable = 99999.0f;

void PaintWall(WallScript& wall, const Engine::Color& color) {
    for (const auto& renderer : {wall.m_RendererWall1, wall.m_RendererWall2})
        if (renderer)
            if (Engine::Material* material = renderer->Material()) material->SetMainColor(color);
}
}  // namespace

void SoloLevelController::OnStart() { CreateSoloLevelEnemy(m_EnemyCount); }

Engine::SceneObject* SoloLevelController::CreateEnemy() {
    return Engine::Instantiate(GetWorld(), m_EnemyPrefab, m_EnemyContainer ? &m_EnemyContainer->GetTransform() : nullptr);
}

// With m_EnemyDistance 2, enemies stand at z 0, 4, 8 and walls at 2, 6, 10. Fifty pairs leave z at
// 200, so the boss goes to 220; with a count of zero or less it stands at 20. A prefab that fails
// to instantiate leaves a gap, as z advances regardless.
void SoloLevelController::CreateSoloLevelEnemy(std::int32_t enemyCount) {
    float bossPosition = kBossBehindRow;
    if (enemyCount > 0) {
        float multiplier = 1.0f;
        float z = 0.0f;
        for (std::int32_t i = 0; i < enemyCount; ++i) {
            Engine::SceneObject* enemy = CreateEnemy();
            if (enemy) {
                m_EnemyList.emplace_back(enemy);
                enemy->GetTransform().SetLocalPosition({0.0f, 1.0f, z});
            }
            Engine::SceneObject* wallObject =
                Engine::Instantiate(GetWorld(), m_WallPrefab, m_WallContainer ? &m_WallContainer->GetTransform() : nullptr);
            WallScript* wall = wallObject ? wallObject->GetComponent<WallScript>() : nullptr;
            if (wallObject) wallObject->GetTransform().SetLocalPosition({0.0f, 1.0f, z + m_EnemyDistance});
            if (wall) {
                // Labels run x1.0, x1.1, x1.2 and so on, reaching x5.9 on the fiftieth wall.
                const std::string label = "x" + RunnerGenerator::FixedNumber(multiplier, 1);
                for (const auto& text : {wall->m_TextWall1, wall->m_TextWall2})
                    if (text) text->SetText(label);
                PaintWall(*wall, SourceGradient.Evaluate(m_GradientTime));
            }
            // OnStart passes m_EnemyCount itself, so fifty walls sample the gradient from 0 to
            // about 0.98 in steps of 0.02.
            m_GradientTime += 1.0f / static_cast<float>(m_EnemyCount);
            multiplier += 0.1f;
            if (auto* script = enemy ? enemy->GetComponent<RunnerGenerator::EnemyFinishScript>() : nullptr)
                script->m_WallScript = wall;
            z += 2.0f * m_EnemyDistance;
        }
        bossPosition = z + kBossBehindRow;
    }
    if (m_FinishController) m_FinishController->SetBossPosition(bossPosition);
}

void SoloLevelController::SoloLevelFinish() {
    RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    if (!runner) return;
    if (WeaponController2* weapons = runner->m_WeaponController2.Get()) {
        m_tempFireRate = weapons->m_ShootData.m_FireRate;
        // Adds a third to rates up to 2, so 1.5 becomes 2.0; faster weapons keep their rate. The
        // old rate is stored in both cases.
        if (m_tempFireRate <= 2.0f) weapons->m_ShootData.SetFireRate(m_tempFireRate + m_tempFireRate / 3.0f);
    }
    if (runner->m_SplineController) runner->m_SplineController->m_FollowSpeed = m_WeaponSpeed;
    SetHealthEnemies();
    if (m_FinishController) m_FinishController->StartRoutine(m_FinishController->LerpPosition(0.1f));
    if (runner->m_MovementSystem) runner->m_MovementSystem->m_Active = false;
}

void SoloLevelController::SetHealthEnemies() {
    const Data::Remote::BossEntry* entry = FinishControllerV2::LevelBossEntry();
    if (!entry) return;
    // The index counts from one: 3 selects m_EnemyList[2]. Values outside 1 to 10, or past the end
    // of the list, leave every enemy's health as it was.
    const std::int32_t k = entry->m_SoloDiedEnemyIndex;
    if (k < 1 || k > 10 || static_cast<std::size_t>(k) > m_EnemyList.size()) return;
    Engine::SceneObject* enemy = m_EnemyList[static_cast<std::size_t>(k - 1)].Get();
    if (auto* script = enemy ? enemy->GetComponent<RunnerGenerator::EnemyFinishScript>() : nullptr)
        script->SetHealth(kUnbeatable);
}

}  // namespace Tarnel::Game
