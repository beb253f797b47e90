/*
 * Scales the hole first, then derives the rim from that scale; an unset hole or rim ends the
 * fitting there.
 */
#include "game/props/FakeHole.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::FakeHole)

namespace Tarnel::Game {

void FakeHole::Fit() {
    Engine::SceneObject* holeObject = m_Hole.Get();
    if (!holeObject) return;
    Engine::Transform* hole = &holeObject->GetTransform();
    hole->SetLocalScale(m_Size);
    if (m_FrameObjects.empty() || !m_FrameObjects.front()) return;
    Engine::Transform& frame = m_FrameObjects.front()->GetTransform();
    const glm::vec3 scale = hole->LocalScale();
    // A hole of 1 x 1 x 1 with thickness 0.15 puts the rim at y -0.5, scaled 1.15 x 0.15 x 1.15.
    frame.SetLocalPosition({0.0f, -0.5f * scale.y, 0.0f});
    frame.SetLocalScale({scale.x + m_FrameThickness, m_FrameThickness, scale.z + m_FrameThickness});
}

}  // namespace Tarnel::Game
