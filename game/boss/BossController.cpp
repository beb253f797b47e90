/*
 * Runs the boss fight from the drop to the coin reward. BossSpawn puts the aim point on the
 * finish's enemy list and starts SpawnRoutine, which waits for Drop, switches the colliders on and
 * calls StartFight, whose Walk carries the boss to the character. From there Damage can bring the
 * health to zero or Walk can run out its time, and both call CheckBonusFinish. They share
 * m_isBossDead, which Damage sets and Walk reads every frame, so a killed boss doesn't arrive.
 * Several steps are virtual, so a variant can replace one and keep the order of the rest.
 */
#include "game/boss/BossController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/reflect/Registration.h"
#include "game/boss/BossUIController.h"
#include "game/core/logger/Logger.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishControllerV2.h"
#include "game/finish/FinishTapTapController.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/ui/levelend/SkinPanelController.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController)

namespace Tarnel::Game {

namespace {
// The colliders stay off through both waits, so the fight starts about 4.4 s after BossSpawn.
constexpr float kDropSeconds = 0.4f;
constexpr float kFallSeconds = 4.0f;
constexpr float kLevelEndDelay = 4.0f;
constexpr float kTiltDegrees = 40.0f;
constexpr float kTiltRate = 4.0f;

}  // namespace

bool BossController::m_isBossSwipe() { return Data::Remote::RemoteVariables::Instance()->m_Parameters.m_isFinishSwipe; }

FinishControllerV2* BossController::Finish() { return FinishControllerV2::Instance(); }

// Null when there is no runner or it has no weapon controller, so callers test the result.
WeaponController2* BossController::RunnerWeapons() {
    RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    return runner ? runner->m_WeaponController2.Get() : nullptr;
}

float BossController::EntryAnimatorSpeed() {
    const auto* entry = FinishControllerV2::LevelBossEntry();
    return entry ? entry->m_BossAnimatorSpeed : 1.0f;
}

float BossController::HealthPercent() const {
    return Core::Utilities::GetPercent(static_cast<float>(m_BossHealth), static_cast<float>(m_BossMaxHealth));
}

void BossController::OnStart() { SetCollider(false); }

void BossController::OnFrame() {
    if (m_isBossSwipe()) m_newPos = GetTransform().Position();
}

void BossController::OnAfterFrame() {
    if (m_isBossSwipe()) TurnTowardsWalk();
}

// Compares the positions OnFrame sampled on successive frames: a move towards +x aims for -40
// degrees, towards -x for 40, and no sideways move for 0. Each frame covers a share of the arc
// left, 4 x delta, capped at 1 so that a long frame can't overshoot. From 350 to 40 degrees the
// plain difference is -310, which the remainder turns into +50.
void BossController::TurnTowardsWalk() {
    const float dx = m_oldPos.x - m_newPos.x;
    const float target = dx < 0.0f ? -kTiltDegrees : (dx > 0.0f ? kTiltDegrees : 0.0f);
    const float current = GetTransform().LocalEulerAngles().y;
    const float arc = std::remainder(target - current, 360.0f);  // the shorter way round
    const float yaw = current + arc * std::clamp(kTiltRate * GetWorld().GetTime().Delta(), 0.0f, 1.0f);
    GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    m_oldPos = m_newPos;
}

void BossController::SetBossColor(Engine::Color _color) {
    for (const auto& renderer : m_Renderers)
        if (renderer)
            if (Engine::Material* material = renderer->Material()) material->SetMainColor(_color);
}

void BossController::SetCollider(bool _isOpen) {
    for (const auto& collider : m_Colliders)
        if (collider) collider->SetEnabled(_isOpen);
}

// Also refills the current health, so a call in mid-fight would undo the damage taken.
void BossController::SetMaxHealth(std::int32_t _health) {
    m_BossMaxHealth = m_BossHealth = _health;
    if (UI::BossUIController* ui = UI::BossUIController::Current()) ui->SetMaxHealth(static_cast<float>(_health));
}

void BossController::Damage(std::int32_t _damage) {
    if (m_isBossDead) return;
    m_BossHealth -= _damage;
    if (m_HitFlash) m_HitFlash->Play();
    if (UI::BossUIController* ui = UI::BossUIController::Current()) ui->SetCurrentHealth(static_cast<float>(m_BossHealth));
    if (m_BossHealth > 0) return;
    // Set before CheckBonusFinish, which words its log by it, and it makes later hits return at
    // the top, so the death steps can't run twice.
    m_isBossDead = true;
    SetAnimationTrigger("Died");
    if (m_BossDiedFeedback) m_BossDiedFeedback->Play();
    CheckBonusFinish();
    ChestSpawn();
}

void BossController::CheckBonusFinish() {
    const std::int32_t coins = FinishControllerV2::LevelCoinReward();
    Core::Logger::Log("BossController", std::string("The fight is over (") + (m_isBossDead ? "the boss is down" : "it reached the character") +
                                            "): " + std::to_string(coins) + " coins");
    if (auto* player = Data::Local::PlayerData::Instance()) player->IncreaseInGameCoin(coins, std::nullopt);
    if (WeaponController2* weapons = RunnerWeapons(); weapons && weapons->m_FinishTapTapController)
        weapons->m_FinishTapTapController->UnRegisterTap();
    UI::BossUIController::HideAfterFight();
    Core::Utilities::DelayedCall(kLevelEndDelay, [&world = GetWorld()] { UI::SkinPanelController::Open(world); });
}

void BossController::ChestSpawn() {
    if (FinishControllerV2* finish = Finish()) finish->ChestOpen();
}

void BossController::SetAnimationTrigger(const std::string& _trigger) {
    if (m_BossAnimator) m_BossAnimator->SetTrigger(_trigger);
}

void BossController::BossSpawn() {
    if (FinishControllerV2* finish = Finish()) finish->m_EnemyTransformList.push_back(m_AimPoint);
    StartRoutine(SpawnRoutine());
}

// Without a walk point the target is the boss's own place: it stays there for m_BossSpeed seconds
// and then still counts as arrived.
void BossController::StartFight() {
    if (m_BossSpawned) m_BossSpawned->Play();
    const glm::vec3 target = m_BossWalktoPoint ? m_BossWalktoPoint->GetTransform().Position() : GetTransform().Position();
    StartRoutine(Walk(target, m_BossSpeed));
}

void BossController::SetBodyKinematic(bool kinematic) {
    if (auto* body = GetSceneObject().GetComponent<Engine::RigidBody>()) body->m_IsKinematic = kinematic;
}

void BossController::SetWeaponAnimator(bool enabled) {
    if (WeaponController2* weapons = RunnerWeapons(); weapons && weapons->m_Animator)
        weapons->m_Animator->SetEnabled(enabled);
}

// Physics has to move the body here, so it stops being kinematic until Walk ends. The runner's
// weapon animator is off meanwhile, and SpawnRoutine switches it on again.
Engine::Routine BossController::Drop() {
    SetBodyKinematic(false);
    UI::BossUIController* ui = UI::BossUIController::Current();
    if (ui) ui->Show();
    if (FinishControllerV2* finish = Finish()) finish->m_isFinish = true;
    SetWeaponAnimator(false);
    co_await Engine::WaitSeconds{kDropSeconds};
    // Looked up again because the interface may have changed during the wait.
    if ((ui = UI::BossUIController::Current()) && ui->m_StartFightFeedback) ui->m_StartFightFeedback->Play();
    SetAnimationTrigger("Falled");
    co_await Engine::WaitSeconds{kFallSeconds};
}

Engine::Routine BossController::SpawnRoutine() {
    co_await Drop();
    if (m_BossAnimator) m_BossAnimator->SetFloat("MovingSpeed", EntryAnimatorSpeed());
    SetCollider(true);
    SetWeaponAnimator(true);
    SetAnimationTrigger("Moving");
    // StartFight is virtual, so this is where a variant swaps the walk for its own start.
    StartFight();
    if (WeaponController2* weapons = RunnerWeapons()) weapons->m_AllowShoot = true;
}

// Interpolates by elapsed time: with a duration of 10, after 2.5 s the boss is a quarter of the
// way. A duration of 0 leaves the loop before the division and arrives at once.
Engine::Routine BossController::Walk(glm::vec3 target, float duration) {
    const glm::vec3 start = GetTransform().Position();
    _TempPosition = start;
    float elapsed = 0.0f;
    while (true) {
        if (m_isBossDead) co_return;
        if (!(elapsed < duration)) break;
        // While stopped, the clock holds but the position is still written each frame, so the boss
        // stands still and later goes on from the same point.
        if (!m_isBossStoped) elapsed += GetWorld().GetTime().Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        _TempPosition = start + (target - start) * t;
        if (m_isBossSwipe()) _TempPosition.x += m_PosCurveX.Evaluate(elapsed / duration);
        GetTransform().SetPosition(_TempPosition);
        co_await Engine::NextFrame{};
    }
    // Lands exactly on the target, without the last step's rounding or the swipe offset.
    GetTransform().SetPosition(target);
    SetBodyKinematic(true);
    SetAnimationTrigger("Scream");
    if (WeaponController2* weapons = RunnerWeapons()) weapons->AllWeaponFall();
    CheckBonusFinish();
    if (FinishControllerV2* finish = Finish()) finish->DiedCam();
}

}  // namespace Tarnel::Game
