/*
 * Lets the damage statistic decide which weapon is held. Each frame OnFrame looks up the list
 * entry that the damage has reached and, when it differs from the current one, starts
 * ChangeWeapon, which blocks shooting, waits, swaps the instance and announces it. SetWeapon and
 * SetUpperWeapon go the same way round, by changing the damage. The flag m_AllowShoot is shared by
 * ChangeWeapon, CheckShootRange and Shoot.
 */
#include "game/weapons/WeaponController.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/input/Key.h"
#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/BaseWeapon.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::WeaponController)

namespace Tarnel::Game {

namespace {

using Managers::GameManager;

constexpr float kDebugDamageStep = 5.0f;
constexpr float kChangeWeaponDelay = 0.2f;

}  // namespace

void WeaponController::ShootData::DecreaseDamage(float value) {
    // The level is already lost at 1, not just at 0: damage 6 less 5 leaves 1 and fails the game.
    m_Damage = std::max(m_Damage - value, 0.0f);
    // A single weapon beaten down to nothing loses the level.
    if (m_Damage <= 1.0f)
        if (auto* game = GameManager::Instance()) game->m_State = GameManager::State::Failed;
}

void WeaponController::OnStart() { m_Runner = GetSceneObject().GetComponent<RunnerGenerator::Runner>(); }

void WeaponController::OnFrame() {
    if (m_WeaponDataList) {
        WeaponData* chosen = nullptr;
        // There is no early exit, so the last entry reached wins and the list must be sorted by
        // rising threshold. With thresholds 1, 10 and 20, damage 12 picks the second; if damage
        // falls to 8, the first comes back.
        for (const auto& data : m_WeaponDataList->m_Datas)
            if (data && data->m_MinEvolveValue <= m_ShootData.m_Damage) chosen = data.Get();
        if (chosen && chosen != m_CurrentWeaponData.Get()) StartRoutine(ChangeWeapon(chosen));
    }
    if (m_Animator) m_Animator->SetFloat("FireRate", m_ShootData.m_FireRate);
    if (m_RangeWall) {
        Engine::Transform& wall = m_RangeWall->GetTransform();
        const glm::vec3 local = wall.LocalPosition();
        // Just the local z follows the range; x and y stay as placed in the scene.
        wall.SetLocalPosition({local.x, local.y, m_ShootData.m_Range});
    }
    const GameManager* game = GameManager::Instance();
    if (!game || !game->IsDebug()) return;
    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    if (input.GetKeyDown(Engine::Key::D)) m_ShootData.m_Damage += kDebugDamageStep;
    if (input.GetKeyDown(Engine::Key::A)) m_ShootData.DecreaseDamage(kDebugDamageStep);
}

// The data comes as a handle by value because it is used again after the wait, when the object
// behind it may be gone.
Engine::Routine WeaponController::ChangeWeapon(Engine::Handle<WeaponData> data) {
    // The current data switches before the wait, so the change starts once per new weapon.
    m_AllowShoot = false;
    m_CurrentWeaponData = data;
    if (m_ChangeWeaponFeedbacks) m_ChangeWeaponFeedbacks->Play();
    co_await Engine::WaitSeconds{kChangeWeaponDelay};
    if (m_WeaponContainer) {
        for (BaseWeapon* old : m_WeaponContainer->GetComponentsInChildren<BaseWeapon>(true))
            old->GetSceneObject().GetWorld().Destroy(old->GetSceneObject());
    }
    if (!data) co_return;
    Engine::Transform* container = m_WeaponContainer ? &m_WeaponContainer->GetTransform() : nullptr;
    if (Engine::SceneObject* instance = Engine::Instantiate(GetWorld(), data->m_Prefab, container)) {
        instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        instance->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_CurrentWeapon = instance->GetComponent<BaseWeapon>();
    }
    Engine::Log::Get().Info("spawn weapon!");
    const Managers::EventParams params{{Managers::EventNames::kWeaponData, data.Get()}};
    Managers::EventManager::TriggerEvent(Managers::EventNames::kChangeWeapon, &params);
    // Shooting opens again after the listeners have been told of the new weapon.
    m_AllowShoot = true;
}

std::int32_t WeaponController::GetCurrentWeaponIndex() const {
    if (!m_WeaponDataList || !m_CurrentWeaponData) return -1;
    const auto& datas = m_WeaponDataList->m_Datas;
    // Entries are matched by id, so another data object with the same id counts as the current
    // weapon.
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i] && datas[i]->m_Id == m_CurrentWeaponData->m_Id) return static_cast<std::int32_t>(i);
    return -1;
}

WeaponData* WeaponController::FindUpperWeaponData(std::int32_t level) const {
    if (!m_WeaponDataList || m_WeaponDataList->m_Datas.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(m_WeaponDataList->m_Datas.size()) - 1;
    // The clamp keeps the result in the list: from index 2 with level 5 and four entries it gives
    // 3. Without a current weapon the index is -1, so level 1 gives the first entry.
    const std::int32_t index = std::clamp(GetCurrentWeaponIndex() + level, 0, last);
    return m_WeaponDataList->m_Datas[static_cast<std::size_t>(index)].Get();
}

void WeaponController::SetWeapon(WeaponData* data) {
    if (!data || (m_CurrentWeaponData && data->m_Id == m_CurrentWeaponData->m_Id)) return;
    // Nothing is spawned here: the damage is set to the weapon's threshold, even if that lowers
    // it, and the next OnFrame makes the change.
    m_ShootData.m_Damage = data->m_MinEvolveValue;
}

void WeaponController::SetUpperWeapon(std::int32_t level) { SetWeapon(FindUpperWeaponData(level)); }

void WeaponController::Shoot() {
    if (!GameManager::IsPlaying() || !m_CurrentWeapon) return;
    // The flag is down while ChangeWeapon swaps weapons, or after CheckShootRange found nothing
    // ahead.
    if ((m_Runner && m_Runner->m_inSafeZone) || !m_AllowShoot) return;
    if (m_ShootFeedbacks) m_ShootFeedbacks->Play();
}

void WeaponController::CheckShootRange() {
    if (!m_Center) return;
    const Engine::Transform& center = m_Center->GetTransform();
    // The result overwrites the flag in both directions, so a target ahead within the range allows
    // shooting and an empty path forbids it.
    m_AllowShoot = Engine::Runtime::Get()
                       .GetPhysics()
                       .BoxCast(center.Position(), {10.0f, 1.0f, 1.0f}, center.Forward(), center.Rotation(),
                                m_ShootData.m_Range, m_ShootingLayers)
                       .has_value();
}

void WeaponController::UpdateShotData() { m_ShootData.LoadUpgrades(); }

}  // namespace Tarnel::Game
