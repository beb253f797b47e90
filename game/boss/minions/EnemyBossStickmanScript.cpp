/*
 * Moves one stickman from its spawn place to the target in a fixed time and takes hits on the way.
 * The spawner fills in health, speed, target and boss before StartMove; from then on m_isBreak
 * ends the run and makes later hits count for nothing. A death reports to CheckStickmanCount and
 * an arrival to StopAllStickman, so the wave either moves on or halts as a whole.
 */
#include "game/boss/minions/EnemyBossStickmanScript.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/boss/BossController_Spawner.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(EnemyBossStickmanScript)

using Tarnel::Game::FinishControllerV2;

void EnemyBossStickmanScript::SetMaxHealth(std::int32_t _health) {
    m_BossMaxHealth = m_BossHealth = _health;
    if (m_HealthSlider) {
        m_HealthSlider->SetRange(m_HealthSlider->m_MinValue, static_cast<float>(_health));
        m_HealthSlider->SetValue(static_cast<float>(_health));
    }
}

void EnemyBossStickmanScript::SetAnimationTrigger(const std::string& _trigger) {
    if (m_Animator) m_Animator->SetTrigger(_trigger);
}

void EnemyBossStickmanScript::OnFrame() {
    if (m_HealthText) m_HealthText->SetText(std::to_string(m_BossHealth));
}

void EnemyBossStickmanScript::StartMove() {
    if (m_Animator) m_Animator->SetFloat("RunSpeed", m_AnimRunSpeed);
    StartRoutine(Run());
}

void EnemyBossStickmanScript::Stop() {
    m_isBreak = true;
    SetAnimationTrigger("Victory");
}

Engine::Routine EnemyBossStickmanScript::Run() {
    Engine::Transform& self = GetTransform();
    const glm::vec3 start = self.Position();
    const float targetZ = m_TargetWalk ? m_TargetWalk->GetTransform().Position().z : start.z;
    const glm::vec3 end{start.x, 1.0f, targetZ};
    const float duration = m_Speed;
    float elapsed = 0.0f;
    while (true) {
        // Checked before the time, so a stickman shot down just before the end of its run does not
        // still arrive.
        if (m_isBreak) co_return;
        // A duration of 0 or less goes straight to the end point. With 4 seconds, an elapsed time
        // of 1 puts it a quarter of the way.
        if (!(elapsed < duration)) break;
        self.SetPosition(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += Engine::Runtime::Get().GetTime().Delta();
        co_await Engine::NextFrame{};
    }
    self.SetPosition(end);
    if (auto* runner = Tarnel::Managers::LevelManager::LevelRunner())
        if (runner->m_WeaponController2) runner->m_WeaponController2->AllWeaponFall();
    if (m_Boss) m_Boss->CheckBonusFinish();
    if (FinishControllerV2* finish = FinishControllerV2::Instance()) finish->DiedCam();
    // This stickman is still in the boss's list, so the call stops it too and later hits on it are
    // ignored.
    if (m_Boss) m_Boss->StopAllStickman();
}

void EnemyBossStickmanScript::Damage(std::int32_t _amount) {
    // Keeps a second hit on a dead stickman from reporting its death again, which could lower the
    // wave counter twice.
    if (m_isBreak) return;
    m_BossHealth -= _amount;
    if (m_HealthSlider) m_HealthSlider->SetValue(static_cast<float>(m_BossHealth));
    if (m_InteractionFeedback) m_InteractionFeedback->Play();
    if (m_BossHealth > 0) return;
    if (m_HealthSlider) m_HealthSlider->GetSceneObject().SetActive(false);
    if (FinishControllerV2* finish = FinishControllerV2::Instance())
        std::erase(finish->m_EnemyTransformList, m_AimPoint);
    // Must happen before CheckStickmanCount, which takes an empty list as the end of the wave.
    if (m_Boss) std::erase(m_Boss->m_Stickmans, Engine::Handle<EnemyBossStickmanScript>(this));
    m_isBreak = true;
    SetAnimationTrigger("Died");
    if (m_BreakFeedback) m_BreakFeedback->Play();
    if (m_Boss) m_Boss->CheckStickmanCount();
    ToggleColliders(false);
}
