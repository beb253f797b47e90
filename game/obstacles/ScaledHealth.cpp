#include "game/obstacles/ScaledHealth.h"

#include <cmath>

#include "game/incremental/IncrementalManager.h"

namespace Tarnel::RunnerGenerator {

std::optional<float> ScaledHealth::UpgradeProduct() {
    auto* manager = IncrementalIdle::IncrementalManager::Instance();
    if (!manager) return std::nullopt;
    auto* damage = manager->GetProperty("Damage");
    auto* fireRate = manager->GetProperty("FireRate");
    if (!damage || !fireRate) return std::nullopt;
    return damage->GetCurrentValue().m_Value * fireRate->GetCurrentValue().m_Value;
}

std::optional<ScaledHealth> ScaledHealth::For(std::int32_t hitCount) {
    const auto product = UpgradeProduct();
    if (!product) return std::nullopt;
    ScaledHealth scaled;
    scaled.m_Health = static_cast<std::int32_t>(std::trunc(*product * static_cast<float>(hitCount)));
    scaled.m_DecreaseValue = hitCount == 0 ? 0 : scaled.m_Health / hitCount;
    return scaled;
}

}  // namespace Tarnel::RunnerGenerator
