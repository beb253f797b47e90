#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "game/weapons/ShootOperations.h"
#include "game/weapons/ShootStats.h"
#include "game/weapons/WeaponDataList.h"

namespace Tarnel::RunnerGenerator {
class Runner;
}

namespace Tarnel::Game {

class BaseWeapon;

// The older single-weapon controller: one weapon at a time, evolving into the next weapon of the
// list once the damage reaches that weapon's threshold.
class WeaponController : public Engine::Component {
public:
    // The statistics of the multi-weapon record, with the single controller's own bounds: the fire
    // rate is not bounded, and damage may fall to 0, which loses the level.
    class ShootData : public ShootStats, public ShootOperations<ShootData> {
    public:
        void DecreaseDamage(float value);
        void IncreaseFireRate(float value) { m_FireRate += value; }
        void SetFireRate(float value) { m_FireRate = value; }

        BOOST_DESCRIBE_CLASS(ShootData, (ShootStats), (), (), ())
    };

    Engine::LayerMask m_ShootingLayers;
    Engine::Handle<Engine::SceneObject> m_Center;  // where the range box cast starts
    Engine::Handle<WeaponDataList> m_WeaponDataList;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::SceneObject> m_WeaponContainer;
    Engine::Handle<Engine::SceneObject> m_RangeWall;
    Engine::Handle<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_ChangeWeaponFeedbacks;
    bool m_AllowShoot = true;
    Engine::Handle<BaseWeapon> m_CurrentWeapon;
    Engine::Handle<WeaponData> m_CurrentWeaponData;
    ShootData m_ShootData;
    Engine::Handle<RunnerGenerator::Runner> m_Runner;

    std::int32_t GetCurrentWeaponIndex() const;
    WeaponData* FindUpperWeaponData(std::int32_t level) const;
    void SetWeapon(WeaponData* data);
    // The weapon jackpot of the slot machine: `level` entries up the list.
    void SetUpperWeapon(std::int32_t level);
    void Shoot();
    void CheckShootRange();
    void UpdateShotData();

    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(WeaponController, (Engine::Component),
                         (m_ShootingLayers, m_Center, m_WeaponDataList, m_Animator, m_WeaponContainer, m_RangeWall,
                          m_ShootFeedbacks, m_ChangeWeaponFeedbacks, m_AllowShoot, m_CurrentWeapon,
                          m_CurrentWeaponData, m_ShootData, m_Runner),
                         (), ())

private:
    Engine::Routine ChangeWeapon(Engine::Handle<WeaponData> data);
};

}  // namespace Tarnel::Game
