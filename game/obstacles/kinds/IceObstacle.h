#pragma once

#include <cstdint>
#include <vector>

#include "game/obstacles/Obstacle.h"
#include "game/obstacles/kinds/IcePiece.h"

namespace Tarnel::RunnerGenerator {

// An ice block that loses a fixed share of its health per hit and sheds pieces as it goes.
class IceObstacle : public Obstacle {
public:
    std::int32_t m_HitCount = 5;
    std::vector<IcePiece> m_IcePieces;
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    bool m_isFinishObstacle = false;  // keeps its stored health
    std::int32_t m_DecreaseValue = 0;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(IceObstacle, (Obstacle),
                         (m_HitCount, m_IcePieces, m_MaxHealth, m_Health, m_isFinishObstacle, m_DecreaseValue), (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::OnLevelSetupAndInPlay; }
    void RefreshElements() override;

private:
    void DropPieces();
};

}  // namespace Tarnel::RunnerGenerator
