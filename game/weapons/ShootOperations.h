#pragma once

#include <algorithm>
#include <cstdint>

#include "game/incremental/ShotUpgrades.h"
#include "game/weapons/ShootStats.h"

namespace Tarnel::Game {

// The operations both controllers' records bound alike, mixed into each record beside its
// statistics; Record adds the operations it bounds its own way (damage decrease, fire rate).
template <class Record>
class ShootOperations {
public:
    void IncreaseDamage(float value) { Stats().m_Damage += value; }
    void SetDamage(float value) { Stats().m_Damage = value; }
    // The floor is 1.5, as tuned: a decrease from 1 gives 1.5.
    void DecreaseFireRate(float value) { Stats().m_FireRate = std::max(Stats().m_FireRate - value, 1.5f); }
    void IncreaseRange(float value) { Stats().m_Range += value; }
    void DecreaseRange(float value) { Stats().m_Range = std::max(Stats().m_Range - value, 1.0f); }
    void SetRange(float value) { Stats().m_Range = value; }
    void SetSpread(std::int32_t value) { Stats().m_Spread = std::clamp(value, 1, 3); }

    // Damage and fire rate from the incremental upgrades, the fire rate through the record's own
    // bounds; a missing upgrade leaves its statistic as it is.
    void LoadUpgrades() {
        const IncrementalIdle::ShotUpgrades upgrades = IncrementalIdle::ShotUpgrades::Current();
        if (upgrades.m_Damage) SetDamage(*upgrades.m_Damage);
        if (upgrades.m_FireRate) static_cast<Record&>(*this).SetFireRate(*upgrades.m_FireRate);
    }

private:
    ShootStats& Stats() { return static_cast<Record&>(*this); }
};

}  // namespace Tarnel::Game
