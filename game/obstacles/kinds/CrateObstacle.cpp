/*
 * Keeps a crate's label in step with its health and breaks the crate when a hit leaves none.
 */
#include "game/obstacles/kinds/CrateObstacle.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "game/obstacles/ScaledHealth.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::CrateObstacle)

namespace Tarnel::RunnerGenerator {

void CrateObstacle::RefreshElements() {
    // A finish crate skips the refill, but its stored health still has to reach the label.
    if (!m_isFinishObstacle) ScaledHealth::Refill(*this);
    ShowHealth();
}

void CrateObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_Health -= CurrentDamage();
    ShowHealth();
    if (m_Health <= 0) BreakOnce();
}

void CrateObstacle::ShowHealth() {
    if (m_ValueText) m_ValueText->SetText(std::to_string(m_Health));
}

}  // namespace Tarnel::RunnerGenerator
