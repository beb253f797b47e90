#pragma once

#include "game/obstacles/kinds/TowerObstacle.h"
#include "game/slots/BaseSlotData.h"

namespace Tarnel::RunnerGenerator {

// A tower carrying an incremental gate on top (its hat) that applies the tower's own outcome record.
class TowerIncrementalObstacle : public TowerObstacle {
public:
    Engine::Handle<BaseSlotData> m_SlotData;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(TowerIncrementalObstacle, (TowerObstacle), (m_SlotData), (), ())

protected:
    float HatHeight() const override { return static_cast<float>(m_HitCount) * 2.5f; }
};

}  // namespace Tarnel::RunnerGenerator
