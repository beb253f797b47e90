/*
 * Derives health and loss per hit from the live upgrade values, or nothing if either is absent.
 */
#include "game/obstacles/ScaledHealth.h"

#include <cmath>

#include "game/incremental/ShotUpgrades.h"

namespace Tarnel::RunnerGenerator {

std::optional<float> ScaledHealth::UpgradeProduct() {
    const auto upgrades = IncrementalIdle::ShotUpgrades::Current();
    if (!upgrades.m_Damage || !upgrades.m_FireRate) return std::nullopt;
    return *upgrades.m_Damage * *upgrades.m_FireRate;
}

std::optional<ScaledHealth> ScaledHealth::For(std::int32_t hitCount) {
    const auto product = UpgradeProduct();
    if (!product) return std::nullopt;
    ScaledHealth scaled;
    scaled.m_Health = static_cast<std::int32_t>(std::trunc(*product * static_cast<float>(hitCount)));
    // With a product of 3.75 and 10 hits, health is trunc(37.5) = 37 and the decrease 37 / 10 = 3.
    scaled.m_DecreaseValue = hitCount == 0 ? 0 : scaled.m_Health / hitCount;
    return scaled;
}

}  // namespace Tarnel::RunnerGenerator
