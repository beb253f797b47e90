/*
 * Eases the hose's end towards a point ahead of the runner, closing a share of the remaining
 * distance each frame.
 */
#include "game/weapons/cleaning/EntryToolRope.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::EntryToolRope)

namespace Tarnel::Game {

void EntryToolRope::OnFrame() {
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    if (!runner || !m_EndTransform) return;
    Engine::Transform& end = m_EndTransform->GetTransform();
    const glm::vec3 from = end.Position();
    const glm::vec3 runnerAt = runner->GetTransform().Position();
    const glm::vec3 target{runnerAt.x, from.y, runnerAt.z + m_ZOffset};
    // A 0.02 second frame closes a tenth of the gap; the clamp keeps frames longer than 0.2
    // seconds from overshooting.
    const float t = std::clamp(kFollowRate * Engine::Runtime::Get().GetTime().Delta(), 0.0f, 1.0f);
    end.SetPosition(from + (target - from) * t);
}

}  // namespace Tarnel::Game
