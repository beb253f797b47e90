/*
 * Wears a chained box down by m_DecreaseValue per hit, drops the chains whose threshold has been
 * crossed and breaks the box at zero health.
 */
#include "game/obstacles/kinds/ChainBonusGate.h"

#include "engine/reflect/Registration.h"
#include "game/obstacles/ScaledHealth.h"
#include "game/obstacles/kinds/FallingPieces.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::ChainBonusGate)

namespace Tarnel::RunnerGenerator {

void ChainBonusGate::RefreshElements() {
    ScaledHealth::Refill(*this);
}

void ChainBonusGate::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_Health -= m_DecreaseValue;
    const float side = FallingPieces::Side();
    for (ChainPiece& chain : m_ChainPiece) {
        if (chain.m_isCrash || !FallingPieces::ShouldFall(m_Health, m_MaxHealth, chain.m_Percent)) continue;
        // Marked even when the body is missing, so later hits pass over the entry.
        chain.m_isCrash = true;
        if (!chain.m_Chain) continue;
        // A kinematic body ignores forces, so it is released before the push.
        chain.m_Chain->m_IsKinematic = false;
        chain.m_Chain->AddForce(FallingPieces::Impulse(side), Engine::ForceMode::Impulse);
    }
    if (m_Health <= 0) BreakOnce();
}

}  // namespace Tarnel::RunnerGenerator
