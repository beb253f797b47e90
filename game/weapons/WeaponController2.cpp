/*
 * Runs several weapons at once from one shared record of statistics. Weapons come in through
 * WeaponAdd, which claims a free spawn point, attaches an instance and announces it, and go out
 * through FallWeapon, which frees the point again. OnFrame advances a shot timer at the fire rate,
 * and each completed cycle calls Shoot, which passes the record to the held weapons if the game
 * state allows it. Events switch shooting off and on and reload the upgraded statistics. m_Weapons
 * and m_UsedWeaponSpawnPoints must change together, or points stay taken.
 */
#include "game/weapons/WeaponController2.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishTapTapController.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/BaseWeapon.h"
#include "game/weapons/WeaponData.h"
#include "game/weapons/cleaning/CleanedWeaponFlight.h"
#include "game/weapons/cleaning/DirtyWeapon.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::WeaponController2)

namespace Tarnel::Game {

namespace {

using Managers::EventManager;
using Managers::GameManager;
namespace Names = Managers::EventNames;

// Looked up at each use and not cached, so a changed maximum takes effect when the fire rate is
// next set or raised, not before.
float MaxFireRate() { return Data::Remote::RemoteVariables::Instance()->m_Parameters.m_MaxFireRate; }

// The upper bound first, then 0: a sum above the maximum gives the maximum, a negative one 0.
float BoundFireRate(float value) { return std::max(std::min(value, MaxFireRate()), 0.0f); }

// Where a cleaned weapon's mesh settles on its spawn point before the weapon replaces it.
constexpr glm::vec3 kCleanedMeshRest{0.0f, 0.0f, -1.25f};
// Used both for the mesh's flight and for the delayed call that replaces it, so the two end
// together.
constexpr float kCleanedFlight = 0.5f;
constexpr float kFallenWeaponLife = 6.0f;

}  // namespace

// The floor is 1 here, so damage 3 less 5 gives 1, and reaching it does not fail the level.
void WeaponController2::ShootData::DecreaseDamage(float value) { m_Damage = std::max(m_Damage - value, 1.0f); }
// With a rate of 4 and a maximum of 5, an increase of 3 gives 5; the excess is not remembered, so
// a later decrease starts from 5.
void WeaponController2::ShootData::IncreaseFireRate(float value) { m_FireRate = BoundFireRate(m_FireRate + value); }
void WeaponController2::ShootData::SetFireRate(float value) { m_FireRate = BoundFireRate(value); }

void WeaponController2::OnEnabled() {
    EventManager::Listen(m_subscriptions, Names::kLevelSetupEnd, *this, &WeaponController2::OnLevelSetupEnd);
    EventManager::Listen(m_subscriptions, Names::kMudEnter, *this, &WeaponController2::OnMudEnter);
    EventManager::Listen(m_subscriptions, Names::kMudExit, *this, &WeaponController2::OnMudExit);
    EventManager::Listen(m_subscriptions, Names::kFinishStart, *this, &WeaponController2::OnFinishStart);
    EventManager::Listen(m_subscriptions, Names::kLevelUpIncremental, *this, &WeaponController2::OnLevelUpIncremental);
    // The callback holds a bare pointer to this controller, so the subscription must not outlive
    // it.
    IncrementalIdle::IncrementalManager::ListenToUpgrades(
        m_subscriptions,
        [this](const std::string& id, const IncrementalIdle::IncrementalValue& v) { OnPropertyUpgraded(id, v); });
}

void WeaponController2::OnStart() { m_Runner = GetSceneObject().GetComponent<RunnerGenerator::Runner>(); }

void WeaponController2::OnFrame() {
    if (m_Animator) m_Animator->SetFloat("FireRate", m_ShootData.m_FireRate);
    if (m_RangeWall) {
        Engine::Transform& wall = m_RangeWall->GetTransform();
        const glm::vec3 local = wall.LocalPosition();
        wall.SetLocalPosition({local.x, local.y, m_ShootData.m_Range});
    }
    if (!ShootingCycleRuns()) return;
    // The shooting cycle stands in for the animator's shooting animation, played at "FireRate".
    m_shotProgress += Engine::Runtime::Get().GetTime().Delta() * m_ShootData.m_FireRate / m_BaseShootInterval;
    // At an interval of 1, a fire rate of 2 and frames of 0.1 seconds, progress grows by 0.2 a
    // frame and a shot comes about every fifth frame.
    if (m_shotProgress < 1.0f) return;
    // Keeps the fraction, so the rhythm does not drift with the frame rate. A long frame that
    // reaches 2.3 leaves 0.3 and gives one shot, not two.
    m_shotProgress -= std::floor(m_shotProgress);
    Shoot();
}

bool WeaponController2::ShootingCycleRuns() const {
    // Also guards the division by the interval in OnFrame.
    if (m_BaseShootInterval <= 0.0f) return false;
    // While the animator is disabled the cycle pauses and keeps its progress; without an animator
    // it runs on its own.
    return !m_Animator || m_Animator->IsActiveAndEnabled();
}

// The cycle has already been spent when this is called, so a shot refused here is lost and not
// made up for later.
void WeaponController2::Shoot() {
    if (!GameManager::IsPlaying() || m_Weapons.empty()) return;
    const RunnerGenerator::Runner* runner = m_Runner.Get();
    if (runner && (runner->m_inSafeZone || runner->m_State != RunnerGenerator::Runner::State::Runner)) return;
    // Once the finish has started, shots pass just while m_isFinishTapShoot is set.
    if (!m_AllowShoot || (m_isFinish && !m_isFinishTapShoot)) return;
    for (const auto& weapon : m_Weapons)
        if (weapon) weapon->Shoot(m_ShootData);
    if (m_ShootFeedbacks) m_ShootFeedbacks->Play();
}

Engine::SceneObject* WeaponController2::TakeFreeSpawnPoint() {
    for (const auto& point : m_WeaponSpawnPoints) {
        if (!point) continue;
        if (std::find(m_UsedWeaponSpawnPoints.begin(), m_UsedWeaponSpawnPoints.end(), point) !=
            m_UsedWeaponSpawnPoints.end())
            continue;
        // Claimed at once, before any weapon hangs there, so that a second pick-up during the
        // first one's flight gets another point. With the first of three points in use, the second
        // is returned.
        m_UsedWeaponSpawnPoints.push_back(point);
        return point.Get();
    }
    return nullptr;
}

void WeaponController2::AttachWeapon(WeaponData& data, Engine::SceneObject& point) {
    Engine::SceneObject* instance = Engine::Instantiate(GetWorld(), data.m_Prefab, &point.GetTransform());
    if (!instance) return;
    // Zeroed while the instance is still a child of the spawn point, which puts it exactly on the
    // point; the move to the shared container must come after this.
    instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    instance->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (BaseWeapon* weapon = instance->GetComponent<BaseWeapon>()) {
        weapon->m_WeaponController = this;
        // The weapon remembers its point because it does not stay its child, and FallWeapon needs
        // it to free the point.
        weapon->m_FollowPoint = &point;
        m_Weapons.emplace_back(weapon);
    } else {
        Engine::Log::Get().Error("[WeaponController2] Weapon template '" + data.m_Prefab.name +
                                 "' has no BaseWeapon component.");
    }
    instance->GetTransform().SetParent(m_WeaponsContainer ? &m_WeaponsContainer->GetTransform() : nullptr, true);
}

void WeaponController2::AnnounceWeaponAdded(WeaponData& data) {
    if (m_WeaponAddFeedbacks) m_WeaponAddFeedbacks->Play();
    // The parameters live on the stack, so a listener must copy what it wants to keep after the
    // call.
    const Managers::EventParams params{{Names::kWeaponData, &data}};
    EventManager::TriggerEvent(Names::kWeaponAdd, &params);
}

void WeaponController2::WeaponAdd(WeaponData* _dirtyWeaponData) {
    if (!_dirtyWeaponData) return;
    Engine::SceneObject* point = TakeFreeSpawnPoint();
    // With all points taken the weapon is not added and nothing is announced.
    if (!point) return;
    AttachWeapon(*_dirtyWeaponData, *point);
    AnnounceWeaponAdded(*_dirtyWeaponData);
}

// A cleaned weapon arrives in two stages: its mesh flies to the claimed point, then the real
// weapon takes its place. The event and feedback wait for the second stage.
void WeaponController2::WeaponAdd(DirtyWeapon* dirtyWeapon) {
    if (!dirtyWeapon || !dirtyWeapon->m_Mesh || !dirtyWeapon->m_WeaponData) return;
    Engine::SceneObject* point = TakeFreeSpawnPoint();
    if (!point) return;
    Engine::Transform& mesh = dirtyWeapon->m_Mesh->GetTransform();
    mesh.SetParent(&point->GetTransform(), true);
    FlyCleanedMesh(mesh, kCleanedMeshRest, dirtyWeapon->m_StartRotation, kCleanedFlight);

    Engine::Handle<WeaponController2> self(this);
    // Handles, because any of these objects may be gone when the delayed call runs. The data is
    // held directly, so the dirty weapon itself is not needed by then.
    Engine::Handle<Engine::SceneObject> pointHandle(point), meshHandle(&mesh.Owner());
    Engine::Handle<WeaponData> data(dirtyWeapon->m_WeaponData);
    Core::Utilities::DelayedCall(kCleanedFlight, [self, pointHandle, meshHandle, data] {
        if (!self || !pointHandle || !data) return;
        self->AttachWeapon(*data, *pointHandle);
        // The mesh goes after the weapon is attached, so the point is not left bare; if the mesh
        // has already gone, the weapon is still added.
        if (meshHandle) meshHandle->GetWorld().Destroy(*meshHandle);
        self->AnnounceWeaponAdded(*data);
    });
}

void WeaponController2::FallWeapon(BaseWeapon* weapon) {
    auto it = std::find(m_Weapons.begin(), m_Weapons.end(), weapon);
    if (!weapon || it == m_Weapons.end()) return;
    weapon->m_isWeaponFall = true;
    // Out of the list, the falling weapon gets no more shots, targets or skins from here.
    m_Weapons.erase(it);
    if (weapon->m_FollowPoint)
        std::erase(m_UsedWeaponSpawnPoints, weapon->m_FollowPoint);

    Engine::Transform& transform = weapon->GetTransform();
    // Released from the container so that it no longer moves with the player's weapons.
    transform.SetParent(nullptr, true);
    auto& body = weapon->GetSceneObject().AddComponent<Engine::RigidBody>();
    // Thrown up and backwards: a weapon facing (0, 0, 1) gets the impulse (0, 10, -5).
    body.AddForce(glm::vec3(0, 1, 0) * 10.0f + transform.Forward() * -5.0f, Engine::ForceMode::Impulse);
    body.AddTorque(glm::vec3(1, 0, 0) * 15.0f, Engine::ForceMode::Impulse);
    weapon->GetSceneObject().GetWorld().Destroy(weapon->GetSceneObject(), kFallenWeaponLife);
}

void WeaponController2::AllWeaponFall() {
    // The count is taken beforehand because the list shrinks in the loop. Each pass removes one
    // entry, a fallen weapon or a dead handle, so three entries take three passes.
    const std::size_t count = m_Weapons.size();
    for (std::size_t i = 0; i < count && !m_Weapons.empty(); ++i) {
        BaseWeapon* first = m_Weapons.front().Get();
        if (!first) {
            m_Weapons.erase(m_Weapons.begin());
            continue;
        }
        FallWeapon(first);
    }
}

// Reaches the weapons held now; one attached later is not given the target by AttachWeapon.
void WeaponController2::SetTargetAllWeapon(Engine::SceneObject* target) {
    for (const auto& weapon : m_Weapons)
        if (weapon) weapon->m_Target = target;
}

void WeaponController2::SetAllSkins(std::int32_t) {
    // Every weapon wears the skin the player chose; the pick-up only asks them to put it on again.
    for (const auto& weapon : m_Weapons)
        if (weapon) weapon->SetSkin();
}

void WeaponController2::BulletIncrease() {
    // The doubling adds up over calls, so two give four times the speed, and a weapon attached
    // later starts with its own.
    for (const auto& weapon : m_Weapons)
        if (weapon) weapon->m_BulletSpeed *= 2.0f;
}

// Upgrades replace the values and are not added to them: damage 7 with an upgrade value of 3
// becomes 3.
void WeaponController2::UpdateShotData() { m_ShootData.LoadUpgrades(); }

void WeaponController2::OnLevelSetupEnd(const Managers::EventParams*) { UpdateShotData(); }
void WeaponController2::OnMudEnter(const Managers::EventParams*) { m_AllowShoot = false; }
void WeaponController2::OnMudExit(const Managers::EventParams*) { m_AllowShoot = true; }
void WeaponController2::OnFinishStart(const Managers::EventParams*) { m_isFinish = true; }
void WeaponController2::OnLevelUpIncremental(const Managers::EventParams*) {
    if (m_LevelUpFeedback) m_LevelUpFeedback->Play();
}
// The id and value are ignored: whichever property was upgraded, both statistics are loaded again.
void WeaponController2::OnPropertyUpgraded(const std::string&, const IncrementalIdle::IncrementalValue&) {
    UpdateShotData();
}

}  // namespace Tarnel::Game
