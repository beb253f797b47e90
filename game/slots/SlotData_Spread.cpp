/*
 * Passes m_Value to SetSpread on m_WeaponController2's shoot data, jackpot or not. The cast drops
 * the fraction, so 2.9 sets 2.
 */
#include "game/slots/SlotData_Spread.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_ASSET(SlotData_Spread)

void SlotData_Spread::ApplyData(bool) {
    if (m_Operation != Operation::Equal) return;
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_WeaponController2)
        runner->m_WeaponController2->m_ShootData.SetSpread(static_cast<std::int32_t>(m_Value));
}
