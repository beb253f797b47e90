/*
 * Turns the progress TimedFeedback supplies into a local position on a straight line, using the
 * position captured at initialisation for relative moves and for reset.
 */
#include "engine/feedback/PositionFeedback.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Engine::PositionFeedback)

namespace Engine {

void PositionFeedback::OnInitialise(SceneObject&) {
    m_hasInitial = static_cast<bool>(m_Target);
    if (m_hasInitial) m_initial = m_Target->GetTransform().LocalPosition();
}

void PositionFeedback::OnReset() {
    if (m_hasInitial && m_Target) m_Target->GetTransform().SetLocalPosition(m_initial);
}

void PositionFeedback::Apply(Transform& target, float progress) {
    const glm::vec3 base = m_Relative ? m_initial : glm::vec3(0.0f);
    // Relative to (2, 3, 0), moving from (0, 0, 0) to (0, 1, 0), progress 0.5 gives (2, 3.5, 0).
    target.SetLocalPosition(base + m_From + (m_To - m_From) * progress);
}

}  // namespace Engine
