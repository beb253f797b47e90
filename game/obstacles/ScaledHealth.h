#pragma once

#include <cstdint>
#include <optional>

namespace Tarnel::RunnerGenerator {

// Obstacle health sized from the player's upgrades, so that the number of hits needed stays
// near m_HitCount as damage and fire rate grow: D x F x hitCount, where D and F are the current
// values of the incremental properties "Damage" and "FireRate".
struct ScaledHealth {
    std::int32_t m_Health = 0;         // trunc(D x F x hitCount)
    std::int32_t m_DecreaseValue = 0;  // m_Health / hitCount (integer division; 0 for no hits)

    // Empty when the incremental manager or either property is missing.
    static std::optional<float> UpgradeProduct();
    static std::optional<ScaledHealth> For(std::int32_t hitCount);

    // Sizes an obstacle kind from its m_HitCount: its m_Health, m_DecreaseValue and, where the
    // kind keeps one, m_MaxHealth. False, leaving them as they are, when the upgrades are missing.
    template <class Kind>
    static bool Refill(Kind& kind) {
        const auto scaled = For(kind.m_HitCount);
        if (!scaled) return false;
        kind.m_Health = scaled->m_Health;
        kind.m_DecreaseValue = scaled->m_DecreaseValue;
        if constexpr (requires { &Kind::m_MaxHealth; }) kind.m_MaxHealth = scaled->m_Health;
        return true;
    }
};

}  // namespace Tarnel::RunnerGenerator
