#pragma once

#include <optional>

namespace Tarnel::IncrementalIdle {

// The current values of the two upgrades that size shots and what must withstand them.
struct ShotUpgrades {
    std::optional<float> m_Damage;    // of the property "Damage"
    std::optional<float> m_FireRate;  // of the property "FireRate"

    // Both empty without an incremental manager; one empty when its property is missing or has
    // an empty table.
    static ShotUpgrades Current();
};

}  // namespace Tarnel::IncrementalIdle
