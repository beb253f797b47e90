#include "game/obstacles/kinds/TowerIncrementalObstacle.h"

#include "engine/reflect/Registration.h"
#include "game/obstacles/gates/IncrementalGate.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::TowerIncrementalObstacle)

namespace Tarnel::RunnerGenerator {

// The record goes to this tower's own gate, set before the gate's start copies it; the shared
// hat template is left as it is.
void TowerIncrementalObstacle::OnStart() {
    TowerObstacle::OnStart();
    if (!m_SlotData || !Hat()) return;
    if (auto* gate = Hat()->GetComponentInChildren<IncrementalGate>(true)) gate->m_SlotData = m_SlotData;
}

}  // namespace Tarnel::RunnerGenerator
