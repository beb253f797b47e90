/*
 * On a jackpot it hands m_UpperWeaponLevel to m_WeaponController; m_Operation and m_Value play no
 * part, and an ordinary pass changes nothing.
 */
#include "game/slots/SlotData_Weapon.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController.h"

ENGINE_REGISTER_ASSET(SlotData_Weapon)

void SlotData_Weapon::ApplyData(bool isJackPot) {
    if (!isJackPot) return;
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_WeaponController) runner->m_WeaponController->SetUpperWeapon(m_UpperWeaponLevel);
}
