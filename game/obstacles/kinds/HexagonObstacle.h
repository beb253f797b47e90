#pragma once

#include <cstdint>

#include "engine/ui/TextLabel.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// A block that loses a fixed share of its health per hit, whatever the damage: it always takes
// m_HitCount hits.
class HexagonObstacle : public Obstacle {
public:
    Engine::Handle<Engine::TextLabel> m_ValueText;
    std::int32_t m_HitCount = 5;
    float m_Health = 0.0f;
    float m_DecreaseValue = 0.0f;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(HexagonObstacle, (Obstacle), (m_ValueText, m_HitCount, m_Health, m_DecreaseValue), (), ())

protected:
    void RefreshElements() override;

private:
    void ShowHealth();
};

}  // namespace Tarnel::RunnerGenerator
