/*
 * Paces an enemy's rifle with a routine started once at start, which calls Shoot at a steady
 * interval; Shoot itself decides whether a bullet leaves.
 */
#include "game/weapons/EnemyWeapon_Rifle.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::EnemyWeapon_Rifle)

namespace Tarnel::Game {

void EnemyWeapon_Rifle::OnStart() {
    // No Setup: the player's skin and the finish aim are for the carried weapons.
    enemyObstacle = GetSceneObject().GetComponentInParent<RunnerGenerator::EnemyObstacle>();
    if (enemyObstacle) StartRoutine(ShootRepeatedly(enemyObstacle->m_ShootDelay));
}

Engine::Routine EnemyWeapon_Rifle::ShootRepeatedly(float interval) {
    co_await Engine::WaitSeconds{kFirstShotDelay};
    while (true) {
        Shoot();
        co_await Engine::WaitSeconds{interval};
    }
}

void EnemyWeapon_Rifle::Shoot() {
    // Tested at each shot and not in the loop, so a held shot is skipped, not saved up, and firing
    // can resume at a later interval.
    if (!enemyObstacle || enemyObstacle->m_Type != RunnerGenerator::EnemyObstacle::Type::Aiming) return;
    if (!Managers::GameManager::IsPlaying()) return;
    BaseWeapon::Shoot(WeaponController2::ShootData{});
}

}  // namespace Tarnel::Game
