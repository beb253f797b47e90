/*
 * Drives one blob through its life: it takes its health from the boss, runs in a straight line
 * towards its target, and either arrives, which makes the weapons fall, or is shot down, swells
 * and asks the boss for its successors. m_isChildBossDead links the run and the hits: once it is
 * set, the run stops and further damage is ignored. The boss and the finish controller are checked
 * before use, so a blob can also run without them.
 */
#include "game/boss/minions/BossChildDivisionScript.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "game/boss/BossController_Division.h"
#include "game/boss/HitEffect.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossChildDivisionScript)

namespace Tarnel::Game {

namespace {
constexpr float kArrivalDistance = 1.0f;
constexpr float kSwellGrowth = 1.5f;
constexpr float kSwellPace = 10.0f;  // a nominal second of swelling passes in a tenth of one

}  // namespace

void BossChildDivisionScript::OnStart() {
    // The boss and the division factor must be set before the component starts, because the health
    // is derived from them here.
    if (m_BossDivison) SetHealth(m_BossDivison->GetDivisionHealth(m_DivisionFactor));
    // Damage takes this entry out again when the blob dies, so the two must stay paired.
    if (FinishControllerV2* finish = FinishControllerV2::Instance()) finish->m_EnemyTransformList.push_back(m_AimPoint);
    if (m_BossSpawned) m_BossSpawned->Play();
}

void BossChildDivisionScript::OnFrame() {
    if (m_HealthText) m_HealthText->SetText(std::to_string(m_BossHealth));
    if (m_HealthSlider) m_HealthSlider->SetValue(static_cast<float>(m_BossHealth));
}

void BossChildDivisionScript::SetHealth(std::int32_t health) {
    m_BossMaxHealth = m_BossHealth = health;
    if (m_HealthSlider) {
        m_HealthSlider->SetRange(m_HealthSlider->m_MinValue, static_cast<float>(health));
        m_HealthSlider->SetValue(static_cast<float>(health));
    }
}

void BossChildDivisionScript::SetCollider(bool _isOpen) {
    for (const auto& collider : m_Colliders)
        if (collider) collider->SetEnabled(_isOpen);
}

void BossChildDivisionScript::StartMove() {
    if (m_BossAnimator) {
        m_BossAnimator->SetTrigger("Run");
        m_BossAnimator->SetFloat("RunSpeed", m_AnimationSpeed);
    }
    StartRoutine(Run());
}

Engine::Routine BossChildDivisionScript::Run() {
    Engine::Transform& self = GetTransform();
    const float targetZ = m_TargetWalk ? m_TargetWalk->GetTransform().Position().z : self.Position().z;
    // Fixed once at the start: the blob keeps its own x, so blobs run side by side, and it does
    // not follow a target that moves later. Without a target it stays at its own z.
    const glm::vec3 end{self.Position().x, 1.0f, targetZ};
    while (true) {
        if (m_isChildBossDead) co_return;
        const glm::vec3 toEnd = end - self.Position();
        const float distance = glm::length(toEnd);
        // Written as a negation so that a NaN distance also leaves the loop. Past this test the
        // distance is at least 1, which keeps the division below away from zero.
        if (!(distance >= kArrivalDistance)) break;
        // Capped at the remaining distance so that a long frame cannot overshoot. Speed 5 and a
        // frame of 0.02 s give a step of 0.1.
        const float step = std::min(m_Speed * GetWorld().GetTime().Delta(), distance);
        self.SetPosition(self.Position() + toEnd / distance * step);
        co_await Engine::NextFrame{};
    }
    self.SetPosition(end);
    if (auto* runner = Managers::LevelManager::LevelRunner())
        if (runner->m_WeaponController2) runner->m_WeaponController2->AllWeaponFall();
    if (m_BossDivison) m_BossDivison->CheckBonusFinish();
    if (FinishControllerV2* finish = FinishControllerV2::Instance()) finish->DiedCam();
    if (m_BossAnimator) m_BossAnimator->SetTrigger("Scream");
    if (m_BossDivison) m_BossDivison->StopAllChildBoss();
}

void BossChildDivisionScript::Damage(std::int32_t _amount) {
    if (m_isChildBossDead) return;
    m_BossHealth -= _amount;
    const Engine::Material* material = m_Renderer ? m_Renderer->SharedMaterial() : nullptr;
    HitEffect::Spawn(m_BloodExplosionParticle, m_AimPoint.Get(), material ? material->MainColor() : Engine::Color::White());
    if (m_InteractionFeedback) m_InteractionFeedback->Play();
    // Passed on before the death check, so the killing hit counts for the boss as well.
    if (m_BossDivison) m_BossDivison->DecreaseHealth(_amount);
    if (m_BossHealth > 0) return;
    if (m_HealthText) m_HealthText->GetSceneObject().SetActive(false);
    if (BossController_Division* boss = m_BossDivison.Get()) {
        // The blob leaves the list and is counted before CheckFinish runs, so the check already
        // sees this death.
        std::erase(boss->m_ChildBoss, Engine::Handle<BossChildDivisionScript>(this));
        ++boss->m_DividedBossCounter;
        boss->CheckFinish();
    }
    if (FinishControllerV2* finish = FinishControllerV2::Instance()) std::erase(finish->m_EnemyTransformList, m_AimPoint);
    m_isChildBossDead = true;
    if (m_BossDiedFeedback) m_BossDiedFeedback->Play();
    StartRoutine(Swell());
}

Engine::Routine BossChildDivisionScript::Swell() {
    Engine::Transform* mesh = m_MeshScale ? &m_MeshScale->GetTransform() : nullptr;
    if (mesh) {
        const glm::vec3 start = mesh->LocalScale();
        const glm::vec3 own = GetTransform().LocalScale();
        const glm::vec3 end{start.x * kSwellGrowth, own.y, own.z};
        float elapsed = 0.0f;
        while (elapsed < 1.0f) {
            mesh->SetLocalScale(start + (end - start) * std::clamp(elapsed, 0.0f, 1.0f));
            // Elapsed runs from 0 to 1 at ten times real time: a frame of 0.025 s adds 0.25, so
            // the swelling takes about four frames.
            elapsed += kSwellPace * GetWorld().GetTime().Delta();
            co_await Engine::NextFrame{};
        }
        mesh->SetLocalScale(end);
    }
    // Factor 1 is the smallest size, so a chain of 8, 4, 2, 1 ends there. The size handed over
    // comes from the blob's own scale, not the swollen mesh: 3 becomes 2. Without a mesh object
    // the split follows at once.
    if (m_DivisionFactor > 1 && m_BossDivison)
        m_BossDivison->CreateChildBoss(this, GetTransform().LocalScale().x / kSwellGrowth);
    GetSceneObject().SetActive(false);
}

}  // namespace Tarnel::Game
