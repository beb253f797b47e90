/*
 * Runs the boss fight that ends a level. OnStart reads the level's remote entry, places the case
 * and readies some bosses early; Finish, which acts once, stops the runner, switches the camera
 * and hands over to SpawnRosterBoss, or to GiveUp when there is nothing to fight.
 * m_CurrentFinishType, set in OnStart, picks both boss and camera, and m_CasePosition sets the
 * weapons' range. From then on OnFrame aims the weapons while m_isFinish is set.
 */
#include "game/finish/FinishControllerV2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Scene.h"
#include "game/boss/BossController.h"
#include "game/boss/BossController_Division.h"
#include "game/boss/BossController_Scale.h"
#include "game/boss/BossController_Shield.h"
#include "game/boss/BossController_Spawner.h"
#include "game/boss/BossUIController.h"
#include "game/boss/minions/BossChildDivisionScript.h"
#include "game/core/logger/Logger.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/SoloLevelController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/runner/movement/BaseMovementSystem.h"
#include "game/ui/levelend/SkinPanelController.h"
#include "game/ui/screens/GameScreen.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::FinishControllerV2)

namespace Tarnel::Game {

namespace {

using Data::Remote::BossEntry;
using Data::Remote::FinishType;
using Managers::GameManager;
constexpr const char* kTag = "FinishControllerV2";
constexpr std::int32_t kRosterSize = 8;

const Data::Remote::BossData& RemoteBossData() { return Data::Remote::RemoteVariables::Instance()->m_BossData; }
const Data::Remote::Parameters& FinishParameters() { return Data::Remote::RemoteVariables::Instance()->m_Parameters; }

// Null when the screen, its boss UI or the bar is absent, so callers can skip the bar.
Engine::SceneObject* BossHealthBarObject() {
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    const UI::BossUIController* ui = screen ? screen->m_BossUIController.Get() : nullptr;
    return ui && ui->m_HealthBar ? &ui->m_HealthBar->GetSceneObject() : nullptr;
}

// Moves along the track only; x and y stay as the scene placed them.
void SetLocalZ(Engine::Transform& transform, float z) {
    const glm::vec3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y, z});
}

}  // namespace

// With 10 entries, level index 23 uses entry 3. The zero check avoids a remainder by zero.
std::int32_t FinishControllerV2::GetLoopBossLevel() {
    const auto count = static_cast<std::int32_t>(RemoteBossData().m_Datas.size());
    const std::int32_t level = GameManager::CurrentLevelIndex();
    return count == 0 ? level : level % count;
}

// With 10 entries, level index 23 is in loop 2; levels 0 to 9 are loop 0.
std::int32_t FinishControllerV2::GetLoopLevelIndex() {
    const auto count = static_cast<std::int32_t>(RemoteBossData().m_Datas.size());
    return count == 0 ? 0 : GameManager::CurrentLevelIndex() / count;
}

const BossEntry* FinishControllerV2::LevelBossEntry() {
    const auto& entries = RemoteBossData().m_Datas;
    const std::int32_t index = GetLoopBossLevel();
    // An empty list ends here too, since no index is below a size of 0.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

std::int32_t FinishControllerV2::LevelCoinReward() {
    const BossEntry* entry = LevelBossEntry();
    if (!entry) return 0;
    // Play outlives the tuned loops: from there on the last multiplier keeps paying.
    const std::vector<float>& multipliers = RemoteBossData().m_LevelLoopMultiplyCoin;
    float multiplier = 1.0f;
    if (!multipliers.empty()) {
        const auto last = static_cast<std::int32_t>(multipliers.size()) - 1;
        // With multipliers 1, 1.5 and 2, loop 5 is clamped to index 2, so an entry of 100 coins
        // pays 200.
        multiplier = multipliers[static_cast<std::size_t>(std::clamp(GetLoopLevelIndex(), 0, last))];
    }
    return static_cast<std::int32_t>(entry->m_CoinValue * multiplier);
}

// The range check comes first because the type is remote data and may lie outside the roster set
// up in the scene.
BossController* FinishControllerV2::RosterBoss(std::int32_t finishType) const {
    if (finishType < 0 || static_cast<std::size_t>(finishType) >= m_Boss.size()) return nullptr;
    return m_Boss[static_cast<std::size_t>(finishType)].Get();
}

void FinishControllerV2::OnStart() {
    const BossEntry* entry = LevelBossEntry();
    // Leaving here keeps m_CurrentFinishType at its default; Finish looks the entry up again and
    // gives up by itself.
    if (!entry) {
        Core::Logger::LogError(kTag, "The remote boss data has no entries; the finish has no boss");
        return;
    }
    if (entry->m_isSoloLevelActive && m_SoloLevelController) {
        SoloLevelController& solo = *m_SoloLevelController;
        solo.GetSceneObject().SetActive(true);
        // Pushes the boss container behind the solo enemies: 5 enemies spaced 4 apart put it at 5
        // x 4 + 20 = 40, and none leave it at 20.
        SetBossPosition(solo.m_EnemyCount > 0 ? static_cast<float>(solo.m_EnemyCount) * solo.m_EnemyDistance + 20.0f
                                              : 20.0f);
    }
    // The default distance must be set before PrepareFinishType, which replaces it for Finish_4.
    SetCasePosition(10.0f);
    if (RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner())
        m_WeaponController = runner->m_WeaponController2;
    m_CurrentFinishType = static_cast<std::int32_t>(entry->m_FinishType);
    PrepareFinishType(*entry);
}

// Handles what has to be in place while the runner is still on the way. Finish_5 and Finish_6 show
// their boss from the level's start, coloured and positioned, but BossSpawn waits for Finish.
void FinishControllerV2::PrepareFinishType(const BossEntry& entry) {
    switch (entry.m_FinishType) {
        case FinishType::Finish_4: SetCasePosition(20.0f); break;
        case FinishType::Finish_5:
            // The cast also yields null for an empty slot, so a boss of another class is left
            // alone here.
            if (auto* division = dynamic_cast<BossController_Division*>(RosterBoss(4))) {
                division->GetSceneObject().SetActive(true);
                BossChildDivisionScript* first = division->m_FirstChildBoss.Get();
                if (first && first->m_Renderer)
                    if (Engine::Material* material = first->m_Renderer->Material()) material->SetMainColor(entry.m_Color);
                SetLocalZ(division->GetTransform(), entry.m_BossZPosition);
            }
            break;
        case FinishType::Finish_6:
            if (BossController* boss = RosterBoss(5)) {
                boss->GetSceneObject().SetActive(true);
                boss->SetBossColor(entry.m_Color);
                SetLocalZ(boss->GetTransform(), entry.m_BossZPosition);
            }
            break;
        case FinishType::Finish_Bonus:
            // Only the object is hidden; m_CasePosition keeps its value, and Finish still derives
            // the range from it.
            if (m_Case) m_Case->SetActive(false);
            break;
        default: break;
    }
}

void FinishControllerV2::Finish() {
    // The trigger can be crossed more than once; a second pass would spawn the boss again.
    if (m_isFinishInteraction) return;
    // Shown before the spawn, because SpawnRosterBoss hides it again for some finish types.
    if (Engine::SceneObject* bar = BossHealthBarObject()) bar->SetActive(true);
    const BossEntry* entry = LevelBossEntry();
    RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    WeaponController2* runnerWeapons = runner ? runner->m_WeaponController2.Get() : nullptr;
    // Has to precede the spawn: CalculateBossHealth reads the fire rate from the same shoot data.
    if (entry && entry->m_isSoloLevelActive && m_SoloLevelController && runnerWeapons)
        runnerWeapons->m_ShootData.SetFireRate(m_SoloLevelController->m_tempFireRate);

    m_isFinishInteraction = true;
    Managers::EventManager::TriggerEvent(Managers::EventNames::kFinishStart, nullptr);
    if (auto* level = Managers::LevelManager::Instance())
        level->SelectCamera(Engine::Handle<Engine::VirtualCamera>(GetCamera(m_CurrentFinishType)), 1.0f, 0.0f);

    m_WeaponController = runnerWeapons;
    // The range reaches 30 past the case: a boss at z 40 with the case 10 behind it gives 50 + 30
    // = 80.
    if (runnerWeapons) runnerWeapons->m_ShootData.m_Range = m_CasePosition + 30.0f;
    // In the swipe variant the player keeps steering, so the movement system stays on and the
    // container is not centred. Otherwise movement is switched off and the container glides to the
    // middle in half a second.
    const bool swipe = FinishParameters().m_isFinishSwipe;
    if (!swipe) StartRoutine(LerpPosition(0.5f));
    if (runner) {
        // Zero follow speed halts the runner on the spline.
        if (runner->m_SplineController) runner->m_SplineController->m_FollowSpeed = 0.0f;
        if (runner->m_MovementSystem) runner->m_MovementSystem->m_Active = swipe;
    }
    if (runnerWeapons) runnerWeapons->m_AllowShoot = false;

    // The entry is tested first because SpawnRosterBoss takes it by reference.
    if (!entry)
        GiveUp("no remote boss entry");
    else if (m_CurrentFinishType >= 0 && m_CurrentFinishType < kRosterSize)
        SpawnRosterBoss(*entry);
    else
        GiveUp("a finish type " + std::to_string(m_CurrentFinishType) + " outside 0 to 7");
    if (m_FinishFeedbacks) m_FinishFeedbacks->Play();
}

// Configures the boss completely, then activates it, then calls BossSpawn. SetBossData supplies
// what the types share, and the switch adds what only one boss class understands.
void FinishControllerV2::SpawnRosterBoss(const BossEntry& entry) {
    const std::int32_t type = m_CurrentFinishType;
    BossController* boss = RosterBoss(type);
    if (!boss) {
        GiveUp("no boss in the roster for finish type " + std::to_string(type) + " (m_Boss[" + std::to_string(type) + "])");
        return;
    }
    switch (entry.m_FinishType) {
        case FinishType::Finish_3:
            SetBossData(type);
            // If the slot holds another class, the cast fails and just this extra setting is
            // skipped; the boss still spawns with the shared data.
            if (auto* scale = dynamic_cast<BossController_Scale*>(boss))
                scale->m_ScaleVector = FinishParameters().m_ScaleBossMinMax;
            break;
        case FinishType::Finish_4:
            if (auto* spawner = dynamic_cast<BossController_Spawner*>(boss)) {
                // One wave per entry in the wave data, so an empty list means zero waves.
                spawner->m_WaveCount = static_cast<std::int32_t>(entry.m_WaveData.size());
                spawner->SourceGradient = entry.m_ChildGradient;
            }
            SetBossData(type);
            break;
        case FinishType::Finish_5:
            SetBossData(type);
            if (auto* division = dynamic_cast<BossController_Division*>(boss)) {
                // Comes after SetBossData, which has by then given the boss its maximum health and
                // colour.
                division->CalculateHealth(entry.m_DivisionCount);
                division->m_BossAnimationSpeed = entry.m_BossAnimatorSpeed;
                division->SourceGradient = entry.m_ChildGradient;
            }
            break;
        case FinishType::Finish_7:
            SetBossData(type);
            if (auto* shield = dynamic_cast<BossController_Shield*>(boss)) {
                // Passes how many opening percentages there are, not the percentages themselves.
                shield->SetPercent(static_cast<std::int32_t>(entry.m_ShieldOpenPercentList.size()));
                shield->m_ShieldTime = entry.m_ShieldTime;
            }
            break;
        default: SetBossData(type); break;
    }
    boss->GetSceneObject().SetActive(true);
    boss->BossSpawn();
    // These three types fight without the shared health bar that Finish has just switched on.
    if (entry.m_FinishType == FinishType::Finish_3 || entry.m_FinishType == FinishType::Finish_4 ||
        entry.m_FinishType == FinishType::Finish_5)
        if (Engine::SceneObject* bar = BossHealthBarObject()) bar->SetActive(false);
}

void FinishControllerV2::GiveUp(const std::string& missing) {
    const Engine::Scene* scene = GetSceneObject().GetScene();
    Core::Logger::LogError(kTag, "Level scene '" + (scene ? scene->Name() : std::string("?")) + "': the boss finish has " +
                                     missing + "; the level completes without a fight");
    // Opening this panel is what lets the level end without a boss to defeat.
    UI::SkinPanelController::Open(GetWorld());
}

Engine::VirtualCamera* FinishControllerV2::GetCamera(std::int32_t finishType) const {
    if (finishType < 0 || finishType >= kRosterSize) return nullptr;
    // The first two cameras serve other moments, so type 4 uses slot 6 and all 8 types need a list
    // of 10. A shorter list gives null for the types beyond it.
    const auto index = static_cast<std::size_t>(finishType) + 2;
    return index < m_BossCameras.size() ? m_BossCameras[index].Get() : nullptr;
}

void FinishControllerV2::SetBossPosition(float posZ) {
    // Sets x and y to 0 as well, unlike SetLocalZ.
    if (m_BossContainer) m_BossContainer->GetTransform().SetLocalPosition({0.0f, 0.0f, posZ});
}

void FinishControllerV2::SetCasePosition(float distance) {
    const BossEntry* entry = LevelBossEntry();
    // The distance counts from the boss, so the case moves along when the entry shifts the boss;
    // without an entry it counts from 0.
    const float z = (entry ? entry->m_BossZPosition : 0.0f) + distance;
    if (m_Case) m_Case->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    // Recorded even if there is no case object, because Finish needs it for the weapon range.
    m_CasePosition = z;
}

void FinishControllerV2::SetBossData(std::int32_t index) {
    BossController* boss = RosterBoss(index);
    const BossEntry* entry = LevelBossEntry();
    if (!boss || !entry) return;
    SetLocalZ(boss->GetTransform(), entry->m_BossZPosition);
    // The speed must be assigned before the health is calculated, since CalculateBossHealth
    // multiplies by the boss's own m_BossSpeed.
    boss->m_BossSpeed = entry->m_BossSpeed;
    boss->SetBossColor(entry->m_Color);
    boss->SetMaxHealth(CalculateBossHealth(index));
    boss->m_PosCurveX = entry->m_PosCurveX;
}

// Scales health with the firepower the player brings to the finish. Damage 10, fire rate 2, boss
// speed 1.5, 3 weapons and a multiplier of 4 give 10 x 2 x 1.5 x 3 x 4 = 360; fractions are cut
// off. Without a boss, entry or weapons the result is 1.
std::int32_t FinishControllerV2::CalculateBossHealth(std::int32_t index) const {
    const BossController* boss = RosterBoss(index);
    const BossEntry* entry = LevelBossEntry();
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    const WeaponController2* weapons = runner ? runner->m_WeaponController2.Get() : nullptr;
    if (!boss || !entry || !weapons) return 1;
    const WeaponController2::ShootData& shot = weapons->m_ShootData;
    const float health = shot.m_Damage * shot.m_FireRate * boss->m_BossSpeed *
                         static_cast<float>(weapons->m_Weapons.size()) * entry->m_HealthMultiply;
    // A boss of no health would die unseen (no weapons, a zero multiplier): it gets at least 1.
    return std::max(static_cast<std::int32_t>(health), 1);
}

// Returns null without a weapon controller or when no listed enemy is alive.
Engine::SceneObject* FinishControllerV2::GetClosestEnemy() const {
    if (!m_WeaponController) return nullptr;
    const glm::vec3 from = m_WeaponController->GetTransform().Position();
    Engine::SceneObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& enemy : m_EnemyTransformList) {
        // Handles of destroyed enemies can remain in the list and are passed over.
        if (!enemy) continue;
        const glm::vec3 offset = enemy->GetTransform().Position() - from;
        // Squared distance orders the enemies the same way and saves a square root.
        const float distance = glm::dot(offset, offset);
        // The strict comparison keeps the earlier enemy in the list on a tie.
        if (distance < best) {
            best = distance;
            closest = enemy.Get();
        }
    }
    return closest;
}

void FinishControllerV2::OnFrame() {
    // With no enemy left the weapons are given a null target, which replaces the previous one.
    if (m_isFinish && m_WeaponController) m_WeaponController->SetTargetAllWeapon(GetClosestEnemy());
}

void FinishControllerV2::ChestOpen() {
    // A list too short for the case camera passes an empty handle instead of reading past the end.
    if (auto* level = Managers::LevelManager::Instance())
        level->SelectCamera(m_BossCameras.size() > 1 ? m_BossCameras[1] : Engine::Handle<Engine::VirtualCamera>(), 2.0f,
                            0.0f);
    if (m_CaseOpenFeedback) m_CaseOpenFeedback->Play();
}

// Uses camera 0, with the same guard against an empty list as ChestOpen.
void FinishControllerV2::DiedCam() {
    if (auto* level = Managers::LevelManager::Instance())
        level->SelectCamera(m_BossCameras.empty() ? Engine::Handle<Engine::VirtualCamera>() : m_BossCameras[0], 0.9f,
                            0.2f);
}

Engine::Routine FinishControllerV2::LerpPosition(float duration) {
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    // Copied into the coroutine as a handle, so it can be tested again after each frame's wait.
    const Engine::Handle<Engine::SceneObject> container = runner ? runner->m_MovementContainer : nullptr;
    if (!container) co_return;
    const glm::vec3 start = container->GetTransform().LocalPosition();
    const glm::vec3 target = m_CentrePosition;
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also avoids dividing by zero, and the
    // container jumps straight to the target.
    while (elapsed < duration) {
        if (!container) co_return;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        container->GetTransform().SetLocalPosition(start + (target - start) * t);
        elapsed += Engine::Runtime::Get().GetTime().Delta();
        co_await Engine::NextFrame{};
    }
    // The loop stops short of the target: at 0.5 seconds with frames of 0.2 it writes t = 0, 0.4
    // and 0.8, and this line completes the move.
    if (container) container->GetTransform().SetLocalPosition(target);
}

}  // namespace Tarnel::Game
