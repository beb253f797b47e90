/*
 * Handles hits on an enemy of the end run, from the first contact to its fade. Each interaction
 * takes damage off the health, and a carried weapon first ends the run as well. When the health is
 * used up the obstacle breaks, which starts the colour fade and switches the colliders off. The
 * skin panel opens through a delayed call, separately from the fade.
 */
#include "game/endgame/EnemyFinishScript.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "game/boss/BossUIController.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/finish/FinishControllerV2.h"
#include "game/finish/FinishTapTapController.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/obstacles/kinds/WallScript.h"
#include "game/runner/Runner.h"
#include "game/ui/levelend/SkinPanelController.h"
#include "game/ui/screens/GameScreen.h"
#include "game/weapons/BaseWeapon.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::EnemyFinishScript)

namespace Tarnel::RunnerGenerator {

namespace {
constexpr float kPanelDelay = 1.0f;
constexpr float kFadeSeconds = 1.0f;

// Only a weapon still carried ends the run: the weapons dropped by the first touch may brush
// the enemy again on their way down.
bool IsCarriedWeapon(const Engine::Collider& collider) {
    const Engine::SceneObject& other = collider.GetSceneObject();
    if (!other.CompareTag("Weapon")) return false;
    const auto* weapon = other.GetComponent<Game::BaseWeapon>();
    // An object tagged as a weapon but without a BaseWeapon counts as carried.
    return !weapon || !weapon->m_isWeaponFall;
}
}  // namespace

void EnemyFinishScript::SetHealth(float _health) {
    // The cast drops the fraction: 12.7 gives 12 for both counts, while m_CalculateHealth keeps
    // 12.7.
    m_MaxHealth = m_Health = static_cast<std::int32_t>(_health);
    m_CalculateHealth = _health;
}

void EnemyFinishScript::OnInteraction(Engine::Collider& _collider) {
    Interactable::OnInteraction(_collider);
    if (IsCarriedWeapon(_collider)) EndRun();
    // Applied to every interaction, including the one that has just ended the run.
    HitDamage(static_cast<float>(CurrentDamage()));
}

void EnemyFinishScript::EndRun() {
    if (auto* player = Data::Local::PlayerData::Instance())
        player->IncreaseInGameCoin(Game::FinishControllerV2::LevelCoinReward(), std::string("sololevel_finish"));
    if (Runner* runner = Managers::LevelManager::LevelRunner()) {
        if (runner->m_SplineController) runner->m_SplineController->m_FollowSpeed = 0.0f;
        if (Game::WeaponController2* weapons = runner->m_WeaponController2.Get()) {
            if (weapons->m_FinishTapTapController) weapons->m_FinishTapTapController->UnRegisterTap();
            weapons->AllWeaponFall();
        }
    }
    UI::BossUIController::HideAfterFight();
    // Captures the world and not this enemy, so the panel opens even if the enemy is gone by then;
    // the world must outlast the delay.
    Core::Utilities::DelayedCall(kPanelDelay, [&world = GetWorld()] { UI::SkinPanelController::Open(world); });
}

void EnemyFinishScript::HitDamage(float _damage) {
    // Whole points only: a damage of 2.9 takes 2.
    m_Health -= static_cast<std::int32_t>(_damage);
    if (m_DamagedFeedback) m_DamagedFeedback->Play();
    // Health can stay at or below zero over several hits, hence BreakOnce and not a direct Break.
    if (m_Health <= 0) BreakOnce();
}

void EnemyFinishScript::Break() {
    Obstacle::Break();
    if (m_WallScript && m_WallScript->m_CollisionFeedback) m_WallScript->m_CollisionFeedback->Play();
    if (m_Renderer && m_DiedMaterial) StartRoutine(FadeTo(m_DiedMaterial->MainColor(), kFadeSeconds));
    // With its colliders off, the broken enemy takes no further part in collisions.
    for (Engine::Collider* collider : GetSceneObject().GetComponentsInChildren<Engine::Collider>(true))
        collider->SetEnabled(false);
}

Engine::Routine EnemyFinishScript::FadeTo(Engine::Color end, float duration) {
    Engine::Material* material = m_Renderer ? m_Renderer->Material() : nullptr;
    if (!material) co_return;
    const Engine::Color start = material->MainColor();
    float t = 0.0f;
    while (t < duration) {
        const float share = std::clamp(t / duration, 0.0f, 1.0f);
        material->SetMainColor(Engine::Lerp(start, end, share));
        t += Engine::Runtime::Get().GetTime().Delta();
        co_await Engine::NextFrame{};
    }
    // The loop ends before drawing the full share: with steps of 0.4 over 1 second it draws 0, 0.4
    // and 0.8, so the exact end colour is set here.
    material->SetMainColor(end);
    // The handle is tested again because the renderer may have gone during the waits.
    if (m_Renderer) m_Renderer->SetSharedMaterial(m_DiedMaterial.Get());
}

}  // namespace Tarnel::RunnerGenerator
