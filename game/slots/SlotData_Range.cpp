#include "game/slots/SlotData_Range.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController.h"

ENGINE_REGISTER_ASSET(SlotData_Range)

// The range lives on the single-weapon controller's record, which the range wall of that
// controller follows.
void SlotData_Range::ApplyData(bool) {
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (!runner || !runner->m_WeaponController) return;
    auto& stats = runner->m_WeaponController->m_ShootData;
    ApplyOperation(stats.m_Range, [&](float value) { stats.IncreaseRange(value); },
                   [&](float value) { stats.DecreaseRange(value); });
}
