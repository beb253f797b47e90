/*
 * Applies the outcome to the damage in m_WeaponController2's shoot data, jackpot or not; without a
 * runner or that controller it does nothing.
 */
#include "game/slots/SlotData_Damage.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_ASSET(SlotData_Damage)

void SlotData_Damage::ApplyData(bool) {
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (!runner || !runner->m_WeaponController2) return;
    auto& stats = runner->m_WeaponController2->m_ShootData;
    // Add with 5 calls IncreaseDamage(5); Multiply with 2 doubles m_Damage in place.
    ApplyOperation(stats.m_Damage, [&](float value) { stats.IncreaseDamage(value); },
                   [&](float value) { stats.DecreaseDamage(value); });
}
