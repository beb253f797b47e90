#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/routine/Routine.h"
#include "game/obstacles/kinds/EnemyObstacle.h"
#include "game/weapons/BaseWeapon.h"

namespace Tarnel::Game {

// The rifle of an aiming enemy: from a second after its start it fires one bullet every
// m_ShootDelay seconds of its enemy, while the game plays and the enemy aims (a standing or dead
// enemy holds fire). It keeps its own look and aim: no player skin, no turning to a target.
class EnemyWeapon_Rifle : public BaseWeapon {
public:
    static constexpr float kFirstShotDelay = 1.0f;

    Engine::Handle<RunnerGenerator::EnemyObstacle> enemyObstacle;  // found among the parents at start

    // One bullet from the first point of the first spread, with a fresh record.
    void Shoot();
    using BaseWeapon::Shoot;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(EnemyWeapon_Rifle, (BaseWeapon), (enemyObstacle), (), ())

private:
    Engine::Routine ShootRepeatedly(float interval);
};

}  // namespace Tarnel::Game
