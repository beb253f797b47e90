/*
 * Health is the upgrade product times the hit count, and each hit takes an equal share of it,
 * shows what is left and breaks the block at zero.
 */
#include "game/obstacles/kinds/HexagonObstacle.h"

#include "engine/reflect/Registration.h"
#include "game/obstacles/NumberText.h"
#include "game/obstacles/ScaledHealth.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::HexagonObstacle)

namespace Tarnel::RunnerGenerator {

void HexagonObstacle::RefreshElements() {
    if (const auto product = ScaledHealth::UpgradeProduct()) {
        m_Health = *product * static_cast<float>(m_HitCount);
        // A product of 3 with 5 hits gives health 15 and 3 per hit. A zero hit count skips the
        // division, and the first hit breaks the block.
        m_DecreaseValue = m_HitCount == 0 ? 0.0f : m_Health / static_cast<float>(m_HitCount);
    }
    ShowHealth();
}

void HexagonObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_Health -= m_DecreaseValue;
    ShowHealth();
    if (m_Health <= 0.0f) BreakOnce();
}

void HexagonObstacle::ShowHealth() {
    if (m_ValueText) m_ValueText->SetText(DefaultNumber(m_Health));
}

}  // namespace Tarnel::RunnerGenerator
