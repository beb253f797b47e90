#include "game/weapons/WeaponPointPositioner.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::WeaponPointPositioner)

namespace Tarnel::Game {

float WeaponPointPositioner::PointX(float runnerX, float offset) {
    // As tuned: the mapping jumps by 2 x offset / 15 at the band's edges.
    if (runnerX < -kMiddleBand)
        return (runnerX + kTrackHalfWidth) / kTrackHalfWidth * (offset + kTrackHalfWidth) - kTrackHalfWidth;
    if (runnerX > kMiddleBand) return offset + runnerX / kTrackHalfWidth * (kTrackHalfWidth - offset);
    return runnerX + offset;
}

void WeaponPointPositioner::OnStart() {
    m_Offset = GetTransform().LocalPosition().x;
}

void WeaponPointPositioner::OnPhysicsStep() {
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    if (!runner || !runner->m_MovementContainer) return;
    Engine::Transform& self = GetTransform();
    glm::vec3 position = self.Position();
    const float x = PointX(runner->m_MovementContainer->GetTransform().Position().x, m_Offset);
    // Where it stands already (the runner not steering): set again, its local position would only
    // be rounded afresh through its parent's inverse, and everything that follows it moved.
    if (x == position.x) return;
    position.x = x;
    self.SetPosition(position);
}

}  // namespace Tarnel::Game
