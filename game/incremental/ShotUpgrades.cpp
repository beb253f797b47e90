#include "game/incremental/ShotUpgrades.h"

#include "game/incremental/IncrementalManager.h"

namespace Tarnel::IncrementalIdle {

ShotUpgrades ShotUpgrades::Current() {
    ShotUpgrades upgrades;
    auto* manager = IncrementalManager::Instance();
    if (!manager) return upgrades;
    if (const auto* damage = manager->GetProperty("Damage")) upgrades.m_Damage = damage->GetCurrentValue().m_Value;
    if (const auto* fireRate = manager->GetProperty("FireRate"))
        upgrades.m_FireRate = fireRate->GetCurrentValue().m_Value;
    return upgrades;
}

}  // namespace Tarnel::IncrementalIdle
