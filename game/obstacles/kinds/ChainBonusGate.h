#pragma once

#include <cstdint>
#include <vector>

#include "game/obstacles/Obstacle.h"
#include "game/obstacles/kinds/ChainPiece.h"

namespace Tarnel::RunnerGenerator {

// A bonus box held by chains: it loses a fixed share of its health per hit and its chains fall
// as it goes. Its health is sized each time it is enabled.
class ChainBonusGate : public Obstacle {
public:
    std::int32_t m_HitCount = 5;
    std::vector<ChainPiece> m_ChainPiece;
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    std::int32_t m_DecreaseValue = 0;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(ChainBonusGate, (Obstacle), (m_HitCount, m_ChainPiece, m_MaxHealth, m_Health, m_DecreaseValue),
                         (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::WhenEnabled; }
    void RefreshElements() override;
};

}  // namespace Tarnel::RunnerGenerator
