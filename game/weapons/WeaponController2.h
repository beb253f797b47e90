#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/FieldNote.h"
#include "game/flow/events/EventParams.h"
#include "game/incremental/IncrementalValue.h"
#include "game/weapons/ShootOperations.h"
#include "game/weapons/ShootStats.h"

class DirtyWeapon;

namespace Tarnel::RunnerGenerator {
class Runner;
}

namespace Tarnel::Game {

class BaseWeapon;
class FinishTapTapController;
class WeaponData;

// The runner's multi-weapon controller: the carried weapons on their spawn points, the one record
// of weapon statistics everything reads and changes, and the shooting cycle that fires all weapons
// together at a cadence that rises with the fire rate.
class WeaponController2 : public Engine::Component {
public:
    // The weapon statistics and the bounded operations gates, slot outcomes and upgrades call.
    class ShootData : public ShootStats, public ShootOperations<ShootData> {
    public:
        void DecreaseDamage(float value);
        // Bounded by 0 and the remote maximum fire rate, read at each call.
        void IncreaseFireRate(float value);
        void SetFireRate(float value);

        BOOST_DESCRIBE_CLASS(ShootData, (ShootStats), (), (), ())
    };

    Engine::LayerMask m_ShootingLayers;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::SceneObject> m_WeaponsContainer;
    Engine::Handle<Engine::SceneObject> m_RangeWall;
    std::vector<Engine::Handle<Engine::SceneObject>> m_WeaponSpawnPoints;  // priority order
    Engine::Handle<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_WeaponAddFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_LevelUpFeedback;
    bool m_AllowShoot = true;
    std::vector<Engine::Handle<BaseWeapon>> m_Weapons;
    ENGINE_STATE(WeaponController2, m_Weapons, "the carried weapons")
    ShootData m_ShootData;
    bool m_isFinish = false;
    bool m_isFinishTapShoot = false;
    Engine::Handle<RunnerGenerator::Runner> m_Runner;
    std::vector<Engine::Handle<Engine::SceneObject>> m_UsedWeaponSpawnPoints;
    ENGINE_STATE(WeaponController2, m_UsedWeaponSpawnPoints, "the spawn points a carried weapon holds")
    float m_BaseShootInterval = 0.5f;
    ENGINE_NOTE(WeaponController2, m_BaseShootInterval,
                "time between two shots at fire rate 1; the cycle runs m_FireRate times as fast", "s")
    // The boss fight's trigger finger; the fight's end stops it through here.
    Engine::Handle<FinishTapTapController> m_FinishTapTapController;

    // Fires every weapon once, when the game plays, the runner runs outside a safe zone and shooting
    // is allowed (in the finish only while the player presses).
    void Shoot();
    // A cleaned weapon flies from the mud to the first free spawn point and becomes a carried weapon.
    void WeaponAdd(DirtyWeapon* dirtyWeapon);
    // A picked-up weapon appears at once on the first free spawn point.
    void WeaponAdd(WeaponData* _dirtyWeaponData);
    void FallWeapon(BaseWeapon* weapon);
    void AllWeaponFall();
    void SetTargetAllWeapon(Engine::SceneObject* target);
    void SetAllSkins(std::int32_t skin);
    void BulletIncrease();
    // Damage and fire rate from the incremental upgrades.
    void UpdateShotData();

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(WeaponController2, (Engine::Component),
                         (m_ShootingLayers, m_Animator, m_WeaponsContainer, m_RangeWall, m_WeaponSpawnPoints,
                          m_ShootFeedbacks, m_WeaponAddFeedbacks, m_LevelUpFeedback, m_AllowShoot, m_Weapons,
                          m_ShootData, m_isFinish, m_isFinishTapShoot, m_Runner, m_UsedWeaponSpawnPoints,
                          m_BaseShootInterval, m_FinishTapTapController),
                         (), ())

private:
    Engine::SceneObject* TakeFreeSpawnPoint();
    // Instantiates the weapon's template on the point and hands it to this controller.
    void AttachWeapon(WeaponData& data, Engine::SceneObject& point);
    void AnnounceWeaponAdded(WeaponData& data);
    bool ShootingCycleRuns() const;

    void OnLevelSetupEnd(const Managers::EventParams*);
    void OnMudEnter(const Managers::EventParams*);
    void OnMudExit(const Managers::EventParams*);
    void OnFinishStart(const Managers::EventParams*);
    void OnLevelUpIncremental(const Managers::EventParams*);
    void OnPropertyUpgraded(const std::string& id, const IncrementalIdle::IncrementalValue& value);

    float m_shotProgress = 0.0f;  // share of the current shooting cycle run so far
};

}  // namespace Tarnel::Game
