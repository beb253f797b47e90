/*
 * Animates a local scale, either straight to a destination or as a half-sine swell that returns to
 * its start. Begin fixes the starting scale once per play, and Apply computes every frame from it,
 * so errors do not build up.
 */
#include "engine/feedback/ScaleFeedback.h"

#include <cmath>
#include <numbers>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Engine::ScaleFeedback)

namespace Engine {

void ScaleFeedback::OnInitialise(SceneObject&) {
    m_hasInitial = static_cast<bool>(m_Target);
    if (m_hasInitial) m_initial = m_Target->GetTransform().LocalScale();
}

void ScaleFeedback::OnPlay(const glm::vec3& position, float intensity) {
    // Stored before the base play, whose routine reads it in Apply.
    m_intensity = intensity;
    TimedFeedback::OnPlay(position, intensity);
}

void ScaleFeedback::OnReset() {
    if (m_hasInitial && m_Target) m_Target->GetTransform().SetLocalScale(m_initial);
}

void ScaleFeedback::Begin(Transform& target) {
    // A punch swells around the scale the target rests at, so one restarted mid-swell does not
    // grow from the swollen scale.
    m_start = m_Mode == ScaleMode::Punch && m_hasInitial ? m_initial : target.LocalScale();
}

void ScaleFeedback::Apply(Transform& target, float progress) {
    if (m_Mode == ScaleMode::ToScale) {
        target.SetLocalScale(m_start + (m_Destination - m_start) * progress);
        return;
    }
    // Float sin(pi) is not exactly 0, so the ends are pinned to settle on m_start; at progress 0.5
    // the swell is 1, the full punch.
    const float swell = progress <= 0.0f || progress >= 1.0f ? 0.0f : std::sin(std::numbers::pi_v<float> * progress);
    target.SetLocalScale(m_start + m_Punch * (swell * m_intensity));
}

}  // namespace Engine
