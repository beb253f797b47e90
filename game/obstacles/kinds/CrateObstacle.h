#pragma once

#include <cstdint>

#include "engine/ui/TextLabel.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// A crate showing its health; each hit takes the runner's current damage.
class CrateObstacle : public Obstacle {
public:
    Engine::Handle<Engine::TextLabel> m_ValueText;
    std::int32_t m_HitCount = 5;
    std::int32_t m_Health = 0;
    bool m_isFinishObstacle = false;  // keeps its stored health
    std::int32_t m_DecreaseValue = 0;

    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(CrateObstacle, (Obstacle), (m_ValueText, m_HitCount, m_Health, m_isFinishObstacle, m_DecreaseValue),
                         (), ())

protected:
    Refresh RefreshMode() const override { return Refresh::OnLevelSetupAndInPlay; }
    void RefreshElements() override;

private:
    void ShowHealth();
};

}  // namespace Tarnel::RunnerGenerator
