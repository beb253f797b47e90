/*
 * Applies the outcome to the fire rate in m_WeaponController2's shoot data. It has its own switch
 * because ApplyOperation would write the field directly for Multiply, Divide and Equal, going
 * round SetFireRate.
 */
#include "game/slots/SlotData_FireRate.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_ASSET(SlotData_FireRate)

void SlotData_FireRate::ApplyData(bool) {
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (!runner || !runner->m_WeaponController2) return;
    auto& stats = runner->m_WeaponController2->m_ShootData;
    switch (m_Operation) {
        case Operation::Add: stats.IncreaseFireRate(m_Value); break;
        case Operation::Subtract: stats.DecreaseFireRate(m_Value); break;
        // The product is worked out first and then handed over: a rate of 4 with m_Value 1.5
        // passes 6.
        case Operation::Multiply: stats.SetFireRate(stats.m_FireRate * m_Value); break;
        case Operation::Divide: stats.SetFireRate(stats.m_FireRate / m_Value); break;
        case Operation::Equal: stats.SetFireRate(m_Value); break;
    }
}
