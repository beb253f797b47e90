/*
 * Switches an object's active state at once when played, and writes back the state read at
 * initialisation on reset.
 */
#include "engine/feedback/SetActiveFeedback.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Engine::SetActiveFeedback)

namespace Engine {

void SetActiveFeedback::OnInitialise(SceneObject&) {
    if (SceneObject* target = m_Target.Get()) m_initialActive = target->ActiveSelf();
}

void SetActiveFeedback::OnPlay(const glm::vec3&, float) {
    SceneObject* target = m_Target.Get();
    if (!target) return;
    switch (m_Mode) {
        case ActivationMode::Activate: target->SetActive(true); break;
        // The target may be the sequence's own object, which is why FeedbackSequence::Play checks
        // that it is still active after each step.
        case ActivationMode::Deactivate: target->SetActive(false); break;
        case ActivationMode::Toggle: target->SetActive(!target->ActiveSelf()); break;
    }
}

void SetActiveFeedback::OnReset() {
    if (SceneObject* target = m_Target.Get()) target->SetActive(m_initialActive);
}

}  // namespace Engine
