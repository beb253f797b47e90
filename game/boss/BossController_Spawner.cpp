/*
 * Runs a boss fight made of waves: the start routine drops the boss in, lets the weapons shoot and
 * sends the first wave. Each stickman gets a handle back to the boss, and its death calls
 * CheckStickmanCount, which lowers m_WaveCount and either schedules the next wave or ends the
 * fight. Wave data is looked up through m_WaveCount, so the counter must be right before a wave is
 * scheduled.
 */
#include "game/boss/BossController_Spawner.h"

#include "engine/data/Instantiate.h"
#include "engine/reflect/Registration.h"
#include "game/boss/minions/EnemyBossStickmanScript.h"
#include "game/core/utilities/Utilities.h"
#include "game/finish/FinishControllerV2.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Spawner)

namespace Tarnel::Game {

namespace {
constexpr float kNextWaveDelay = 2.0f;
}

void BossController_Spawner::BossSpawn() { StartRoutine(SpawnerRoutine()); }

Engine::Routine BossController_Spawner::SpawnerRoutine() {
    co_await Drop();
    SetWeaponAnimator(true);
    if (WeaponController2* weapons = RunnerWeapons()) weapons->m_AllowShoot = true;
    DelaySpawnerStickman(0.0f);
    // CheckStickmanCount does not touch this flag, so beating the waves does not release the
    // routine; until it is set, the steps below do not run.
    co_await Engine::WaitUntil{[this] { return m_AllStickmanDead; }};
    if (m_BossAnimator) m_BossAnimator->SetFloat("MovingSpeed", EntryAnimatorSpeed());
    SetCollider(true);
    SetAnimationTrigger("Moving");
    StartFight();
}

const Data::Remote::BossWave* BossController_Spawner::CurrentWave() const {
    const auto* entry = FinishControllerV2::LevelBossEntry();
    const std::int32_t index = m_WaveCount - 1;
    // Waves are taken from the back: a count of 3 reads index 2, then 1, then 0. The sign is
    // tested before the cast because -1 would turn into a huge size_t.
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->m_WaveData.size()) return nullptr;
    return &entry->m_WaveData[static_cast<std::size_t>(index)];
}

void BossController_Spawner::DelaySpawnerStickman(float _delay) {
    SetAnimationTrigger("Spawn");
    const Data::Remote::BossWave* wave = CurrentWave();
    const std::int32_t count = wave ? wave->m_StickmanCount : 0;
    // The handle lets the delayed call find out that the boss has gone. The stickman count is
    // fixed now, but the health multiplier is read when the wave appears, so m_WaveCount must not
    // change in between.
    const Engine::Handle<BossController_Spawner> self(this);
    Core::Utilities::DelayedCall(_delay, [self, count] {
        if (self) self->SpawnWave(count);
    });
}

void BossController_Spawner::SpawnWave(std::int32_t count) {
    const std::int32_t health = CalculateStickmanHealth(count);
    WeaponController2* weapons = RunnerWeapons();
    FinishControllerV2* finish = Finish();
    std::int32_t made = 0;
    for (const auto& point : m_SpawnPoint) {
        // At least one stickman comes out, whatever the wave says.
        if (made > 0 && made >= count) break;
        if (!point) continue;
        Engine::SceneObject* instance = Engine::Instantiate(GetWorld(), m_RefStickman, &point->GetTransform());
        // Counted before the checks below, so a failed instantiation still uses up its place in
        // the wave.
        ++made;
        auto* stickman = instance ? instance->GetComponent<EnemyBossStickmanScript>() : nullptr;
        if (!stickman) continue;
        instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        stickman->SetMaxHealth(health);
        // For a stickman this is the duration of its run, so a larger value makes it slower.
        stickman->m_Speed = m_BossSpeed;
        stickman->m_AnimRunSpeed = EntryAnimatorSpeed();
        m_Stickmans.emplace_back(stickman);
        stickman->m_TargetWalk = weapons ? &weapons->GetSceneObject() : nullptr;
        instance->GetTransform().SetParent(finish ? &finish->GetTransform() : nullptr, true);
        stickman->m_Boss = this;
        // Comes last because Run takes its start position, end point and duration once, when it
        // begins.
        stickman->StartMove();
        if (finish) finish->m_EnemyTransformList.push_back(stickman->m_AimPoint);
    }
    SetColor();
}

void BossController_Spawner::SetColor() {
    m_GradientTime = 0.0f;
    const auto count = static_cast<float>(m_Stickmans.size());
    for (const auto& stickman : m_Stickmans) {
        if (stickman && stickman->m_Renderer)
            if (Engine::Material* material = stickman->m_Renderer->Material())
                material->SetMainColor(SourceGradient.Evaluate(m_GradientTime));
        // Advances for empty entries too. Four stickmen sample the gradient at 0, 0.25, 0.5 and
        // 0.75.
        m_GradientTime += 1.0f / count;
    }
}

std::int32_t BossController_Spawner::CalculateStickmanHealth(std::int32_t _stickmanCount) const {
    const WeaponController2* weapons = RunnerWeapons();
    const Data::Remote::BossWave* wave = CurrentWave();
    // A count of 0 must leave here, before the integer division. Damage 10, fire rate 2, speed 5,
    // 3 weapons and multiplier 0.5 give 150, which 4 stickmen share as 37 each, the remainder
    // being dropped.
    if (!weapons || _stickmanCount == 0) return 0;
    const WeaponController2::ShootData& shot = weapons->m_ShootData;
    const float total = shot.m_Damage * shot.m_FireRate * m_BossSpeed * static_cast<float>(weapons->m_Weapons.size()) *
                        (wave ? wave->m_StickmanHealthMultiply : 0.0f);
    return static_cast<std::int32_t>(total) / _stickmanCount;
}

void BossController_Spawner::CheckStickmanCount() {
    std::erase_if(m_Stickmans, [](const auto& stickman) { return !stickman; });
    if (!m_Stickmans.empty()) return;
    const std::int32_t waves = m_WaveCount;
    --m_WaveCount;
    // The old count decides: 2 leaves 1 and sends the wave at index 0, while 1 leaves 0 and ends
    // the fight.
    if (waves >= 2) {
        DelaySpawnerStickman(kNextWaveDelay);
        return;
    }
    // The last wave is down. A boss entry without waves still fights its one stickman, and
    // that stickman's fall ends the fight rather than leaving it open.
    m_isBossDead = true;
    SetAnimationTrigger("Died");
    if (m_BossDiedFeedback) m_BossDiedFeedback->Play();
    CheckBonusFinish();
    if (FinishControllerV2* finish = Finish()) finish->ChestOpen();
}

void BossController_Spawner::StopAllStickman() {
    for (const auto& stickman : m_Stickmans)
        if (stickman) stickman->Stop();
}

}  // namespace Tarnel::Game
